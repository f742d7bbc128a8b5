/*
 * Converts between list identifiers, layout indices, entry numbers and line kinds, without state
 * of its own. A layout index divided by the lines per item gives the item, and the remainder gives
 * the position. Entry texts, selections and picks all take their order from OfferedKinds, so an
 * entry number means the same kind in each of them for a given item.
 */
#include "comparison_grid.h"

#include "comparison_text.h"

#include <array>

namespace tarvel {

namespace {

// 기타 comes last: the three effects keep their entries, and a player reads
// the lines that matter first.
constexpr std::array kAllKinds{PotentialLineKind::BossDamage, PotentialLineKind::AttackPercent,
                               PotentialLineKind::IgnoreDefense, PotentialLineKind::OtherLine};
// Entry numbers depend on the item: ignore-defense is entry 2 in the full list but entry 1 here.
constexpr std::array kEmblemKinds{PotentialLineKind::AttackPercent, PotentialLineKind::IgnoreDefense,
                                  PotentialLineKind::OtherLine};

ItemKind ItemOf(int layoutIndex) { return static_cast<ItemKind>(layoutIndex / kLinesPerItem); }

} // namespace

std::optional<int> GridIndexOf(int listId)
{
    // With the lists at 1101 to 1109, 1105 gives index 4, while 1110 gives 9 and is refused.
    const int index = listId - IDC_CURRENT_WEAPON_LINE_1;
    if (index < 0 || index >= kLayoutSize)
        return std::nullopt;
    return index;
}

std::span<const PotentialLineKind> OfferedKinds(ItemKind item)
{
    if (item == ItemKind::Emblem)
        return kEmblemKinds;
    return kAllKinds;
}

std::optional<int> EntryOfKind(ItemKind item, PotentialLineKind kind)
{
    const std::span<const PotentialLineKind> kinds = OfferedKinds(item);
    for (std::size_t entry = 0; entry < kinds.size(); ++entry) {
        if (kinds[entry] == kind)
            return static_cast<int>(entry);
    }
    return std::nullopt;
}

std::vector<std::string> GridEntryTexts(int layoutIndex, const LineValues& values)
{
    std::vector<std::string> texts;
    for (const PotentialLineKind kind : OfferedKinds(ItemOf(layoutIndex)))
        texts.push_back(FormatLineEntryText(kind, layoutIndex % kLinesPerItem, values));
    return texts;
}

bool FollowsWeapon(int layoutIndex, JobKind job)
{
    return IsZeroJob(job) && ItemOf(layoutIndex) == ItemKind::Secondary;
}

bool GridCanShow(const PotentialLayout& layout, JobKind job)
{
    for (int index = 0; index < kLayoutSize; ++index) {
        if (!EntryOfKind(ItemOf(index), layout[index]))
            return false;
        // Subtracting cannot go below 0, because only secondary lines follow and they come after
        // the weapon's.
        if (FollowsWeapon(index, job) && layout[index] != layout[index - kLinesPerItem])
            return false;
    }
    return true;
}

PotentialLayout WithEntryChosen(PotentialLayout layout, JobKind job, int layoutIndex, int entry)
{
    if (layoutIndex < 0 || layoutIndex >= kLayoutSize || FollowsWeapon(layoutIndex, job))
        return layout;
    const std::span<const PotentialLineKind> kinds = OfferedKinds(ItemOf(layoutIndex));
    if (entry < 0 || static_cast<std::size_t>(entry) >= kinds.size())
        return layout;
    layout[layoutIndex] = kinds[entry];
    // Index 8 asks about 11, which belongs to no item and so follows nothing; this keeps the write
    // inside the layout.
    if (FollowsWeapon(layoutIndex + kLinesPerItem, job))
        layout[layoutIndex + kLinesPerItem] = kinds[entry];
    return layout;
}

} // namespace tarvel
