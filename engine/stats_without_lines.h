#pragma once
// The stats a character sheet in the game shows already hold the nine lines
// of the player's layout; the calculator wants them without. This takes the
// lines back out: the inverse of applying them, as the search applies them.

#include "potential_layout.h"

#include <cstdint>

namespace tarvel {

// Boss damage plus damage and attack in whole percent, effective
// ignore-defense in percent.
struct StatTotals {
    std::int32_t nBossDamage = 0;
    std::int32_t nAttackPercent = 0;
    double dIgnoreDefense = 0.0;
};

// The stat that came out of range, in the order they are checked.
enum class StatOutOfRange { None, BossDamage, AttackPercent, IgnoreDefense };

struct StatsWithoutLines {
    StatTotals stats;
    StatOutOfRange outOfRange = StatOutOfRange::None;
};

// `shown` with the lines of `layout` taken out. Boss damage and attack lose
// their lines' magnitudes as integers; the ignore-defense lines are undone
// one by one in the reverse of the order the search stacks them, so that
// stacking them again lands on `shown` or within a few units in the last
// place of it. An entry that is none of the three effects takes nothing out.
// A result below 0, an ignore-defense above 100 and NaN are out of range:
// the first such stat is named, and `stats` holds what came out.
StatsWithoutLines RemoveLayoutLines(const StatTotals& shown, const LineValues& values, const PotentialLayout& layout);

// The effective ignore-defense before one line of `magnitude` percent was
// stacked onto it: StackIgnoreDefense undone, one IEEE operation a step.
double UnstackIgnoreDefense(double ignoreDefense, std::int32_t magnitude);

} // namespace tarvel
