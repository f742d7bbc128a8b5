#pragma once
// Vocabulary of the engine: line kinds, items, layouts, magnitudes, legality
// and the order in which legal layouts are visited.

#include <array>
#include <cstdint>

namespace tarvel {

// The numeric values order the kinds; the search's tie-break follows from them.
// OtherLine ("기타") is a line that adds none of the three effects: a stat,
// critical rate and the like. The player's lines and a re-roll's results can
// hold it; the best layout never needs it, since it adds nothing.
enum class PotentialLineKind : std::int32_t {
    OtherLine = 0, // 기타: a line that adds none of the three effects
    BossDamage = 1,
    AttackPercent = 2,
    IgnoreDefense = 3,
};

enum class ItemKind : std::int32_t { Weapon = 0, Secondary = 1, Emblem = 2 };

// Only Zero switches the mirrored-secondary rule on; every other value counts
// as OtherJob.
enum class JobKind : std::int32_t { OtherJob = 0, Zero = 1 };

inline constexpr int kItemCount = 3;
inline constexpr int kLinesPerItem = 3;
inline constexpr int kLayoutSize = kItemCount * kLinesPerItem;

// Entry of item i at position p has index 3 * i + p; position 0 is the first
// line, positions 1 and 2 are the trailing lines.
using PotentialLayout = std::array<PotentialLineKind, kLayoutSize>;

constexpr int LayoutIndex(ItemKind item, int position)
{
    return kLinesPerItem * static_cast<int>(item) + position;
}

// The three magnitudes the user picks, in whole percent.
struct LineValues {
    std::int32_t nBossFirstLine = 40;
    std::int32_t nBossTrailingLine = 30;
    std::int32_t nIgnoreDefenseFirstLine = 40;
};

inline constexpr std::int32_t kAttackFirstLine = 12;
inline constexpr std::int32_t kAttackTrailingLine = 9;
inline constexpr std::int32_t kIgnoreDefenseTrailingLine = 30;

// Magnitude of one line; it depends on the kind and on first-or-trailing only.
constexpr std::int32_t LineMagnitude(PotentialLineKind kind, int position, const LineValues& values)
{
    const bool first = position == 0;
    switch (kind) {
    case PotentialLineKind::OtherLine:
        break;
    case PotentialLineKind::BossDamage:
        return first ? values.nBossFirstLine : values.nBossTrailingLine;
    case PotentialLineKind::AttackPercent:
        return first ? kAttackFirstLine : kAttackTrailingLine;
    case PotentialLineKind::IgnoreDefense:
        return first ? values.nIgnoreDefenseFirstLine : kIgnoreDefenseTrailingLine;
    }
    return 0;
}

constexpr bool IsZeroJob(JobKind job) { return job == JobKind::Zero; }

// Smallest of the three effects an entry may hold: the emblem never carries
// a boss line. OtherLine is allowed on every entry besides.
constexpr std::int32_t SmallestAllowedKind(int index)
{
    return index >= LayoutIndex(ItemKind::Emblem, 0) ? 2 : 1;
}

constexpr bool IsAllowedKind(int index, std::int32_t kind)
{
    return kind == static_cast<std::int32_t>(PotentialLineKind::OtherLine) ||
           (kind >= SmallestAllowedKind(index) && kind <= 3);
}

// Why a layout is not legal; Legal when it is.
enum class LayoutRule {
    Legal,
    KindOutOfRange,       // an entry that is not 0, 1, 2 or 3
    BossLineOnEmblem,     // the emblem may hold only 2 and 3
    AllBossDamage,        // group 111 on the weapon or the secondary
    AllIgnoreDefense,     // group 333 on any item
    ZeroSecondaryDiffers, // Zero: the secondary must copy the weapon
};

LayoutRule CheckLayout(const PotentialLayout& layout, JobKind job);
inline bool IsLegalLayout(const PotentialLayout& layout, JobKind job)
{
    return CheckLayout(layout, job) == LayoutRule::Legal;
}

// Visits every legal layout of the three effects (no OtherLine entry) for the
// job in ascending lexicographic order (entry 0 most significant): 4,375 for
// OtherJob, 175 for Zero. Illegal subtrees are pruned as soon as the entries
// they involve are set. An OtherLine never raises a score, so the searches
// walk these alone.
template <class Visitor>
constexpr void ForEachLegalLayout(JobKind job, Visitor&& visit);

} // namespace tarvel

#include "potential_layout_walk.h"
