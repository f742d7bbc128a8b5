#pragma once
// Internal to the searches: the legal line sets of one item ("groups"), in
// the order the layout walk visits them, and a layout's line counts. Every legality rule but Zero's looks at one item alone, so a
// legal layout is a legal group per item, and the walk's lexicographic order
// is the order of (weapon group, secondary group, emblem group).

#include "potential_layout.h"

#include <array>
#include <cstdint>

namespace tarvel::detail {

// Line counts of a layout or a part of one: first and trailing lines of the
// boss and ignore-defense kinds (attack lines are the rest).
struct LineCounts {
    int firstBoss = 0;
    int firstIgnore = 0;
    int trailingBoss = 0;
    int trailingIgnore = 0;

    constexpr LineCounts operator+(const LineCounts& o) const
    {
        return {firstBoss + o.firstBoss, firstIgnore + o.firstIgnore, trailingBoss + o.trailingBoss,
                trailingIgnore + o.trailingIgnore};
    }
};

struct LineGroup {
    std::array<PotentialLineKind, kLinesPerItem> kinds{};
};

inline constexpr int kArmGroupCount = 25;    // weapon or secondary: 27 less 111 and 333
inline constexpr int kEmblemGroupCount = 7;  // kinds 2 and 3 only, less 333
inline constexpr int kMaxGroupCount = kArmGroupCount;

struct LineGroupTable {
    std::array<LineGroup, kMaxGroupCount> groups{};
    int count = 0;
};

constexpr LineGroupTable BuildLineGroups(bool emblem)
{
    LineGroupTable table;
    const int smallest = emblem ? 2 : 1;
    for (int a = smallest; a <= 3; ++a)
        for (int b = smallest; b <= 3; ++b)
            for (int c = smallest; c <= 3; ++c) {
                const bool allBoss = a == 1 && b == 1 && c == 1;
                const bool allIgnore = a == 3 && b == 3 && c == 3;
                if (allBoss || allIgnore)
                    continue;
                LineGroup& g = table.groups[table.count++];
                g.kinds = {static_cast<PotentialLineKind>(a), static_cast<PotentialLineKind>(b),
                           static_cast<PotentialLineKind>(c)};
            }
    return table;
}

inline constexpr LineGroupTable kArmGroups = BuildLineGroups(false);
inline constexpr LineGroupTable kEmblemGroups = BuildLineGroups(true);
static_assert(kArmGroups.count == kArmGroupCount && kEmblemGroups.count == kEmblemGroupCount);

constexpr const LineGroupTable& GroupsOf(ItemKind item)
{
    return item == ItemKind::Emblem ? kEmblemGroups : kArmGroups;
}

// The lines of `item` in a layout, as a group's kinds.
inline void PutGroup(PotentialLayout& layout, ItemKind item, const LineGroup& group)
{
    for (int position = 0; position < kLinesPerItem; ++position)
        layout[LayoutIndex(item, position)] = group.kinds[position];
}

constexpr LineCounts ItemCountsOf(const PotentialLayout& layout, ItemKind item)
{
    LineCounts c;
    for (int position = 0; position < kLinesPerItem; ++position) {
        const PotentialLineKind kind = layout[LayoutIndex(item, position)];
        if (kind == PotentialLineKind::BossDamage)
            ++(position == 0 ? c.firstBoss : c.trailingBoss);
        else if (kind == PotentialLineKind::IgnoreDefense)
            ++(position == 0 ? c.firstIgnore : c.trailingIgnore);
    }
    return c;
}

constexpr LineCounts CountsOf(const PotentialLayout& layout)
{
    return ItemCountsOf(layout, ItemKind::Weapon) + ItemCountsOf(layout, ItemKind::Secondary) +
           ItemCountsOf(layout, ItemKind::Emblem);
}

} // namespace tarvel::detail
