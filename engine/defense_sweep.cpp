/*
 * Runs a best-layout search at each defense of a range and groups neighbouring defenses with equal
 * winners into intervals. Both public overloads hand their search to one shared loop as a
 * callable, so stepping and grouping are the same with or without a pattern. Intervals refer to
 * points by index.
 */
#include "defense_sweep.h"

#include "pattern_search.h"

namespace tarvel {

namespace {

// One search per defense, `search(inputs at that defense)` giving the best
// layout or nullopt, and the runs of equal best layouts.
template <class Search>
DefenseSweep Sweep(const CalculationInputs& inputs, std::int32_t from, std::int32_t to, std::int32_t step,
                   Search&& search)
{
    DefenseSweep sweep;
    // Both ends count: 0 to 1000 in steps of 300 gives 3 + 1 = 4 points, the last at 900.
    sweep.points.reserve(static_cast<std::size_t>((to - from) / step + 1));
    CalculationInputs at = inputs;
    for (std::int32_t defense = from;; defense += step) {
        at.nMonsterDefense = defense;
        const std::optional<CalculationResult> result = search(at);
        if (!result)
            return {}; // no legal layout matches: nothing to rank
        const std::size_t index = sweep.points.size();
        sweep.points.push_back({defense, *result});
        // Only the latest run is compared, so a layout that wins again after another one opens a
        // new interval.
        if (!sweep.intervals.empty() && sweep.intervals.back().layout == result->aBestLayout) {
            sweep.intervals.back().nTo = defense;
            sweep.intervals.back().lastPoint = index;
        } else {
            sweep.intervals.push_back({defense, defense, result->aBestLayout, index, index});
        }
        // Tested before stepping, so no defense past the upper end is searched.
        if (to - defense < step)
            break;
    }
    return sweep;
}

} // namespace

DefenseSweep SweepMonsterDefense(const CalculationInputs& inputs, const LineValues& values, std::int32_t from,
                                 std::int32_t to, std::int32_t step)
{
    return Sweep(inputs, from, to, step,
                 [&](const CalculationInputs& at) { return std::optional(FindBestLayout(at, values)); });
}

DefenseSweep SweepMonsterDefense(const CalculationInputs& inputs, const LineValues& values,
                                 const LayoutPattern& pattern, std::int32_t from, std::int32_t to,
                                 std::int32_t step)
{
    return Sweep(inputs, from, to, step,
                 [&](const CalculationInputs& at) { return FindBestMatchingLayout(at, values, pattern); });
}

} // namespace tarvel
