#pragma once
// --stats-include-current: the three typed stats are what the game shows,
// the player's lines (--current) included, and the calculation wants them
// without.

#include "argument_split.h"
#include "cli_options.h"

#include <optional>
#include <vector>

namespace tarvel::cli {

// The switch given without --current.
std::optional<ArgumentFault> CheckCurrentGiven(const CliOptions& options, const std::vector<OptionUse>& uses);

// With the switch, takes the lines of --current out of the typed stats in
// `options`; the fault when a stat without them would lie outside its
// option's range, and nothing changes then. Called once every value is
// stored and no argument was refused.
std::optional<ArgumentFault> TakeOutCurrentLines(CliOptions& options, const std::vector<OptionUse>& uses);

} // namespace tarvel::cli
