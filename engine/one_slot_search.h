#pragma once
// Internal to the pattern search: the search when entries are fixed on one
// slot only (an item, or for Zero the weapon with the secondary), the other
// slots left open. Such a pattern reaches exactly the classes of the slot's
// matching groups, so this is FindBestLayout's loop over a subset of its own
// classes, found from tables built at compile time.

#include "layout_search.h"
#include "pattern_classes.h"

#include <optional>

namespace tarvel::detail {

// The slot that fixes entries when it is the only one; -1 otherwise.
int OnlyRestrictedSlot(const PatternSlots& slots);

// FindBestMatchingLayout when slot j of `slots` is the only one restricted.
std::optional<CalculationResult> SearchOneRestrictedSlot(const CalculationInputs& inputs, const LineValues& values,
                                                         const PatternSlots& slots, int j);

} // namespace tarvel::detail
