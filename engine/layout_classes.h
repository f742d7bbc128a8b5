#pragma once
// Legal layouts grouped by what their score depends on. Internal to the
// search: a layout's stats, and so its score, depend only on how many first
// and trailing lines of each kind it has, because integer totals do not care
// about order and ignore-defense first lines are always stacked before
// trailing ones. The table is built at compile time from the layout walk.

#include "potential_layout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace tarvel::detail {

inline constexpr int kMaxFirstLines = kItemCount;
inline constexpr int kMaxTrailingLines = kItemCount * (kLinesPerItem - 1);

struct LayoutClass {
    int firstBoss = 0;
    int firstIgnore = 0;
    int trailingBoss = 0;
    int trailingIgnore = 0;
    int lastVisit = -1;             // visiting index of the class's last layout
    PotentialLayout lastLayout{};   // the lexicographically greatest member

    constexpr int FirstAttack() const { return kMaxFirstLines - firstBoss - firstIgnore; }
    constexpr int TrailingAttack() const { return kMaxTrailingLines - trailingBoss - trailingIgnore; }
};

inline constexpr std::size_t kClassSlots =
    std::size_t{kMaxFirstLines + 1} * (kMaxFirstLines + 1) * (kMaxTrailingLines + 1) * (kMaxTrailingLines + 1);

constexpr LayoutClass ClassOf(const PotentialLayout& layout)
{
    LayoutClass c;
    for (int index = 0; index < kLayoutSize; ++index) {
        const bool first = index % kLinesPerItem == 0;
        if (layout[index] == PotentialLineKind::BossDamage)
            ++(first ? c.firstBoss : c.trailingBoss);
        else if (layout[index] == PotentialLineKind::IgnoreDefense)
            ++(first ? c.firstIgnore : c.trailingIgnore);
    }
    return c;
}

constexpr std::size_t SlotOf(const LayoutClass& c)
{
    return ((static_cast<std::size_t>(c.firstBoss) * (kMaxFirstLines + 1) + c.firstIgnore) * (kMaxTrailingLines + 1) +
            c.trailingBoss) * (kMaxTrailingLines + 1) + c.trailingIgnore;
}

struct LayoutClassTable {
    std::array<LayoutClass, kClassSlots> classes{};
    std::size_t count = 0;
};

// Realised classes, ordered by their last visited layout, latest first.
constexpr LayoutClassTable BuildLayoutClassTable(JobKind job)
{
    LayoutClassTable bySlot;
    int visit = 0;
    ForEachLegalLayout(job, [&](const PotentialLayout& layout) {
        LayoutClass c = ClassOf(layout);
        c.lastVisit = visit++;
        c.lastLayout = layout;
        bySlot.classes[SlotOf(c)] = c; // later visits overwrite earlier ones
    });
    LayoutClassTable table;
    for (const LayoutClass& c : bySlot.classes) {
        if (c.lastVisit >= 0)
            table.classes[table.count++] = c;
    }
    std::sort(table.classes.begin(), table.classes.begin() + static_cast<std::ptrdiff_t>(table.count),
              [](const LayoutClass& a, const LayoutClass& b) { return a.lastVisit > b.lastVisit; });
    return table;
}

inline constexpr LayoutClassTable kOtherJobClasses = BuildLayoutClassTable(JobKind::OtherJob);
inline constexpr LayoutClassTable kZeroClasses = BuildLayoutClassTable(JobKind::Zero);

inline std::span<const LayoutClass> LayoutClassesFor(JobKind job)
{
    const LayoutClassTable& table = IsZeroJob(job) ? kZeroClasses : kOtherJobClasses;
    return {table.classes.data(), table.count};
}

} // namespace tarvel::detail
