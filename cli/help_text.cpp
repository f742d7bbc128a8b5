/*
 * Builds the --help and --version texts as strings and prints nothing itself. HelpText fills a
 * CLI::App from the flag and value tables only to borrow its formatter, so a new table row shows
 * up in the help without a change here. AllowedAndDefault adds range and default to a row's
 * description, taking them from the row and from default-constructed settings, so they follow the
 * values the program starts with.
 */
#include "help_text.h"

#include "number_text.h"
#include "option_checks.h"
#include "option_table.h"
#include "reroll_plan.h"

#include <CLI/CLI.hpp>

#ifndef TARVEL_VERSION
#error "TARVEL_VERSION must come from the build (the project version)"
#endif

namespace tarvel::cli {

namespace {

constexpr const char* kProgramDescription =
    "타르벨 명령줄 계산기: 무기, 보조 무기, 엠블렘의 잠재능력 9줄(보스 몬스터 공격 시 데미지, 공격력(마력), "
    "몬스터 방어율 무시)을 가능한 모든 배치로 놓아 보고, 대미지가 가장 많이 오르는 배치와 그때의 수치를 "
    "보여 줍니다. 같은 점수의 배치가 여럿이면 가장 나중에 방문한 배치를 고릅니다.\n";

// Plain text that repeats facts held elsewhere: the --odds sample equals kOddsExample, and exit
// status 1 is kOutputErrorStatus. Change them together.
constexpr const char* kFooter =
    "예: tarvel-cli --boss-damage 200 --attack 50 --ignore-defense 85 --job zero\n"
    "재설정 계획의 예: tarvel-cli --current 121/131/232 --odds 10,20,5:6,15,4/8,20,6:5,15,5/20,6:15,5 --plan\n"
    "값은 --attack 50이나 --attack=50처럼 줍니다. 값을 받는 옵션 바로 뒤의 인수는 \"--\"로 시작하지 않으면 "
    "그 값입니다(예: --ignore-defense -inf). 값을 받지 않는 옵션에는 값을 붙일 수 없습니다(예: --json=1, -hx).\n"
    "잘못된 인수가 있으면 명령줄에서 가장 앞에 있는 잘못 하나를 알리고 종료 상태 2로 끝납니다. "
    "이때는 --help와 --version도 아무것도 출력하지 않습니다. 잘못이 없으면 --help와 --version 중 "
    "먼저 나온 것을 출력하고 끝납니다.\n"
    "출력을 끝까지 쓰지 못하면 종료 상태 1로 끝납니다.";

// "(0~2000, 기본값 0)" and the like, from the row and the defaults.
std::string AllowedAndDefault(const ValueOption& option, CliOptions defaults)
{
    switch (option.kind) {
    case ValueKind::WholeNumber:
        return " (" + WriteWholeNumber(option.nMin) + "~" + WriteWholeNumber(option.nMax) + ", 기본값 " +
               WriteWholeNumber(option.field(defaults)) + ")";
    case ValueKind::Decimal:
        // The default comes from dIgnoreDefense and not through the row, so this case fits only a
        // Decimal row for that input.
        return " (" + WriteWholeNumber(option.nMin) + "~" + WriteWholeNumber(option.nMax) + ", 기본값 " +
               WriteShortest(defaults.inputs.dIgnoreDefense) + ")";
    case ValueKind::Choice:
        return " (" + WriteWholeNumbers(option.offered) + " 중 하나, 기본값 " + WriteWholeNumber(option.field(defaults)) + ")";
    case ValueKind::Job:
        return " (기본값 " + std::string(JobArgumentName(defaults.inputs.nJob)) + ")";
    case ValueKind::TargetPercent:
        return " (" + WriteWholeNumber(option.nMin) + "~" + WriteWholeNumber(option.nMax) + ", 기본값 " +
               WriteShortest(PlanSettings{}.dTargetPercent) + ")";
    case ValueKind::Costs: {
        // The first cost stands for every item, which holds only while PlanSettings gives them all
        // the same default.
        const std::string cost = WriteShortest(PlanSettings{}.aCosts[0]);
        return " (기본값 " + cost + "," + cost + "," + cost + ", 제로는 " + cost + "," + cost + ")";
    }
    // Nothing is appended for these kinds. Naming them instead of using a default label lets the
    // compiler warn when a new ValueKind is not handled.
    case ValueKind::Layout:
    case ValueKind::Pattern:
    case ValueKind::CurrentLayout:
    case ValueKind::DefenseRange:
    case ValueKind::Odds:
    case ValueKind::OddsFile:
        return {};
    }
    return {};
}

// "-h,--help", as CLI11 takes names.
std::string FlagNames(const FlagOption& flag)
{
    return flag.shortName == nullptr ? flag.name : std::string(flag.shortName) + "," + flag.name;
}

} // namespace

std::string HelpText()
{
    // CLI11 lays the text out; it does not read the arguments.
    CLI::App app{kProgramDescription, "tarvel-cli"};
    // This has to come before the options are added, because CLI11 copies these defaults into an
    // option when it is created.
    app.option_defaults()->group("옵션");
    app.footer(kFooter);
    app.get_formatter()->label("Usage", "사용법");
    app.get_formatter()->label("OPTIONS", "옵션");
    app.get_formatter()->column_width(34);

    // The options that print and leave come first, then those with values.
    for (const FlagOption& flag : FlagOptions()) {
        // Set flags are passed over here and added in the last loop, which puts them after the
        // options with values. set_help_flag replaces the help flag that the CLI::App constructor
        // adds.
        if (flag.action == FlagAction::PrintHelp)
            app.set_help_flag(FlagNames(flag), flag.description);
        else if (flag.action == FlagAction::PrintVersion)
            app.set_version_flag(FlagNames(flag), std::string(TARVEL_VERSION), flag.description);
    }
    const CliOptions defaults;
    for (const ValueOption& row : ValueOptions()) {
        // No variable is bound to the option, since nothing is parsed through this app.
        app.add_option(row.name)
            ->description(row.description + AllowedAndDefault(row, defaults))
            ->type_name(row.typeName);
    }
    for (const FlagOption& flag : FlagOptions()) {
        if (flag.action == FlagAction::Set)
            app.add_flag(FlagNames(flag))->description(flag.description);
    }
    return app.help();
}

std::string VersionText()
{
    return std::string(TARVEL_VERSION) + "\n";
}

} // namespace tarvel::cli
