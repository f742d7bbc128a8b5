#pragma once
// The best layout across monster defenses: one search per defense, and the
// runs of defenses that share a best layout.

#include "layout_pattern.h"
#include "layout_search.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvel {

struct DefenseSweepPoint {
    std::int32_t nMonsterDefense = 0;
    CalculationResult result{}; // bit for bit the search's at this defense
};

// Consecutive points with the same best layout.
struct DefenseInterval {
    std::int32_t nFrom = 0; // first and last defense of the run
    std::int32_t nTo = 0;
    PotentialLayout layout{};
    std::size_t firstPoint = 0; // indices into DefenseSweep::points
    std::size_t lastPoint = 0;
};

// Whether the defense lies in the interval's run.
constexpr bool Holds(const DefenseInterval& interval, std::int32_t defense)
{
    return interval.nFrom <= defense && defense <= interval.nTo;
}

struct DefenseSweep {
    std::vector<DefenseSweepPoint> points;
    std::vector<DefenseInterval> intervals;
};

// Defenses from, from + step, ... while not past `to`; inputs.nMonsterDefense
// is ignored. The caller checks 0 <= from <= to <= 1000 and 1 <= step <= 1000.
DefenseSweep SweepMonsterDefense(const CalculationInputs& inputs, const LineValues& values, std::int32_t from,
                                 std::int32_t to, std::int32_t step);

// The same with each point the search restricted to `pattern`, which some
// legal layout must match (see CheckPattern).
DefenseSweep SweepMonsterDefense(const CalculationInputs& inputs, const LineValues& values,
                                 const LayoutPattern& pattern, std::int32_t from, std::int32_t to,
                                 std::int32_t step);

} // namespace tarvel
