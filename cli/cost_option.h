#pragma once
// The price of one re-roll of each item (--cost): W,S,E, for Zero W,E, in
// the order of RerollItemsFor(job).

#include "potential_layout.h"
#include "reroll_options.h"
#include "reroll_plan.h"

#include <array>
#include <string_view>

namespace tarvel::cli {

// Throws ArgumentError naming the rule, and the item for a cost it refuses.
RerollCosts CheckCostText(std::string_view option, std::string_view text, JobKind job);

} // namespace tarvel::cli
