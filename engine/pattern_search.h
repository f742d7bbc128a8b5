#pragma once
// The search restricted to the layouts that match a pattern: the best lines
// for the entries a player leaves open.

#include "layout_pattern.h"
#include "layout_search.h"

#include <optional>
#include <vector>

namespace tarvel {

// The best legal layout that matches `pattern`, ranked and tie-broken as
// FindBestLayout does (ties to the matching layout visited last), every field
// bit for bit what scoring that layout from scratch gives. With kAnyLayout it
// is exactly FindBestLayout. nullopt when no legal layout matches.
std::optional<CalculationResult> FindBestMatchingLayout(const CalculationInputs& inputs, const LineValues& values,
                                                        const LayoutPattern& pattern);

// Every legal layout that matches `pattern` and scores exactly `score` (a NaN
// matches every NaN), in visiting order; FindLayoutsScoring for a pattern,
// which may fix an entry to OtherLine.
std::vector<PotentialLayout> FindMatchingLayoutsScoring(const CalculationInputs& inputs, const LineValues& values,
                                                        const LayoutPattern& pattern, double score);

} // namespace tarvel
