#include "pattern_classes.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

namespace tarvel::detail {

namespace {

int ItemPatternCode(const LayoutPattern& pattern, ItemKind item)
{
    int code = 0;
    for (int position = kLinesPerItem - 1; position >= 0; --position) {
        const auto& entry = pattern[LayoutIndex(item, position)];
        code = code * 4 + (entry ? static_cast<int>(*entry) : 0);
    }
    return code;
}

constexpr auto kArmMatchesByCode = MatchingGroupsByCode(kArmGroups);
constexpr auto kEmblemMatchesByCode = MatchingGroupsByCode(kEmblemGroups);

// The entries of two items that carry the same group as one item's: each
// entry fixed on either item. Only when no entry is fixed differently on the
// two, that is when some group matches both.
int PairPatternCode(const LayoutPattern& pattern, ItemKind first, ItemKind second)
{
    int code = 0;
    for (int position = kLinesPerItem - 1; position >= 0; --position) {
        const auto& entry = pattern[LayoutIndex(first, position)];
        const auto& other = pattern[LayoutIndex(second, position)];
        code = code * 4 + (entry ? static_cast<int>(*entry) : other ? static_cast<int>(*other) : 0);
    }
    return code;
}

PatternSlot SlotOf(const LayoutPattern& pattern, const SlotShape& shape)
{
    const ItemKind first = shape.items[0];
    PatternSlot slot;
    slot.groups = &GroupsOf(first);
    slot.shape = shape;
    const auto& matching = first == ItemKind::Emblem ? kEmblemMatchesByCode : kArmMatchesByCode;
    slot.code = ItemPatternCode(pattern, first);
    slot.matching = matching[slot.code];
    if (shape.itemCount == 2) {
        slot.matching &= matching[ItemPatternCode(pattern, shape.items[1])];
        slot.code = PairPatternCode(pattern, first, shape.items[1]);
    }
    return slot;
}

// Where a group moves counts in a CountSet when put on `copies` items: its
// first line's kind (0-2), the first-counts shift and the trailing-counts bit.
struct GroupShift {
    int kind = 0;
    int firstShift = 0;
    std::uint64_t trailingBit = 0;
};
using GroupShifts = std::array<GroupShift, kMaxGroupCount>;

constexpr GroupShifts ShiftsOfGroups(const LineGroupTable& groups, int copies)
{
    GroupShifts shifts{};
    for (int g = 0; g < groups.count; ++g) {
        const LineCounts c = groups.groups[g].counts.Times(copies);
        shifts[g] = {static_cast<int>(groups.groups[g].kinds[0]) - 1, FirstCountsIndex(c.firstBoss, c.firstIgnore),
                     std::uint64_t{1} << TrailingCountsBit(c.trailingBoss, c.trailingIgnore)};
    }
    return shifts;
}

constexpr GroupShifts kArmShifts = ShiftsOfGroups(kArmGroups, 1);
constexpr GroupShifts kArmPairShifts = ShiftsOfGroups(kArmGroups, 2);
constexpr GroupShifts kEmblemShifts = ShiftsOfGroups(kEmblemGroups, 1);

// What a slot adds, by its groups' first line's kind (0-2): the first-counts
// shift and the trailing counts as one set of shifts (none: no such group).
struct SlotShifts {
    int firstShift[3] = {};
    std::uint64_t trailingShifts[3] = {};
};

constexpr SlotShifts ShiftsOfMatching(const GroupShifts& shifts, std::uint32_t matching)
{
    SlotShifts slot;
    for (std::uint32_t m = matching; m != 0; m &= m - 1) {
        const GroupShift& shift = shifts[static_cast<std::size_t>(std::countr_zero(m))];
        slot.firstShift[shift.kind] = shift.firstShift;
        slot.trailingShifts[shift.kind] |= shift.trailingBit;
    }
    return slot;
}

// By item pattern code, for a slot of one item.
constexpr std::array<SlotShifts, kItemPatternCodes> ShiftsByCode(const GroupShifts& shifts,
                                                                 const std::array<std::uint32_t, kItemPatternCodes>& matches)
{
    std::array<SlotShifts, kItemPatternCodes> table{};
    for (int code = 0; code < kItemPatternCodes; ++code)
        table[code] = ShiftsOfMatching(shifts, matches[code]);
    return table;
}

constexpr auto kArmShiftsByCode = ShiftsByCode(kArmShifts, kArmMatchesByCode);
constexpr auto kArmPairShiftsByCode = ShiftsByCode(kArmPairShifts, kArmMatchesByCode);
constexpr auto kEmblemShiftsByCode = ShiftsByCode(kEmblemShifts, kEmblemMatchesByCode);

SlotShifts ShiftsOf(const PatternSlot& slot)
{
    if (slot.shape.itemCount == 2)
        return slot.matching == 0 ? SlotShifts{} : kArmPairShiftsByCode[slot.code];
    return slot.shape.items[0] == ItemKind::Emblem ? kEmblemShiftsByCode[slot.code] : kArmShiftsByCode[slot.code];
}

// The counts a slot adds (`shifts`) to each count of `after`, into `sums`,
// which starts empty. `after` holds nothing beyond first counts index
// `afterLast`; returns the same bound for `sums`.
constexpr int AddSlot(const SlotShifts& shifts, const CountSet& after, int afterLast, CountSet& sums)
{
    const int* const firstShift = shifts.firstShift;
    const std::uint64_t* const trailingShifts = shifts.trailingShifts;
    // No sum leaves its range: a layout has kMaxFirstLines first and
    // kMaxTrailingLines trailing lines in all. So the words of `after` that
    // a shift would move past the end of `sums` are empty, and are skipped.
    constexpr int kLastWord = static_cast<int>(std::tuple_size_v<CountSet>) - 1;
    int last = 0;
    for (int kind = 0; kind < 3; ++kind) {
        if (trailingShifts[kind] == 0)
            continue;
        // One trailing shift at a time over every first count: a loop of
        // fixed shape, with no branch on what the words hold.
        const int end = std::min(afterLast, kLastWord - firstShift[kind]);
        std::uint64_t* const to = sums.data() + firstShift[kind];
        for (std::uint64_t left = trailingShifts[kind]; left != 0; left &= left - 1) {
            const int shift = std::countr_zero(left);
            for (int first = 0; first <= end; ++first)
                to[first] |= after[first] << shift;
        }
        last = std::max(last, end + firstShift[kind]);
    }
    return last;
}

// The counts a set reaches with nothing added, and its bound for AddSlot.
struct BoundedCountSet {
    CountSet set{};
    int last = FirstCountsIndex(0, 0);
};

constexpr BoundedCountSet kNothing = [] {
    BoundedCountSet nothing;
    nothing.set[FirstCountsIndex(0, 0)] = std::uint64_t{1} << TrailingCountsBit(0, 0);
    return nothing;
}();

constexpr BoundedCountSet Add(const SlotShifts& shifts, const BoundedCountSet& after)
{
    BoundedCountSet sums;
    sums.last = AddSlot(shifts, after.set, after.last, sums.set);
    return sums;
}

// The emblem's entries without boss lines, which no emblem group has, as
// one number in base 3 (open, attack, ignore-defense); -1 with a boss entry.
constexpr int kEmblemCodes = 3 * 3 * 3;

constexpr int EmblemCode(int itemPatternCode)
{
    int code = 0;
    for (int position = kLinesPerItem - 1; position >= 0; --position) {
        const int entry = itemPatternCode >> (2 * position) & 3;
        if (entry == static_cast<int>(PotentialLineKind::BossDamage))
            return -1;
        code = code * 3 + (entry == 0 ? 0 : entry - 1);
    }
    return code;
}

// What items left open (for Zero, the pair) and the emblem reach together,
// by EmblemCode: the sums that cost most to build, since an open item adds
// every group to each count of the rest.
constexpr std::array<BoundedCountSet, kEmblemCodes> OpenWithEmblemByCode(const SlotShifts& open, int openItems)
{
    std::array<BoundedCountSet, kEmblemCodes> table{};
    for (int code = 0; code < kItemPatternCodes; ++code) {
        const int emblem = EmblemCode(code);
        if (emblem < 0)
            continue;
        BoundedCountSet sums = Add(kEmblemShiftsByCode[code], kNothing);
        for (int i = 0; i < openItems; ++i)
            sums = Add(open, sums);
        table[emblem] = sums;
    }
    return table;
}

constexpr auto kOpenArmWithEmblem = OpenWithEmblemByCode(kArmShiftsByCode[0], 1);
constexpr auto kTwoOpenArmsWithEmblem = OpenWithEmblemByCode(kArmShiftsByCode[0], 2);
constexpr auto kOpenPairWithEmblem = OpenWithEmblemByCode(kArmPairShiftsByCode[0], 1);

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

namespace {

// Every search starts here: written out slot by slot, with each slot's
// shape a constant.
template <JobKind kJob, std::size_t... kSlots>
PatternSlots SlotsOfJob(const LayoutPattern& pattern, std::index_sequence<kSlots...>)
{
    PatternSlots s;
    ((s.slots[kSlots] = SlotOf(pattern, SlotShapeOf(kJob, static_cast<int>(kSlots)))), ...);
    s.slotCount = static_cast<int>(sizeof...(kSlots));
    return s;
}

} // namespace

PatternSlots SlotsOf(const LayoutPattern& pattern, JobKind job)
{
    if (IsZeroJob(job))
        return SlotsOfJob<JobKind::Zero>(pattern, std::make_index_sequence<SlotCountOf(JobKind::Zero)>{});
    return SlotsOfJob<JobKind::OtherJob>(pattern, std::make_index_sequence<SlotCountOf(JobKind::OtherJob)>{});
}

PatternClasses BuildPatternClasses(const PatternSlots& slots, JobKind job)
{
    PatternClasses classes;
    static_cast<PatternSlots&>(classes) = slots;
    const bool zero = IsZeroJob(job);
    const int e = classes.slotCount - 1;
    const int emblem = EmblemCode(classes.slots[e].code);
    if (emblem < 0)
        return classes; // no emblem group matches: nothing is reachable
    // Each slot's sum with the slots after it, from the emblem backwards;
    // where items are left open, from the tables.
    const auto put = [&](int j, const BoundedCountSet& sums) {
        classes.reachable[j] = sums.set;
        return sums.last;
    };
    const auto add = [&](int j, int last) {
        return AddSlot(ShiftsOf(classes.slots[j]), classes.reachable[j + 1], last, classes.reachable[j]);
    };
    const auto open = [&](int j) { return IsOpen(classes.slots[j]); };
    int last = put(e + 1, kNothing);
    last = add(e, last);
    if (zero) {
        if (open(0))
            put(0, kOpenPairWithEmblem[emblem]);
        else
            add(0, last);
        return classes;
    }
    // Weapon (0) and secondary (1); their groups are the same, so where the
    // weapon is left open its sum with the emblem is the secondary's.
    const bool weaponOpen = open(0);
    const bool secondaryOpen = open(1);
    if (secondaryOpen)
        last = put(1, kOpenArmWithEmblem[emblem]);
    else
        last = add(1, last);
    if (weaponOpen && secondaryOpen) {
        put(0, kTwoOpenArmsWithEmblem[emblem]);
    } else if (weaponOpen) {
        const BoundedCountSet& openWeapon = kOpenArmWithEmblem[emblem];
        AddSlot(ShiftsOf(classes.slots[1]), openWeapon.set, openWeapon.last, classes.reachable[0]);
    } else {
        add(0, last);
    }
    return classes;
}

namespace {

// By one arm's counts, first line's kind (0-2) and trailing boss and
// ignore-defense lines: bit g set when arm group g has them.
using ArmGroupsByCounts = std::array<std::array<std::array<std::uint32_t, 3>, 3>, 3>;
constexpr ArmGroupsByCounts kArmGroupsByCounts = [] {
    ArmGroupsByCounts table{};
    for (int g = 0; g < kArmGroups.count; ++g) {
        const LineGroup& group = kArmGroups.groups[g];
        table[static_cast<int>(group.kinds[0]) - 1][group.counts.trailingBoss][group.counts.trailingIgnore] |=
            std::uint32_t{1} << g;
    }
    return table;
}();

// The arm groups that, put on one item (or two, `pair`), add up to `c`.
std::uint32_t ArmGroupsAddingUpTo(LineCounts c, bool pair)
{
    if (pair) {
        if (((c.firstBoss | c.firstIgnore | c.trailingBoss | c.trailingIgnore) & 1) != 0)
            return 0;
        c = {c.firstBoss >> 1, c.firstIgnore >> 1, c.trailingBoss >> 1, c.trailingIgnore >> 1};
    }
    if (c.AnyNegative() || c.firstBoss + c.firstIgnore > 1 || c.trailingBoss + c.trailingIgnore > kLinesPerItem - 1)
        return 0;
    const int kind = c.firstBoss != 0 ? 0 : c.firstIgnore != 0 ? 2 : 1;
    return kArmGroupsByCounts[kind][c.trailingBoss][c.trailingIgnore];
}

} // namespace

PotentialLayout LastMatchingLayout(const PatternClasses& classes, const LineCounts& counts)
{
    // The walk's order is the order of the slots' groups, the first slot most
    // significant: take each slot's greatest group that leaves counts the
    // later slots still reach.
    PotentialLayout layout{};
    LineCounts left = counts;
    const auto put = [&layout](const PatternSlot& slot, int g) {
        for (int i = 0; i < slot.shape.itemCount; ++i)
            PutGroup(layout, slot.shape.items[i], slot.groups->groups[g]);
    };
    const int arm = classes.slotCount - 2; // the last slot before the emblem
    for (int j = 0; j < arm; ++j) {
        const PatternSlot& slot = classes.slots[j];
        for (std::uint32_t m = slot.matching; m != 0;) {
            const int g = std::bit_width(m) - 1;
            m &= ~(std::uint32_t{1} << g);
            const LineCounts rest = left - slot.groups->groups[g].counts.Times(slot.shape.itemCount);
            if (!Holds(classes.reachable[j + 1], rest))
                continue;
            put(slot, g);
            left = rest;
            break;
        }
    }
    // The last two slots at once: each emblem group leaves the arm slot
    // counts that only a few groups have. The greatest arm group wins, and
    // with it the greatest emblem group.
    const PatternSlot& armSlot = classes.slots[arm];
    const PatternSlot& emblemSlot = classes.slots[arm + 1];
    int bestArm = -1;
    int bestEmblem = -1;
    for (std::uint32_t m = emblemSlot.matching; m != 0;) {
        const int g = std::bit_width(m) - 1;
        m &= ~(std::uint32_t{1} << g);
        const std::uint32_t arms =
            armSlot.matching & ArmGroupsAddingUpTo(left - kEmblemGroups.groups[g].counts, armSlot.shape.itemCount == 2);
        const int greatest = static_cast<int>(std::bit_width(arms)) - 1; // -1 when none
        if (greatest > bestArm) {
            bestArm = greatest;
            bestEmblem = g;
        }
    }
    put(armSlot, bestArm);
    put(emblemSlot, bestEmblem);
    return layout;
}

} // namespace tarvel::detail
