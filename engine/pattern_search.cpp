#include "pattern_search.h"

#include "factor_tables.h"
#include "layout_classes.h"
#include "line_groups.h"
#include "score_rank.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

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

// An open entry stands for one of the three effects, a fixed one for its kind.
bool GroupMatches(const LayoutPattern& pattern, ItemKind item, const detail::LineGroup& group)
{
    for (int position = 0; position < kLinesPerItem; ++position) {
        const auto& entry = pattern[LayoutIndex(item, position)];
        if (entry ? *entry != group.kinds[position] : group.kinds[position] == PotentialLineKind::OtherLine)
            return false;
    }
    return true;
}

// Where a group's lines move a layout's figures in the factor tables: the
// indices of a layout are the sums of its items' groups' indices.
constexpr detail::LineCountIndices IndicesOfGroup(const detail::LineGroup& group)
{
    detail::LineCountIndices c;
    for (int position = 0; position < kLinesPerItem; ++position) {
        const std::uint8_t line = position == 0 ? detail::LineCountIndex(1, 0) : detail::LineCountIndex(0, 1);
        switch (group.kinds[position]) {
        case PotentialLineKind::OtherLine:
            break;
        case PotentialLineKind::BossDamage:
            c.boss += line;
            break;
        case PotentialLineKind::AttackPercent:
            c.attack += line;
            break;
        case PotentialLineKind::IgnoreDefense:
            c.ignoreDefense += line;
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

// Each group's indices, in the order of its table, worked out once when the
// program is built rather than at every search.
using GroupIndices = std::array<detail::LineCountIndices, detail::kMaxGroupCount>;

constexpr GroupIndices IndicesOfGroups(const detail::LineGroupTable& table)
{
    GroupIndices indices{};
    for (int g = 0; g < table.count; ++g)
        indices[g] = IndicesOfGroup(table.groups[g]);
    return indices;
}

constexpr GroupIndices kArmIndices = IndicesOfGroups(detail::kArmGroups);
constexpr GroupIndices kEmblemIndices = IndicesOfGroups(detail::kEmblemGroups);

MatchingGroups MatchingGroupsOf(const LayoutPattern& pattern, ItemKind item)
{
    MatchingGroups matching;
    const detail::LineGroupTable& table = detail::GroupsOf(item);
    const GroupIndices& indices = item == ItemKind::Emblem ? kEmblemIndices : kArmIndices;
    for (int g = 0; g < table.count; ++g) {
        if (GroupMatches(pattern, item, table.groups[g]))
            matching.groups[matching.count++] = {&table.groups[g], indices[g]};
    }
    return matching;
}

// A legal layout is a legal group on each item, and the walk visits them in
// the order of (weapon group, secondary group, emblem group), so this visits
// the matching layouts in the walk's order, each as its three groups. For
// Zero an entry fixed on one arm is fixed on the other, which copies it.
template <class Visitor>
void ForEachMatchingLayout(const LayoutPattern& typed, JobKind job, Visitor&& visit)
{
    const LayoutPattern pattern = IsZeroJob(job) ? MirroredForZero(typed) : typed;
    const MatchingGroups weapon = MatchingGroupsOf(pattern, ItemKind::Weapon);
    const MatchingGroups secondary = MatchingGroupsOf(pattern, ItemKind::Secondary);
    const MatchingGroups emblem = MatchingGroupsOf(pattern, ItemKind::Emblem);
    const bool zero = IsZeroJob(job);
    for (const MatchingGroup& w : weapon.All()) {
        for (const MatchingGroup& s : secondary.All()) {
            if (zero && s.group->kinds != w.group->kinds)
                continue; // Zero's secondary copies the weapon
            for (const MatchingGroup& e : emblem.All())
                visit(w, s, e);
        }
    }
}

PotentialLayout LayoutOf(const MatchingGroup& w, const MatchingGroup& s, const MatchingGroup& e)
{
    PotentialLayout layout{};
    detail::PutGroup(layout, ItemKind::Weapon, *w.group);
    detail::PutGroup(layout, ItemKind::Secondary, *s.group);
    detail::PutGroup(layout, ItemKind::Emblem, *e.group);
    return layout;
}

} // namespace

// Each matching layout is scored from the factor tables, as FindBestLayout
// scores its classes; a layout whose score ranks at least as high as the best
// so far takes over, so ties go to the layout visited last.
std::optional<CalculationResult> FindBestMatchingLayout(const CalculationInputs& inputs, const LineValues& values,
                                                        const LayoutPattern& pattern)
{
    if (IsAnyLayout(pattern))
        return FindBestLayout(inputs, values);
    detail::FactorTables t;
    detail::FillFactorTables(inputs, values, t);

    // NaN ranks below every score, so the first matching layout takes over.
    // The best is kept as its groups, which live in the static group tables;
    // its layout is written once, at the end.
    double bestScore = std::numeric_limits<double>::quiet_NaN();
    const detail::LineGroup* best[kItemCount]{};
    detail::LineCountIndices bestIndices;
    ForEachMatchingLayout(pattern, inputs.nJob, [&](const MatchingGroup& w, const MatchingGroup& s, const MatchingGroup& e) {
        const detail::LineCountIndices c = w.indices + s.indices + e.indices;
        const double score = detail::ScoreOfClass(t, c);
        if (Outranks(bestScore, score))
            return;
        bestScore = score;
        best[0] = w.group;
        best[1] = s.group;
        best[2] = e.group;
        bestIndices = c;
    });
    if (best[0] == nullptr)
        return std::nullopt; // no legal layout matches
    PotentialLayout layout{};
    for (int item = 0; item < kItemCount; ++item)
        detail::PutGroup(layout, static_cast<ItemKind>(item), *best[item]);
    return detail::ResultOfClass(t, bestIndices, layout, bestScore, ComputeBaselineScore(inputs));
}

std::vector<PotentialLayout> FindMatchingLayoutsScoring(const CalculationInputs& inputs, const LineValues& values,
                                                        const LayoutPattern& pattern, double score)
{
    std::vector<PotentialLayout> layouts;
    ForEachMatchingLayout(pattern, inputs.nJob, [&](const MatchingGroup& w, const MatchingGroup& s, const MatchingGroup& e) {
        const PotentialLayout layout = LayoutOf(w, s, e);
        if (ScoresTie(EvaluateLayout(inputs, values, layout).dScore, score))
            layouts.push_back(layout);
    });
    return layouts;
}

} // namespace tarvel
