#pragma once
// Internal to the searches: which line counts the layouts matching a pattern
// reach, and the last visited matching layout of given counts. A matching
// layout is a matching group per item (for Zero one group on both weapon and
// secondary), so the reachable counts are the sums of the items' group
// counts, built item by item from the emblem backwards; the last visited
// layout of some counts is then found greedily, the weapon's group first,
// the last arm slot's and the emblem's together.

#include "layout_classes.h"
#include "layout_pattern.h"
#include "line_groups.h"

#include <array>
#include <bit>
#include <cstdint>

namespace tarvel::detail {

// Sets of line counts: for each number of first boss and first ignore-defense
// lines (FirstCountsIndex), a bit mask over trailing boss and ignore-defense
// lines (TrailingCountsBit). Sums of counts are shifts: indices add up.
inline constexpr int kFirstCountsRadix = kMaxFirstLines + 1;
inline constexpr int kTrailingCountsRadix = kMaxTrailingLines + 1;
using CountSet = std::array<std::uint64_t, kFirstCountsRadix * kFirstCountsRadix>;

constexpr int FirstCountsIndex(int firstBoss, int firstIgnore) { return firstBoss * kFirstCountsRadix + firstIgnore; }
constexpr int TrailingCountsBit(int trailingBoss, int trailingIgnore)
{
    return trailingBoss * kTrailingCountsRadix + trailingIgnore;
}
static_assert(kTrailingCountsRadix * kTrailingCountsRadix <= 64);

// An item's three pattern entries as one number: 0 for an open entry or the
// kind's value, in base 4, the first line least significant.
inline constexpr int kItemPatternCodes = 4 * 4 * 4;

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

// What is chosen at once, a slot: one item, or for Zero the weapon and the
// secondary, which carry the same group. A job's slots come in item order,
// the emblem last; the walk's order is the order of their groups, the first
// slot most significant.
struct SlotShape {
    ItemKind items[2]{};
    int itemCount = 1; // the group is put on this many items; they add up
};

constexpr int SlotCountOf(JobKind job) { return IsZeroJob(job) ? 2 : 3; }

constexpr SlotShape SlotShapeOf(JobKind job, int j)
{
    if (j == SlotCountOf(job) - 1)
        return {{ItemKind::Emblem, ItemKind::Emblem}, 1};
    if (IsZeroJob(job))
        return {{ItemKind::Weapon, ItemKind::Secondary}, 2};
    const auto item = static_cast<ItemKind>(j);
    return {{item, item}, 1};
}

// A slot with the groups that match a pattern's entries.
struct PatternSlot {
    const LineGroupTable* groups = nullptr;
    std::uint32_t matching = 0; // bit g: group g matches the pattern's entries
    // The entries as an item pattern code; for two items, the entries fixed
    // on either (meaningful only when some group matches).
    int code = 0;
    SlotShape shape;
};

// Every group matches only where every entry is open.
inline bool IsOpen(const PatternSlot& slot) { return slot.matching == (std::uint32_t{1} << slot.groups->count) - 1; }

struct PatternSlots {
    std::array<PatternSlot, kItemCount> slots{};
    int slotCount = 0;
};

// The slots of a job's layouts with their matching groups.
PatternSlots SlotsOf(const LayoutPattern& pattern, JobKind job);

struct PatternClasses : PatternSlots {
    // reachable[j]: the counts the slots j and after reach together;
    // reachable[slotCount] holds only zero counts.
    std::array<CountSet, kItemCount + 1> reachable{};

    bool Empty() const;
    const CountSet& All() const { return reachable[0]; }
};

PatternClasses BuildPatternClasses(const PatternSlots& slots, JobKind job);
inline PatternClasses BuildPatternClasses(const LayoutPattern& pattern, JobKind job)
{
    return BuildPatternClasses(SlotsOf(pattern, job), job);
}

// The last visited matching layout with these counts, which must be reachable.
PotentialLayout LastMatchingLayout(const PatternClasses& classes, const LineCounts& counts);

// Trailing counts by TrailingCountsBit, the attack lines' included.
struct TrailingCounts {
    std::uint8_t boss = 0;
    std::uint8_t ignoreDefense = 0;
    std::uint8_t attack = 0;
};
inline constexpr std::array<TrailingCounts, 64> kTrailingCountsOfBit = [] {
    std::array<TrailingCounts, 64> table{};
    for (int boss = 0; boss < kTrailingCountsRadix; ++boss)
        for (int ignore = 0; ignore + boss < kTrailingCountsRadix; ++ignore)
            table[TrailingCountsBit(boss, ignore)] = {static_cast<std::uint8_t>(boss), static_cast<std::uint8_t>(ignore),
                                                      static_cast<std::uint8_t>(kMaxTrailingLines - boss - ignore)};
    return table;
}();

// Calls visit(LineCounts) for every reachable count, first counts ascending.
template <class Visitor>
void ForEachCounts(const CountSet& set, Visitor&& visit)
{
    for (int first = 0; first < static_cast<int>(set.size()); ++first) {
        for (std::uint64_t mask = set[first]; mask != 0; mask &= mask - 1) {
            const TrailingCounts& t = kTrailingCountsOfBit[static_cast<std::size_t>(std::countr_zero(mask))];
            visit(LineCounts{first / kFirstCountsRadix, first % kFirstCountsRadix, t.boss, t.ignoreDefense});
        }
    }
}

} // namespace tarvel::detail
