#pragma once
// The chances a player types for one re-roll: for each item, the chance in
// percent that a re-rolled line is a boss, attack or ignore-defense line. The
// first line has chances of its own; both trailing lines share the second
// set. What is left of a line's 100 % is 기타.

#include "potential_layout.h"
#include "reroll_options.h"

#include <array>
#include <vector>

namespace tarvel {

struct LineChances {
    double dBoss = 0.0; // always 0 on the emblem, which never rolls a boss line
    double dAttack = 0.0;
    double dIgnoreDefense = 0.0;
};

struct ItemChances {
    LineChances first;
    LineChances trailing;
};

// Weapon, secondary and emblem, in ItemKind order.
struct RerollOdds {
    std::array<ItemChances, kItemCount> items{};
};

enum class OddsRule {
    Valid,
    NotFinite,      // a chance that is NaN or infinite
    OutOfRange,     // a chance below 0 or above 100
    SumAbove100,    // a line's three chances add up to more than 100
    BossOnEmblem,   // a boss chance other than 0 on the emblem
    NoLegalOutcome, // every outcome the chances allow is one the game rolls again
};

// The first broken rule, with the item and the line (0 = first, 1 =
// trailing) it was found on; for NoLegalOutcome the line is 0.
struct OddsCheck {
    OddsRule rule = OddsRule::Valid;
    ItemKind item = ItemKind::Weapon;
    int line = 0;
};

// For Zero the secondary's chances are not read, and not checked: the pair
// rolls with the weapon's.
OddsCheck CheckOdds(const RerollOdds& odds, JobKind job);

// A line set an item can roll, and its chance among the outcomes the game
// shows: the game never shows group 111 (weapon, secondary) or 333, it rolls
// again, so those drop out and the others are scaled up to a sum of 1.
struct LineSetChance {
    std::array<PotentialLineKind, kLinesPerItem> lines{};
    double dChance = 0.0;
};

// Every line set of the item that the game can show, 기타 included, in
// ascending visiting order (기타 smallest), with its chance; for Zero's pair
// the weapon's chances. `odds` must pass CheckOdds.
std::vector<LineSetChance> LineSetChances(const RerollOdds& odds, RerollItem item);

} // namespace tarvel
