#pragma once
// The command line of tarvel-cli: turning the arguments into what to
// calculate, or into what to print and exit with. The options are listed in
// option_table.h, the rules of reading them in argument_split.h.

#include "layout_pattern.h"
#include "layout_search.h"
#include "potential_layout.h"
#include "reroll_odds.h"
#include "reroll_options.h"
#include "reroll_plan.h"

#include <array>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarvel::cli {

// What to calculate and how to show it; defaults are the window's defaults.
struct CliOptions {
    CalculationInputs inputs;
    LineValues values;
    bool bJson = false;
    bool bTies = false;
    // --boss-damage, --attack and --ignore-defense were typed as the game
    // shows them, the lines of --current included; once read, `inputs`
    // holds them without those lines (--stats-include-current).
    bool bStatsIncludeCurrent = false;
    std::optional<PotentialLayout> evaluatedLayout;
    // The search only among layouts that match (--keep).
    std::optional<LayoutPattern> keptPattern;
    // The player's own lines (--current).
    std::optional<PotentialLayout> currentLayout;
    // Monster defenses to sweep (--sweep-defense).
    struct DefenseRange {
        std::int32_t nFrom = 0;
        std::int32_t nTo = 0;
        std::int32_t nStep = 1;
    };
    std::optional<DefenseRange> sweepDefense;
    // The chances of a re-roll (--odds or --odds-file): each item's odds of
    // beating the current lines, and the plan's input.
    std::optional<RerollOdds> odds;
    bool bPlan = false;
    // The plan's target and each item's re-roll cost, when given.
    std::optional<double> targetPercent;
    std::optional<RerollCosts> costs;
};

// Exit status of a command line that cannot be used.
inline constexpr int kUsageErrorStatus = 2;

// What to write and the status to end with: --help and --version (status 0,
// text on stdout), a refused argument (status kUsageErrorStatus, one message
// on stderr, nothing on stdout), or the report of a calculation (status 0).
struct CliExit {
    int nStatus = 0;
    std::string stdoutText;
    std::string stderrText;
};

using ParsedCommandLine = std::variant<CliOptions, CliExit>;

// `arguments` excludes the program name. A command line with faults is
// refused with the one of its earliest argument, even if it asks for --help
// or --version; otherwise the first of those two on it is printed.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

} // namespace tarvel::cli
