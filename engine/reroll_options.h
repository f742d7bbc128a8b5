#pragma once
// The player's own lines against the alternatives: what each item's re-roll
// could give while the other items stay as they are.

#include "layout_search.h"
#include "potential_layout.h"

#include <cstdint>
#include <vector>

namespace tarvel {

// What is re-rolled at once. For Zero the weapon and the secondary carry the
// same lines and change together.
enum class RerollItem : std::int32_t { Weapon, Secondary, Emblem, WeaponAndSecondary };

// The items a player of the job re-rolls, in display order.
std::vector<RerollItem> RerollItemsFor(JobKind job);

// The item whose lines an option of the re-roll shows: for Zero's pair the
// weapon's, which the secondary copies.
constexpr ItemKind ShownItem(RerollItem item)
{
    return item == RerollItem::WeaponAndSecondary ? ItemKind::Weapon : static_cast<ItemKind>(item);
}

struct RerollOption {
    PotentialLayout layout{};      // the current layout with the item's lines replaced
    LayoutEvaluation evaluation{}; // its totals and score, from scratch
    double dDamageGain = 0.0;      // over the stats alone
    double dGainOverCurrent = 0.0; // ComputeDamageGain(score, current score)
};

struct ItemRerolls {
    RerollItem item = RerollItem::Weapon;
    // 1 + the number of options that score strictly higher than the current
    // lines (ranked as the search ranks: NaN below every number).
    int nCurrentRank = 1;
    // Every legal line set of the item, 기타 included (62 for the weapon, the
    // secondary or Zero's pair, 26 for the emblem), best first; equal scores
    // in reverse visiting order, OtherLine smallest, so within the stats'
    // ranges the first is what the search finds with the item's entries open.
    // The current lines are one of them.
    std::vector<RerollOption> options;
};

// Writes a re-rolled item's three lines into a layout: for Zero's pair the
// weapon's and the secondary's alike.
void PutRerolledLines(PotentialLayout& layout, RerollItem item,
                      const std::array<PotentialLineKind, kLinesPerItem>& lines);

// `current` must be legal for inputs.nJob (see CheckLayout); the item must be
// one of RerollItemsFor(inputs.nJob).
ItemRerolls FindRerollOptions(const CalculationInputs& inputs, const LineValues& values,
                              const PotentialLayout& current, RerollItem item);

struct CurrentLinesComparison {
    PotentialLayout current{};
    LayoutEvaluation evaluation{};
    double dDamageGain = 0.0;        // the current lines over the stats alone
    double dBestDamageGain = 0.0;    // the best layout over the stats alone
    double dBestOverCurrent = 0.0;   // ComputeDamageGain(best score, current score)
    std::vector<ItemRerolls> rerolls; // one per RerollItemsFor(inputs.nJob)
};

// `current` and `best` must be legal for inputs.nJob; `best` is the layout a
// search found (the whole search's, or a restricted one's).
CurrentLinesComparison CompareCurrentLines(const CalculationInputs& inputs, const LineValues& values,
                                           const PotentialLayout& current, const PotentialLayout& best);

} // namespace tarvel
