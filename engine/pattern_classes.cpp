#include "pattern_classes.h"

#include <bit>

namespace tarvel::detail {

namespace {

// An item's three pattern entries as one number: 0 for an open entry or the
// kind's value, in base 4, the first line least significant.
constexpr int kItemPatternCodes = 4 * 4 * 4;

int ItemPatternCode(const LayoutPattern& pattern, ItemKind item)
{
    int code = 0;
    for (int position = kLinesPerItem - 1; position >= 0; --position) {
        const auto& entry = pattern[LayoutIndex(item, position)];
        code = code * 4 + (entry ? static_cast<int>(*entry) : 0);
    }
    return code;
}

// By item pattern code: bit g set when group g matches the entries.
constexpr std::array<std::uint32_t, kItemPatternCodes> MatchingGroupsByCode(const LineGroupTable& groups)
{
    std::array<std::uint32_t, kItemPatternCodes> table{};
    for (int code = 0; code < kItemPatternCodes; ++code) {
        for (int g = 0; g < groups.count; ++g) {
            bool matches = true;
            for (int position = 0, rest = code; position < kLinesPerItem; ++position, rest /= 4)
                matches = matches && (rest % 4 == 0 || rest % 4 == static_cast<int>(groups.groups[g].kinds[position]));
            if (matches)
                table[code] |= std::uint32_t{1} << g;
        }
    }
    return table;
}

constexpr auto kArmMatchesByCode = MatchingGroupsByCode(kArmGroups);
constexpr auto kEmblemMatchesByCode = MatchingGroupsByCode(kEmblemGroups);

std::uint32_t MatchingGroups(const LayoutPattern& pattern, ItemKind item)
{
    const auto& table = item == ItemKind::Emblem ? kEmblemMatchesByCode : kArmMatchesByCode;
    return table[ItemPatternCode(pattern, item)];
}

PatternSlot SlotOf(const LayoutPattern& pattern, ItemKind first, ItemKind second, int itemCount)
{
    PatternSlot slot;
    slot.groups = &GroupsOf(first);
    slot.items[0] = first;
    slot.items[1] = second;
    slot.itemCount = itemCount;
    slot.matching = MatchingGroups(pattern, first);
    if (itemCount == 2)
        slot.matching &= MatchingGroups(pattern, second);
    return slot;
}

// Shifts of `mask` by every trailing count in `shifts`, together.
std::uint64_t Spread(std::uint64_t mask, std::uint64_t shifts)
{
    std::uint64_t spread = 0;
    for (; shifts != 0; shifts &= shifts - 1)
        spread |= mask << std::countr_zero(shifts);
    return spread;
}

// The counts `slot` adds to each count of `after`: the slot's groups taken by
// their first line's kind, each kind's trailing counts as one set of shifts.
CountSet AddSlot(const PatternSlot& slot, const CountSet& after)
{
    int firstShift[3] = {};
    std::uint64_t trailingShifts[3] = {};
    for (std::uint32_t m = slot.matching; m != 0; m &= m - 1) {
        const LineGroup& group = slot.groups->groups[std::countr_zero(m)];
        const LineCounts c = group.counts.Times(slot.itemCount);
        const int kind = static_cast<int>(group.kinds[0]) - 1;
        firstShift[kind] = FirstCountsIndex(c.firstBoss, c.firstIgnore);
        trailingShifts[kind] |= std::uint64_t{1} << TrailingCountsBit(c.trailingBoss, c.trailingIgnore);
    }
    CountSet sums{};
    // No sum leaves its range: a layout has kMaxFirstLines first and
    // kMaxTrailingLines trailing lines in all.
    for (int first = 0; first < static_cast<int>(after.size()); ++first) {
        if (after[first] == 0)
            continue;
        for (int kind = 0; kind < 3; ++kind) {
            if (trailingShifts[kind] != 0)
                sums[first + firstShift[kind]] |= Spread(after[first], trailingShifts[kind]);
        }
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
