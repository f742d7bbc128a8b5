#pragma once
// Internal to the pattern search: which of FindBestLayout's classes hold a
// layout whose slot (an item, or for Zero the weapon and the secondary)
// carries a given group, each class's last layout, and the last layout of
// given counts with a slot's group fixed. Built at compile time from every
// choice of the slots' groups. A pattern that fixes entries of one slot only
// reaches exactly the classes of that slot's matching groups, tabulated by
// the slot's pattern code, in FindBestLayout's own order.

#include "factor_tables.h"
#include "layout_classes.h"
#include "line_groups.h"
#include "pattern_classes.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvel::detail {

// Sets of classes: bit i stands for entry i of LayoutClassesFor(job).
inline constexpr int kClassSetWords = 3;
using ClassSet = std::array<std::uint64_t, kClassSetWords>;
static_assert(kOtherJobClasses.count <= 64 * kClassSetWords && kZeroClasses.count <= 64 * kClassSetWords);

// A layout as a number: its slots' group indices in fields of kKeyBits bits,
// the first slot most significant, so that numbers order layouts as the walk
// visits them.
using LayoutKey = std::uint16_t;
inline constexpr int kKeyBits = 5;
inline constexpr LayoutKey kNoLayout = 0xFFFF;
static_assert(kMaxGroupCount <= 1 << kKeyBits && kItemCount * kKeyBits < 16);

constexpr const LineGroupTable& SlotGroups(JobKind job, int j) { return GroupsOf(SlotShapeOf(job, j).items[0]); }

// A class's LineCountIndices padded to four bytes, so that the search's loop
// finds them with one scaled address.
struct alignas(4) PaddedIndices {
    LineCountIndices indices;
};

// The classes some layouts reach, and the table entries those classes read.
struct ReachedClasses {
    ClassSet classes{};
    NeededEntries needed;
};

struct GroupClassTable {
    std::array<PaddedIndices, 64 * kClassSetWords> indices{}; // as LayoutClassesFor(job).indices
    int slotCount = 0;
    std::array<int, kItemCount> shift{}; // where a slot's field sits in a LayoutKey
    // byCode[j][code]: what the layouts whose slot j matches the pattern code
    // reach.
    std::array<std::array<ReachedClasses, kItemPatternCodes>, kItemCount> byCode{};
    // held[j][i]: bit g set when class i has a layout whose slot j carries
    // group g.
    std::array<std::array<std::uint32_t, 64 * kClassSetWords>, kItemCount> held{};
    // restLast[j][SlotOf(c)]: of the layouts whose other slots add up to
    // counts c, the greatest key less slot j's part; kNoLayout if none.
    std::array<std::array<LayoutKey, kClassSlots>, kItemCount> restLast{};
    // SlotOf a class's counts, and of what group g adds on slot j: a slot
    // index is linear in the counts, so where class i holds group g the
    // other slots' counts sit at classSlot[i] - groupSlot[j][g].
    std::array<std::uint16_t, 64 * kClassSetWords> classSlot{};
    std::array<std::array<std::uint16_t, kMaxGroupCount>, kItemCount> groupSlot{};
    // The class of the counts at each SlotOf, where a class has them.
    std::array<std::uint8_t, kClassSlots> classOfSlot{};
    // lastKey[i]: the key of class i's last layout.
    std::array<LayoutKey, 64 * kClassSetWords> lastKey{};
};

