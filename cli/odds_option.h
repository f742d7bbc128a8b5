#pragma once
// The re-roll chances typed on the command line (--odds), and the rules every
// set of chances must pass, however it was given.
//
// The form is the layout's: weapon/secondary/emblem, and within an item the
// first line's chances, ":", the trailing lines' chances; a line's chances
// are boss,attack,ignore-defense in percent, the emblem's attack,ignore-defense
// alone. For example 10,20,5:6,15,4/8,20,6:5,15,5/20,6:15,5.

#include "potential_layout.h"
#include "reroll_odds.h"

#include <string_view>

namespace tarvel::cli {

// The example the help text and the messages show.
inline constexpr std::string_view kOddsExample = "10,20,5:6,15,4/8,20,6:5,15,5/20,6:15,5";

// Throws ArgumentError naming the item, the line and the rule.
RerollOdds CheckOddsText(std::string_view option, std::string_view text, JobKind job);

// Refuses chances that break one of the engine's rules (CheckOdds), in its
// words; `text` is the value the option was given.
void CheckOddsRules(std::string_view option, std::string_view text, const RerollOdds& odds, JobKind job);

} // namespace tarvel::cli
