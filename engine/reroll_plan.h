#pragma once
// What re-rolling is worth: each item's chance of beating the current lines,
// and the plan that reaches a damage target at the least expected cost.
//
// The player re-rolls one item at a time and, as the game offers, keeps the
// new lines or the old ones. A state is the three items' line sets (Zero's
// pair counts as one item); the plan says in every state which item to
// re-roll and which of its results to keep.

#include "layout_search.h"
#include "potential_layout.h"
#include "reroll_odds.h"
#include "reroll_options.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvel {

using ItemLines = std::array<PotentialLineKind, kLinesPerItem>;

// One re-roll of an item, with the other items held.
struct ItemOdds {
    RerollItem item = RerollItem::Weapon;
    double dBetter = 0.0; // chance (0 to 1) that the result scores higher than the current lines
    std::optional<double> expectedRerolls;      // 1 / dBetter; empty when it is 0 ("나아질 수 없음")
    std::optional<std::uint64_t> rerollsFor50;  // smallest n with 1 - (1 - p)^n >= 0.5
    std::optional<std::uint64_t> rerollsFor90;  // the same for 0.9
    double dBest = 0.0; // chance that the result scores as well as the item's best line set
    std::optional<double> expectedRerollsBest;
    std::optional<std::uint64_t> rerollsBestFor50;
    std::optional<std::uint64_t> rerollsBestFor90;
};

// One per RerollItemsFor(inputs.nJob), in that order. `current` must be
// legal for the job and `odds` must pass CheckOdds.
std::vector<ItemOdds> FindItemOdds(const CalculationInputs& inputs, const LineValues& values,
                                   const PotentialLayout& current, const RerollOdds& odds);

// The cost of one re-roll of each item of RerollItemsFor(job), in order; no
// job re-rolls more items than it has.
using RerollCosts = std::array<double, kItemCount>;

struct PlanSettings {
    // The target: a score of at least the best layout's score × T ÷ 100.
    double dTargetPercent = 99.0;
    RerollCosts aCosts{1.0, 1.0, 1.0};
    // The runs that give the median and the 90th percentile of the cost.
    int nRuns = 10000;
    std::uint64_t nSeed = 1;
};

enum class PlanRule {
    Valid,
    TargetOutOfRange, // not a finite number from 50 to 100
    CostNotPositive,  // a cost that is not a finite number above 0
};

PlanRule CheckPlanSettings(const PlanSettings& settings, JobKind job);

struct ItemStart {
    RerollItem item = RerollItem::Weapon;
    // Re-roll this item once now, keep the better lines, then follow the
    // plan: c + Σ p(o) · min(V(now), V(after o)); for an item that starts
    // best, the plan's expected cost itself.
    double dExpectedCost = 0.0;
    // Within a relative 1e-9 of the best start: one of the items the plan
    // may as well begin with.
    bool bStartsBest = false;
};

struct RerollPlan {
    bool bTargetMet = false; // the current lines already reach the target
    bool bReachable = true;  // some sequence of re-rolls can reach it
    double dExpectedCost = 0.0;
    double dExpectedRerolls = 0.0;
    double dMedianCost = 0.0;
    double dP90Cost = 0.0;
    RerollItem firstItem = RerollItem::Weapon;
    // More than one item starts within a relative 1e-9 of the best start, so
    // the order does not matter; firstItem is the first of them.
    bool bFirstItemTied = false;
    // The first item's line sets after which the expected remaining cost is
    // lower than now (by more than a relative 1e-9): lowest first, equal ones
    // in visiting order.
    std::vector<ItemLines> keep;
    std::vector<ItemStart> startWith; // one per RerollItemsFor(job)
};

// `current` must be legal for the job, `odds` must pass CheckOdds and
// `settings` CheckPlanSettings. When the target is met the plan is empty
// (cost 0); when it cannot be reached bReachable is false and the costs are
// infinite.
RerollPlan PlanRerolls(const CalculationInputs& inputs, const LineValues& values,
                       const PotentialLayout& current, const RerollOdds& odds, const PlanSettings& settings);

} // namespace tarvel
