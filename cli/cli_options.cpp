#include "cli_options.h"

#include "number_text.h"
#include "option_checks.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#ifndef TARVEL_VERSION
#error "TARVEL_VERSION must come from the build (the project version)"
#endif

namespace tarvel::cli {

namespace {

enum class ValueKind { WholeNumber, Decimal, Choice, Job, Layout };

// An option that takes a value. WholeNumber and Choice rows store through
// `field`; the other kinds each have one field of their own.
struct ValueOption {
    const char* name;
    const char* typeName;
    const char* description;
    ValueKind kind;
    std::int32_t nMin = 0;
    std::int32_t nMax = 0;
    std::span<const std::int32_t> offered = {};
    std::int32_t& (*field)(CliOptions&) = nullptr;
};

// Offered magnitudes, in the order the window lists them.
constexpr std::int32_t kBossFirstOffered[] = {40, 35, 30};
constexpr std::int32_t kBossTrailingOffered[] = {30, 20};
constexpr std::int32_t kIgnoreDefenseFirstOffered[] = {40, 35};

constexpr ValueOption kValueOptions[] = {
    {"--boss-damage", "N", "잠재능력 9줄을 뺀 보스 몬스터 공격 시 데미지 + 데미지 %", ValueKind::WholeNumber, 0, 2000,
     {}, [](CliOptions& o) -> std::int32_t& { return o.inputs.nBossDamage; }},
    {"--attack", "N", "잠재능력 9줄을 뺀 공격력(마력) %", ValueKind::WholeNumber, 0, 1000, {},
     [](CliOptions& o) -> std::int32_t& { return o.inputs.nAttackPercent; }},
    {"--ignore-defense", "X", "잠재능력 9줄을 뺀 실질 몬스터 방어율 무시 %, 소수점은 \".\"", ValueKind::Decimal, 0,
     100},
    {"--monster-defense", "N", "몬스터 방어율 %", ValueKind::WholeNumber, 0, 1000, {},
     [](CliOptions& o) -> std::int32_t& { return o.inputs.nMonsterDefense; }},
    {"--boss-first", "N", "선두 옵션 보스 몬스터 공격 시 데미지 수치 %", ValueKind::Choice, 0, 0, kBossFirstOffered,
     [](CliOptions& o) -> std::int32_t& { return o.values.nBossFirstLine; }},
    {"--boss-trailing", "N", "후미 옵션 보스 몬스터 공격 시 데미지 수치 %", ValueKind::Choice, 0, 0,
     kBossTrailingOffered, [](CliOptions& o) -> std::int32_t& { return o.values.nBossTrailingLine; }},
    {"--ignore-defense-first", "N", "선두 옵션 몬스터 방어율 무시 수치 %", ValueKind::Choice, 0, 0,
     kIgnoreDefenseFirstOffered, [](CliOptions& o) -> std::int32_t& { return o.values.nIgnoreDefenseFirstLine; }},
    {"--job", "zero|other", "직업: zero는 제로(보조 무기가 무기와 같은 옵션), other는 그 외 직업", ValueKind::Job},
    {"--layout", "W/S/E",
     "이 배치도 평가합니다. 무기/보조 무기/엠블렘 순서로 줄마다 1 보스 몬스터 공격 시 데미지, "
     "2 공격력(마력), 3 몬스터 방어율 무시 (예: 131/121/322)",
     ValueKind::Layout},
};

struct SwitchOption {
    const char* name;
    const char* description;
    bool CliOptions::*field;
};

constexpr SwitchOption kSwitchOptions[] = {
    {"--json",
     "결과를 텍스트 대신 JSON 하나로 출력합니다. 숫자가 아닌 대미지 상승률은 문자열로 씁니다: "
     "잠재능력 9줄이 없을 때의 점수가 0이면 \"Infinity\", 배치의 점수까지 0이면(0/0) \"NaN\"",
     &CliOptions::bJson},
    {"--ties", "최고 점수에 정확히 도달한 배치를 모두 방문 순서대로 함께 출력합니다", &CliOptions::bTies},
};

constexpr const char* kProgramDescription =
    "타르벨 명령줄 계산기: 무기, 보조 무기, 엠블렘의 잠재능력 9줄(보스 몬스터 공격 시 데미지, 공격력(마력), "
    "몬스터 방어율 무시)을 가능한 모든 배치로 놓아 보고, 대미지가 가장 많이 오르는 배치와 그때의 수치를 "
    "보여 줍니다. 같은 점수의 배치가 여럿이면 가장 나중에 방문한 배치를 고릅니다.\n";

constexpr const char* kFooter = "예: tarvel-cli --boss-damage 200 --attack 50 --ignore-defense 85 --job zero\n"
                                "잘못된 인수는 오류 메시지와 함께 종료 상태 2로 끝납니다.\n"
                                "출력을 끝까지 쓰지 못하면 종료 상태 1로 끝납니다.";

// "(0~2000, 기본값 0)" and the like, from the row and the defaults.
std::string AllowedAndDefault(const ValueOption& option, CliOptions defaults)
{
    switch (option.kind) {
    case ValueKind::WholeNumber:
        return " (" + WriteWholeNumber(option.nMin) + "~" + WriteWholeNumber(option.nMax) + ", 기본값 " +
               WriteWholeNumber(option.field(defaults)) + ")";
    case ValueKind::Decimal:
        return " (" + WriteWholeNumber(option.nMin) + "~" + WriteWholeNumber(option.nMax) + ", 기본값 " +
               WriteShortest(defaults.inputs.dIgnoreDefense) + ")";
    case ValueKind::Choice:
        return " (" + WriteWholeNumbers(option.offered) + " 중 하나, 기본값 " + WriteWholeNumber(option.field(defaults)) + ")";
    case ValueKind::Job:
        return " (기본값 " + std::string(JobArgumentName(defaults.inputs.nJob)) + ")";
    case ValueKind::Layout:
        return {};
    }
    return {};
}

void StoreValue(CliOptions& options, const ValueOption& option, std::string_view text)
{
    switch (option.kind) {
    case ValueKind::WholeNumber:
        option.field(options) = CheckWholeNumber(option.name, text, option.nMin, option.nMax);
        return;
    case ValueKind::Decimal:
        options.inputs.dIgnoreDefense = CheckDecimal(option.name, text, option.nMin, option.nMax);
        return;
    case ValueKind::Choice:
        option.field(options) = CheckChoice(option.name, text, option.offered);
        return;
    case ValueKind::Job:
        options.inputs.nJob = CheckJob(option.name, text);
        return;
    case ValueKind::Layout:
        // Its legality depends on the job: read after every other option.
        options.evaluatedLayout = CheckLayoutText(option.name, text, options.inputs.nJob);
        return;
    }
}

std::string ErrorLine(std::string_view message)
{
    return "tarvel-cli: " + std::string(message) + "\n";
}

CliExit UsageError(std::string_view message)
{
    return {kUsageErrorStatus, {}, ErrorLine(message)};
}

// CLI11's own refusals. Unknown arguments never get here (they are collected
// as extras), and every value option accepts a missing value so that we can
// name it; what is left is a value given to a switch.
CliExit FromParseError(const CLI::ParseError& error)
{
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) || dynamic_cast<const CLI::ConversionError*>(&error))
        return UsageError("--json과 --ties에는 값을 붙일 수 없습니다.");
    return UsageError("명령줄 인수를 해석할 수 없습니다. 사용법은 --help로 볼 수 있습니다.");
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CliOptions options;

