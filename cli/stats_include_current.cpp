/*
 * Turns stats typed with the player's lines included into stats without them, and words the faults
 * this can raise. CheckCurrentGiven only makes sure the switch has its companion option, while
 * TakeOutCurrentLines needs the stored values and overwrites them in place. Faults point back to
 * the typed argument through the OptionUse list, which the helpers search by option name.
 */
#include "stats_include_current.h"

#include "argument_text.h"
#include "number_text.h"
#include "option_table.h"
#include "resource_ids.h"
#include "stats_without_lines.h"
#include "string_table.h"

#include <string>
#include <string_view>
#include <variant>

namespace tarvel::cli {

namespace {

constexpr std::string_view kSwitchName = "--stats-include-current";

// The argument that names the option, if it is given.
std::optional<std::size_t> ArgumentOf(const std::vector<OptionUse>& uses, std::string_view name)
{
    for (const OptionUse& use : uses) {
        // A use holds a pointer to either kind of row; both have `name`, so one generic lambda
        // serves switches and value options.
        if (std::visit([name](const auto* row) { return name == row->name; }, use.option))
            return use.nArgument;
    }
    return std::nullopt;
}

// The stat's value as typed, or its default when it was not.
std::string TypedText(const std::vector<OptionUse>& uses, std::string_view name, const std::string& fallback)
{
    for (const OptionUse& use : uses) {
        // Null for a switch, which has no value to quote.
        const auto* row = std::get_if<const ValueOption*>(&use.option);
        if (row != nullptr && name == (*row)->name)
            return std::string(use.value);
    }
    return fallback;
}

ArgumentFault OutOfRange(const std::vector<OptionUse>& uses, std::string_view name, const std::string& shownText,
                         const std::string& derivedText, int rangeMessageId)
{
    // The name must match a row of the option table, as the pointer is used without a test. The
    // limits in the message come from that row, such as 0 and 2000 for --boss-damage.
    const ValueOption& row = *FindValueOption(name);
    const std::string range = FormatRangeMessage(LoadStringText(rangeMessageId), WriteWholeNumber(row.nMin),
                                                 WriteWholeNumber(row.nMax));
    // Judged only when no argument was refused, so its place decides nothing.
    return {ArgumentOf(uses, name).value_or(0),
            std::string(name) + " 값 \"" + ShownArgument(TypedText(uses, name, shownText)) + "\": --current의 잠재능력을 빼면 " +
                derivedText + "입니다. " + range};
}

} // namespace

std::optional<ArgumentFault> CheckCurrentGiven(const CliOptions& options, const std::vector<OptionUse>& uses)
{
    const std::optional<std::size_t> at = ArgumentOf(uses, kSwitchName);
    // Whether --current was given is judged by the arguments, not by options.currentLayout, so one
    // whose value was never stored still counts as given. Testing `at` here also guards its use
    // below.
    if (!options.bStatsIncludeCurrent || !at || ArgumentOf(uses, "--current"))
        return std::nullopt;
    return ArgumentFault{*at, std::string(kSwitchName) + " 옵션은 --current와 함께 주어야 합니다."};
}

std::optional<ArgumentFault> TakeOutCurrentLines(CliOptions& options, const std::vector<OptionUse>& uses)
{
    if (!options.bStatsIncludeCurrent || !options.currentLayout)
        return std::nullopt;
    CalculationInputs& inputs = options.inputs;
    const StatsWithoutLines base = RemoveLayoutLines({inputs.nBossDamage, inputs.nAttackPercent, inputs.dIgnoreDefense},
                                                     options.values, *options.currentLayout);
    switch (base.outOfRange) {
    case StatOutOfRange::BossDamage:
        return OutOfRange(uses, "--boss-damage", WriteWholeNumber(inputs.nBossDamage),
                          WriteWholeNumber(base.stats.nBossDamage), IDP_PARSE_INT_RANGE);
    case StatOutOfRange::AttackPercent:
        return OutOfRange(uses, "--attack", WriteWholeNumber(inputs.nAttackPercent),
                          WriteWholeNumber(base.stats.nAttackPercent), IDP_PARSE_INT_RANGE);
    case StatOutOfRange::IgnoreDefense:
        return OutOfRange(uses, "--ignore-defense", WriteShortest(inputs.dIgnoreDefense),
                          WriteShortest(base.stats.dIgnoreDefense), IDP_PARSE_REAL_RANGE);
    case StatOutOfRange::None:
        break;
    }
    // Replaced only after each fault case has returned, since those messages fall back on the
    // values still held in `inputs`. A second call would take the lines out again, because neither
    // the switch nor the layout is cleared.
    inputs.nBossDamage = base.stats.nBossDamage;
    inputs.nAttackPercent = base.stats.nAttackPercent;
    inputs.dIgnoreDefense = base.stats.dIgnoreDefense;
    return std::nullopt;
}

} // namespace tarvel::cli
