#pragma once
// Everything tarvel-cli reports for one command line, computed once and then
// written as text or as JSON.

#include "cli_options.h"
#include "defense_sweep.h"
#include "layout_search.h"
#include "reroll_options.h"
#include "reroll_plan.h"
#include "potential_layout.h"
#include "stats_without_lines.h"

#include <optional>
#include <vector>

namespace tarvel::cli {

// A layout the user asked about, scored like any layout of the search.
struct EvaluatedLayout {
    PotentialLayout aLayout{};
    LayoutEvaluation evaluation;
    double dDamageGain = 0.0;
};

struct CliReport {
    // The typed stats without the player's lines (--stats-include-current),
    // which everything below was calculated from.
    std::optional<StatTotals> base;
    CalculationResult result;
    double dBaselineScore = 0.0;
    double dBestScore = 0.0;
    // Layouts whose score equals dBestScore exactly, in visiting order; the
    // last of them is result.aBestLayout. Filled only when asked for.
    std::vector<PotentialLayout> ties;
    std::optional<EvaluatedLayout> evaluated;
    // The player's lines against the best layout found (--current).
    std::optional<CurrentLinesComparison> current;
    std::optional<DefenseSweep> sweep;
    // With the odds: one per current->rerolls, in that order.
    std::vector<ItemOdds> itemOdds;
    // With --plan: the plan from the current lines, and what it was made with.
    std::optional<RerollPlan> plan;
    PlanSettings planSettings;
};

CliReport BuildReport(const CliOptions& options);

} // namespace tarvel::cli