constexpr GroupClassTable BuildGroupClassTable(JobKind job, const LayoutClassTable& classes)
{
    constexpr int row = kMaxTrailingLines + 1;
    GroupClassTable table;
    for (std::size_t i = 0; i < classes.count; ++i) {
        const LineCountIndices& c = classes.indices[i];
        const std::size_t slot = SlotOf({c.boss / row, c.ignoreDefense / row, c.boss % row, c.ignoreDefense % row});
        table.indices[i].indices = c;
        table.classSlot[i] = static_cast<std::uint16_t>(slot);
        table.classOfSlot[slot] = static_cast<std::uint8_t>(i);
    }
    table.slotCount = SlotCountOf(job);
    // What each group adds on each slot.
    std::array<std::array<LineCounts, kMaxGroupCount>, kItemCount> added{};
    for (int j = 0; j < table.slotCount; ++j) {
        table.shift[j] = kKeyBits * (table.slotCount - 1 - j);
        for (int g = 0; g < SlotGroups(job, j).count; ++g) {
            added[j][g] = SlotGroups(job, j).groups[g].counts.Times(SlotShapeOf(job, j).itemCount);
            table.groupSlot[j][g] = static_cast<std::uint16_t>(SlotOf(added[j][g]));
        }
    }
    for (auto& rest : table.restLast)
        rest.fill(kNoLayout);
    // byGroup[j][g]: what the layouts whose slot j carries group g reach.
    std::array<std::array<ReachedClasses, kMaxGroupCount>, kItemCount> byGroup{};
    // Every choice of groups, in the walk's order: a later layout overwrites
    // an earlier one.
    std::array<int, kItemCount> group{};
    for (int next = 0; next >= 0;) {
        LineCounts total;
        int key = 0;
        for (int j = 0; j < table.slotCount; ++j) {
            total = total + added[j][group[j]];
            key |= group[j] << table.shift[j];
        }
        const int i = table.classOfSlot[SlotOf(total)];
        table.lastKey[i] = static_cast<LayoutKey>(key);
        for (int j = 0; j < table.slotCount; ++j) {
            table.held[j][i] |= std::uint32_t{1} << group[j];
            ReachedClasses& reached = byGroup[j][group[j]];
            reached.classes[i / 64] |= std::uint64_t{1} << (i % 64);
            reached.needed.Add(classes.indices[i]);
            table.restLast[j][SlotOf(total - added[j][group[j]])] =
                static_cast<LayoutKey>(key & ~(group[j] << table.shift[j]));
        }
        for (next = table.slotCount - 1; next >= 0 && ++group[next] == SlotGroups(job, next).count; --next)
            group[next] = 0;
    }
    for (int j = 0; j < table.slotCount; ++j) {
        const auto matching = MatchingGroupsByCode(SlotGroups(job, j));
        for (int code = 0; code < kItemPatternCodes; ++code) {
            ReachedClasses& reached = table.byCode[j][code];
            for (int g = 0; g < SlotGroups(job, j).count; ++g) {
                if ((matching[code] >> g & 1) == 0)
                    continue;
                for (int w = 0; w < kClassSetWords; ++w)
                    reached.classes[w] |= byGroup[j][g].classes[w];
                reached.needed |= byGroup[j][g].needed;
            }
        }
    }
    return table;
}

// The entries read by classes that each slot's matching groups reach, on
// every slot at once: all that the matching layouts read, and a few more,
// found without going through them.
inline NeededEntries NeededBySlots(const GroupClassTable& table, const PatternSlots& slots)
{
    NeededEntries needed = table.byCode[0][slots.slots[0].code].needed;
    for (int j = 1; j < slots.slotCount; ++j)
        needed &= table.byCode[j][slots.slots[j].code].needed;
    return needed;
}

// The group a key puts on slot j.
constexpr int GroupOfKey(const GroupClassTable& table, int key, int j)
{
    return key >> table.shift[j] & ((1 << kKeyBits) - 1);
}

constexpr PotentialLayout LayoutOfKey(const GroupClassTable& table, JobKind job, int key)
{
    PotentialLayout layout{};
    for (int j = 0; j < table.slotCount; ++j) {
        const SlotShape shape = SlotShapeOf(job, j);
        const LineGroup& group = SlotGroups(job, j).groups[GroupOfKey(table, key, j)];
        for (int k = 0; k < shape.itemCount; ++k)
            PutGroup(layout, shape.items[k], group);
    }
    return layout;
}

// Whether the layout with this key matches the pattern of `slots`.
inline bool KeyMatches(const GroupClassTable& table, const PatternSlots& slots, int key)
{
    for (int j = 0; j < slots.slotCount; ++j) {
        if ((slots.slots[j].matching >> GroupOfKey(table, key, j) & 1) == 0)
            return false;
    }
    return true;
}

inline constexpr GroupClassTable kOtherJobGroupClasses = BuildGroupClassTable(JobKind::OtherJob, kOtherJobClasses);
inline constexpr GroupClassTable kZeroGroupClasses = BuildGroupClassTable(JobKind::Zero, kZeroClasses);

inline const GroupClassTable& GroupClassesFor(JobKind job)
{
    return IsZeroJob(job) ? kZeroGroupClasses : kOtherJobGroupClasses;
}

} // namespace tarvel::detail
