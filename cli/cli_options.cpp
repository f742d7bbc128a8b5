#include "cli_options.h"

#include "argument_split.h"
#include "cost_option.h"
#include "help_text.h"
#include "odds_file.h"
#include "odds_option.h"
#include "option_checks.h"
#include "option_table.h"
#include "stats_include_current.h"

#include <string_view>

namespace tarvel::cli {

namespace {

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
    case ValueKind::Pattern:
        options.keptPattern = CheckPatternText(option.name, text, options.inputs.nJob);
        return;
    case ValueKind::CurrentLayout:
        options.currentLayout = CheckCurrentLayoutText(option.name, text, options.inputs.nJob);
        return;
    case ValueKind::DefenseRange: {
        const DefenseRangeValue range = CheckDefenseRange(option.name, text);
        options.sweepDefense = CliOptions::DefenseRange{range.nFrom, range.nTo, range.nStep};
        return;
    }
    case ValueKind::Odds:
    case ValueKind::OddsFile:
        if (options.odds)
            throw ArgumentError("--odds와 --odds-file은 함께 쓸 수 없습니다.");
        options.odds = option.kind == ValueKind::Odds ? CheckOddsText(option.name, text, options.inputs.nJob)
                                                      : CheckOddsFile(option.name, text, options.inputs.nJob);
        return;
    case ValueKind::TargetPercent:
        options.targetPercent = CheckDecimal(option.name, text, option.nMin, option.nMax);
        return;
    case ValueKind::Costs:
        options.costs = CheckCostText(option.name, text, options.inputs.nJob);
        return;
    }
}

void KeepEarliest(std::optional<ArgumentFault>& kept, ArgumentFault fault)
{
    if (!kept || fault.nArgument < kept->nArgument)
        kept = std::move(fault);
}

// Stores every value that passes its check and gives the fault of the
// earliest argument among `fault` and the refused values. Layouts and
// patterns are checked last, against the job wherever --job stands; a refused --job
// leaves the default job, whose rules every job shares.
std::optional<ArgumentFault> StoreValues(CliOptions& options, const std::vector<OptionUse>& uses,
                                         std::optional<ArgumentFault> fault)
{
    for (const bool layoutPass : {false, true}) {
        for (const OptionUse& use : uses) {
            const auto* row = std::get_if<const ValueOption*>(&use.option);
            if (row == nullptr || DependsOnJob((*row)->kind) != layoutPass)
                continue;
            try {
                StoreValue(options, **row, use.value);
            } catch (const ArgumentError& error) {
                KeepEarliest(fault, {use.nArgument, error.what()});
            }
        }
    }
    return fault;
}

// Sets the switches; gives the first option that prints and leaves, or nullptr.
const FlagOption* ApplyFlags(CliOptions& options, const std::vector<OptionUse>& uses)
{
    const FlagOption* leave = nullptr;
    for (const OptionUse& use : uses) {
        const auto* flag = std::get_if<const FlagOption*>(&use.option);
        if (flag == nullptr)
            continue;
        if ((*flag)->action == FlagAction::Set)
            options.*(*flag)->field = true;
        else if (leave == nullptr)
            leave = *flag;
    }
    return leave;
}

// What the options that need others lack, or nullptr.
const char* MissingCompanion(const CliOptions& options)
{
    if (options.bPlan && (!options.currentLayout || !options.odds))
        return "--plan에는 --current와 --odds(또는 --odds-file)가 필요합니다.";
    if (options.odds && !options.currentLayout)
        return "--odds와 --odds-file은 --current와 함께 써야 합니다.";
    if ((options.targetPercent || options.costs) && !options.bPlan)
        return "--target과 --cost는 --plan과 함께 써야 합니다.";
    return nullptr;
}

CliExit UsageError(std::string_view message)
{
    return {kUsageErrorStatus, {}, "tarvel-cli: " + std::string(message) + "\n"};
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    const SplitCommandLine split = SplitArguments(arguments);
    CliOptions options;
    std::optional<ArgumentFault> fault = StoreValues(options, split.uses, split.fault);
    const FlagOption* leave = ApplyFlags(options, split.uses);
    if (std::optional<ArgumentFault> missing = CheckCurrentGiven(options, split.uses))
        KeepEarliest(fault, std::move(*missing));
    // The stats without the lines depend on several arguments: they are
    // judged only once each of those has been accepted.
    if (!fault)
        fault = TakeOutCurrentLines(options, split.uses);
    if (fault)
        return UsageError(fault->message);
    if (const char* missing = MissingCompanion(options))
        return UsageError(missing);
    if (leave != nullptr)
        return CliExit{0, leave->action == FlagAction::PrintHelp ? HelpText() : VersionText(), {}};
    return options;
}

} // namespace tarvel::cli
