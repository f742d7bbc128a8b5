#pragma once
// Internal to the pattern search: the search when few layouts match, as when
// Zero's pattern fixes entries on both of its slots (at most 9 pair groups
// times 4 emblem groups). It is the walk itself over the matching layouts,
// each scored from its class's table entries.

#include "layout_search.h"
#include "pattern_classes.h"

#include <optional>

namespace tarvel::detail {

// The most matching layouts SearchFewMatchingLayouts visits. Measured on
// patterns of other jobs: at 48 layouts the walk takes 0.9-1.0 of the time
// of building the reachable counts slot by slot, at 75 1.4 times.
inline constexpr int kFewMatchingLayouts = 48;

// How many layouts match: the product of the slots' matching group counts.
int MatchingLayoutCount(const PatternSlots& slots);

// FindBestMatchingLayout when MatchingLayoutCount(slots) is at most
// kFewMatchingLayouts.
std::optional<CalculationResult> SearchFewMatchingLayouts(const CalculationInputs& inputs, const LineValues& values,
                                                          const PatternSlots& slots);

} // namespace tarvel::detail
