#pragma once
// Legal layouts grouped by what their score depends on. Internal to the
// search: a layout's stats, and so its score, depend only on how many first
// and trailing lines of each kind it has, because integer totals do not care
// about order and ignore-defense first lines are always stacked before
// trailing ones. The table is built at compile time from the layout walk.

#include "line_groups.h"
#include "potential_layout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvel::detail {

inline constexpr int kMaxFirstLines = kItemCount;
inline constexpr int kMaxTrailingLines = kItemCount * (kLinesPerItem - 1);

// Tables by the number of first and trailing lines of one kind are flat
// arrays of this many entries.
inline constexpr int kLineCountPairs = (kMaxFirstLines + 1) * (kMaxTrailingLines + 1);

constexpr std::uint8_t LineCountIndex(int firstLines, int trailingLines)
{
    return static_cast<std::uint8_t>(firstLines * (kMaxTrailingLines + 1) + trailingLines);
}

struct LayoutClass {
    LineCounts counts{};
    int lastVisit = -1;             // visiting index of the class's last layout
    PotentialLayout lastLayout{};   // the lexicographically greatest member
};

inline constexpr std::size_t kClassSlots =
    std::size_t{kMaxFirstLines + 1} * (kMaxFirstLines + 1) * (kMaxTrailingLines + 1) * (kMaxTrailingLines + 1);

constexpr std::size_t SlotOf(const LineCounts& c)
{
    return ((static_cast<std::size_t>(c.firstBoss) * (kMaxFirstLines + 1) + c.firstIgnore) * (kMaxTrailingLines + 1) +
            c.trailingBoss) * (kMaxTrailingLines + 1) + c.trailingIgnore;
}

// Where a class's ignore-defense, boss and attack figures sit in tables
// indexed by LineCountIndex.
struct LineCountIndices {
    std::uint8_t ignoreDefense = 0;
    std::uint8_t boss = 0;
    std::uint8_t attack = 0;
};

constexpr LineCountIndices IndicesOf(const LineCounts& c)
{
    return {LineCountIndex(c.firstIgnore, c.trailingIgnore), LineCountIndex(c.firstBoss, c.trailingBoss),
            LineCountIndex(kMaxFirstLines - c.firstBoss - c.firstIgnore,
                           kMaxTrailingLines - c.trailingBoss - c.trailingIgnore)};
}

// Realised classes, ordered by their last visited layout, latest first, as
// two parallel arrays: the search's loop reads only the three bytes of
// `indices` a class, and the winner's layout once at the end.
struct LayoutClassTable {
    std::array<LineCountIndices, kClassSlots> indices{};
    std::array<PotentialLayout, kClassSlots> lastLayouts{};
    std::size_t count = 0;
};

constexpr LayoutClassTable BuildLayoutClassTable(JobKind job)
{
    std::array<LayoutClass, kClassSlots> bySlot{};
    int visit = 0;
    ForEachLegalLayout(job, [&](const PotentialLayout& layout) {
        const LayoutClass c{CountsOf(layout), visit++, layout};
        bySlot[SlotOf(c.counts)] = c; // later visits overwrite earlier ones
    });
    std::array<LayoutClass, kClassSlots> realised{};
    std::size_t count = 0;
    for (const LayoutClass& c : bySlot) {
        if (c.lastVisit >= 0)
            realised[count++] = c;
    }
    std::sort(realised.begin(), realised.begin() + static_cast<std::ptrdiff_t>(count),
              [](const LayoutClass& a, const LayoutClass& b) { return a.lastVisit > b.lastVisit; });
    LayoutClassTable table;
    for (std::size_t i = 0; i < count; ++i) {
        table.indices[i] = IndicesOf(realised[i].counts);
        table.lastLayouts[i] = realised[i].lastLayout;
    }
    table.count = count;
    return table;
}

inline constexpr LayoutClassTable kOtherJobClasses = BuildLayoutClassTable(JobKind::OtherJob);
inline constexpr LayoutClassTable kZeroClasses = BuildLayoutClassTable(JobKind::Zero);

inline const LayoutClassTable& LayoutClassesFor(JobKind job)
{
    return IsZeroJob(job) ? kZeroClasses : kOtherJobClasses;
}

} // namespace tarvel::detail
