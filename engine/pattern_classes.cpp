#include "pattern_classes.h"

#include <bit>

namespace tarvel::detail {

namespace {

bool GroupMatches(const LayoutPattern& pattern, ItemKind item, const LineGroup& group)
{
    for (int position = 0; position < kLinesPerItem; ++position) {
        const auto& entry = pattern[LayoutIndex(item, position)];
        if (entry && *entry != group.kinds[position])
            return false;
    }
    return true;
}

PatternSlot SlotOf(const LayoutPattern& pattern, ItemKind first, ItemKind second, int itemCount)
{
    PatternSlot slot;
    slot.groups = &GroupsOf(first);
    slot.items[0] = first;
    slot.items[1] = second;
    slot.itemCount = itemCount;
    for (int g = 0; g < slot.groups->count; ++g) {
        bool matches = true;
        for (int i = 0; i < itemCount; ++i)
            matches = matches && GroupMatches(pattern, slot.items[i], slot.groups->groups[g]);
        if (matches)
            slot.matching |= std::uint32_t{1} << g;
    }
    return slot;
}

// The counts `slot` adds to each count of `after`.
CountSet AddSlot(const PatternSlot& slot, const CountSet& after)
{
    CountSet sums{};
    for (std::uint32_t m = slot.matching; m != 0; m &= m - 1) {
        const LineCounts c = slot.groups->groups[std::countr_zero(m)].counts.Times(slot.itemCount);
        const int firstShift = FirstCountsIndex(c.firstBoss, c.firstIgnore);
        const int trailingShift = TrailingCountsBit(c.trailingBoss, c.trailingIgnore);
        // No sum leaves its range: a layout has kMaxFirstLines first and
        // kMaxTrailingLines trailing lines in all.
        for (int first = 0; first + firstShift < static_cast<int>(sums.size()); ++first)
            sums[first + firstShift] |= after[first] << trailingShift;
    }
    return sums;
}

bool Holds(const CountSet& set, const LineCounts& c)
{
    if (c.AnyNegative() || c.firstBoss >= kFirstCountsRadix || c.firstIgnore >= kFirstCountsRadix ||
        c.trailingBoss >= kTrailingCountsRadix || c.trailingIgnore >= kTrailingCountsRadix)
        return false;
    return (set[FirstCountsIndex(c.firstBoss, c.firstIgnore)] >> TrailingCountsBit(c.trailingBoss, c.trailingIgnore) &
            1) != 0;
}

} // namespace

bool PatternClasses::Empty() const
{
    for (const std::uint64_t mask : reachable[0]) {
        if (mask != 0)
            return false;
    }
    return true;
}

PatternClasses BuildPatternClasses(const LayoutPattern& pattern, JobKind job)
{
    PatternClasses classes;
    if (IsZeroJob(job)) {
        classes.slots[classes.slotCount++] = SlotOf(pattern, ItemKind::Weapon, ItemKind::Secondary, 2);
    } else {
        classes.slots[classes.slotCount++] = SlotOf(pattern, ItemKind::Weapon, ItemKind::Weapon, 1);
        classes.slots[classes.slotCount++] = SlotOf(pattern, ItemKind::Secondary, ItemKind::Secondary, 1);
    }
    classes.slots[classes.slotCount++] = SlotOf(pattern, ItemKind::Emblem, ItemKind::Emblem, 1);
    classes.reachable[classes.slotCount][FirstCountsIndex(0, 0)] = std::uint64_t{1} << TrailingCountsBit(0, 0);
    for (int j = classes.slotCount - 1; j >= 0; --j)
        classes.reachable[j] = AddSlot(classes.slots[j], classes.reachable[j + 1]);
    return classes;
}

PotentialLayout LastMatchingLayout(const PatternClasses& classes, const LineCounts& counts)
{
    // The walk's order is the order of the slots' groups, the first slot most
    // significant: take each slot's greatest group that leaves counts the
    // later slots still reach.
    PotentialLayout layout{};
    LineCounts left = counts;
    for (int j = 0; j < classes.slotCount; ++j) {
        const PatternSlot& slot = classes.slots[j];
        for (std::uint32_t m = slot.matching; m != 0;) {
            const int g = std::bit_width(m) - 1;
            m &= ~(std::uint32_t{1} << g);
            const LineGroup& group = slot.groups->groups[g];
            const LineCounts rest = left - group.counts.Times(slot.itemCount);
            if (!Holds(classes.reachable[j + 1], rest))
                continue;
            for (int i = 0; i < slot.itemCount; ++i)
                PutGroup(layout, slot.items[i], group);
            left = rest;
            break;
        }
    }
    return layout;
}

} // namespace tarvel::detail