    CLI::App app{kProgramDescription, "tarvel-cli"};
    app.option_defaults()->group("옵션");
    app.set_help_flag("-h,--help", "이 도움말을 보여 주고 끝냅니다");
    app.set_version_flag("--version", std::string(TARVEL_VERSION), "버전을 보여 주고 끝냅니다");
    app.footer(kFooter);
    app.allow_extras();
    app.get_formatter()->label("Usage", "사용법");
    app.get_formatter()->label("OPTIONS", "옵션");
    app.get_formatter()->column_width(34);

    std::array<CLI::Option*, std::size(kValueOptions)> valueOptions{};
    for (std::size_t i = 0; i < std::size(kValueOptions); ++i) {
        const ValueOption& row = kValueOptions[i];
        // A missing value and a repeated option are told apart below, where
        // the message can name the option.
        valueOptions[i] = app.add_option(row.name)
                              ->description(row.description + AllowedAndDefault(row, options))
                              ->type_name(row.typeName)
                              ->expected(0, 1)
                              ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
    for (const SwitchOption& row : kSwitchOptions)
        app.add_flag(row.name, options.*row.field, row.description)->disable_flag_override();

    // CLI11 reads the arguments from the back.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return CliExit{0, app.help(), {}};
    } catch (const CLI::CallForVersion&) {
        return CliExit{0, std::string(TARVEL_VERSION) + "\n", {}};
    } catch (const CLI::ParseError& error) {
        return FromParseError(error);
    }

    const std::vector<std::string> extras = app.remaining();
    if (!extras.empty())
        return UsageError("알 수 없는 인수입니다: \"" + extras.front() + "\". 사용법은 --help로 볼 수 있습니다.");

    try {
        // The layout comes last: it is checked against the job.
        for (const bool layoutPass : {false, true}) {
            for (std::size_t i = 0; i < std::size(kValueOptions); ++i) {
                const ValueOption& row = kValueOptions[i];
                const std::vector<std::string>& given = valueOptions[i]->results();
                if ((row.kind == ValueKind::Layout) != layoutPass || given.empty())
                    continue;
                if (given.size() > 1)
                    return UsageError(std::string(row.name) + " 옵션은 한 번만 줄 수 있습니다.");
                if (given.front().empty())
                    return UsageError(std::string(row.name) + " 옵션에 값이 없습니다.");
                StoreValue(options, row, given.front());
            }
        }
    } catch (const ArgumentError& error) {
        return UsageError(error.what());
    }
    return options;
}

} // namespace tarvel::cli
