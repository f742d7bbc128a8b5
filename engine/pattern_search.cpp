#include "pattern_search.h"

#include "factor_tables.h"
#include "layout_classes.h"
#include "line_groups.h"
#include "score_rank.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>

namespace tarvel {

namespace {

bool IsAnyLayout(const LayoutPattern& pattern)
{
    for (const auto& entry : pattern) {
        if (entry)
            return false;
    }
    return true;
}

bool GroupMatches(const LayoutPattern& pattern, ItemKind item, const detail::LineGroup& group)
{
    for (int position = 0; position < kLinesPerItem; ++position) {
        const auto& entry = pattern[LayoutIndex(item, position)];
        if (entry && *entry != group.kinds[position])
            return false;
    }
    return true;
}

// Where a group's lines move a layout's figures in the factor tables: the
// indices of a layout are the sums of its items' groups' indices.
detail::LineCountIndices IndicesOfGroup(const detail::LineGroup& group)
{
    detail::LineCountIndices c;
    for (int position = 0; position < kLinesPerItem; ++position) {
        const std::uint8_t line = position == 0 ? detail::LineCountIndex(1, 0) : detail::LineCountIndex(0, 1);
        switch (group.kinds[position]) {
        case PotentialLineKind::BossDamage:
            c.boss += line;
            break;
        case PotentialLineKind::AttackPercent:
            c.attack += line;
            break;
        case PotentialLineKind::IgnoreDefense:
            c.ignoreDefense += line;
            break;
        case PotentialLineKind::OtherLine:
            break;
        }
    }
    return c;
}

detail::LineCountIndices operator+(const detail::LineCountIndices& a, const detail::LineCountIndices& b)
{
    return {static_cast<std::uint8_t>(a.ignoreDefense + b.ignoreDefense), static_cast<std::uint8_t>(a.boss + b.boss),
            static_cast<std::uint8_t>(a.attack + b.attack)};
}

// A group that matches the pattern's entries on its item.
struct MatchingGroup {
    const detail::LineGroup* group = nullptr;
    detail::LineCountIndices indices;
};

// The item's matching groups, in visiting order.
struct MatchingGroups {
    std::array<MatchingGroup, detail::kMaxGroupCount> groups{};
    int count = 0;

    std::span<const MatchingGroup> All() const { return {groups.data(), static_cast<std::size_t>(count)}; }
};

MatchingGroups MatchingGroupsOf(const LayoutPattern& pattern, ItemKind item)
{
    MatchingGroups matching;
    const detail::LineGroupTable& table = detail::GroupsOf(item);
    for (int g = 0; g < table.count; ++g) {
        if (GroupMatches(pattern, item, table.groups[g]))
            matching.groups[matching.count++] = {&table.groups[g], IndicesOfGroup(table.groups[g])};
    }
    return matching;
}

} // namespace

// A legal layout is a legal group on each item, and the walk visits them in
// the order of (weapon group, secondary group, emblem group), so the loops
// below visit the matching layouts in the walk's order. Each is scored from
// the factor tables, as FindBestLayout scores its classes; a layout whose score
// ranks at least as high as the best so far takes over, so ties go to the
// layout visited last.
std::optional<CalculationResult> FindBestMatchingLayout(const CalculationInputs& inputs, const LineValues& values,
                                                        const LayoutPattern& pattern)
{
    if (IsAnyLayout(pattern))
        return FindBestLayout(inputs, values);
    const MatchingGroups weapon = MatchingGroupsOf(pattern, ItemKind::Weapon);
    const MatchingGroups secondary = MatchingGroupsOf(pattern, ItemKind::Secondary);
    const MatchingGroups emblem = MatchingGroupsOf(pattern, ItemKind::Emblem);
    const bool zero = IsZeroJob(inputs.nJob);
    detail::FactorTables t;
    detail::FillFactorTables(inputs, values, t);

    // NaN ranks below every score, so the first matching layout takes over.
    double bestScore = std::numeric_limits<double>::quiet_NaN();
    const detail::LineGroup* best[kItemCount]{};
    detail::LineCountIndices bestIndices;
    for (const MatchingGroup& w : weapon.All()) {
        for (const MatchingGroup& s : secondary.All()) {
            if (zero && s.group->kinds != w.group->kinds)
                continue; // Zero's secondary copies the weapon
            const detail::LineCountIndices arms = w.indices + s.indices;
            for (const MatchingGroup& e : emblem.All()) {
                const detail::LineCountIndices c = arms + e.indices;
                const double score = detail::ScoreOfClass(t, c);
                if (Outranks(bestScore, score))
                    continue;
                bestScore = score;
                best[0] = w.group;
                best[1] = s.group;
                best[2] = e.group;
                bestIndices = c;
            }
        }
    }
    if (best[0] == nullptr)
        return std::nullopt; // no legal layout matches
    PotentialLayout layout{};
    for (int item = 0; item < kItemCount; ++item)
        detail::PutGroup(layout, static_cast<ItemKind>(item), *best[item]);
    return detail::ResultOfClass(t, bestIndices, layout, bestScore, ComputeBaselineScore(inputs));
}

} // namespace tarvel
