#include "defense_sweep.h"

#include "pattern_search.h"

namespace tarvel {

DefenseSweep SweepMonsterDefense(const CalculationInputs& inputs, const LineValues& values, std::int32_t from,
                                 std::int32_t to, std::int32_t step)
{
    return SweepMonsterDefense(inputs, values, kAnyLayout, from, to, step);
}

DefenseSweep SweepMonsterDefense(const CalculationInputs& inputs, const LineValues& values,
                                 const LayoutPattern& pattern, std::int32_t from, std::int32_t to,
                                 std::int32_t step)
{
    DefenseSweep sweep;
    CalculationInputs at = inputs;
    for (std::int32_t defense = from;; defense += step) {
        at.nMonsterDefense = defense;
        const CalculationResult result = *FindBestMatchingLayout(at, values, pattern);
        const std::size_t index = sweep.points.size();
        sweep.points.push_back({defense, result});
        if (!sweep.intervals.empty() && sweep.intervals.back().layout == result.aBestLayout) {
            sweep.intervals.back().nTo = defense;
            sweep.intervals.back().lastPoint = index;
        } else {
            sweep.intervals.push_back({defense, defense, result.aBestLayout, index, index});
        }
        if (to - defense < step)
            break;
    }
    return sweep;
}

} // namespace tarvel
