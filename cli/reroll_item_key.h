#pragma once
// The names of the re-rolled items in the JSON report.

#include "reroll_options.h"

namespace tarvel::cli {

// "weapon", "secondary", "emblem", or for Zero's pair "weapon+secondary".
const char* RerollItemKey(RerollItem item);

} // namespace tarvel::cli
