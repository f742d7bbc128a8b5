#pragma once
// Made-up round chances for the re-roll odds and plan, every line kind
// possible on every line: no game's rates.

#include "reroll_odds.h"

namespace tarvel {

inline RerollOdds RoundRates()
{
    RerollOdds odds;
    odds.items[0] = {{10, 20, 5}, {6, 15, 4}};
    odds.items[1] = {{8, 20, 6}, {5, 15, 5}};
    odds.items[2] = {{0, 20, 6}, {0, 15, 5}};
    return odds;
}

} // namespace tarvel
