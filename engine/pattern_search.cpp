#include "pattern_search.h"

#include "factor_tables.h"
#include "layout_classes.h"
#include "line_groups.h"
#include "score_rank.h"

#include <array>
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

// The item's groups that match the pattern's entries, in visiting order.
struct MatchingGroups {
    std::array<const detail::LineGroup*, detail::kMaxGroupCount> groups{};
    int count = 0;

    std::span<const detail::LineGroup* const> All() const { return {groups.data(), static_cast<std::size_t>(count)}; }
};

MatchingGroups MatchingGroupsOf(const LayoutPattern& pattern, ItemKind item)
{
    MatchingGroups matching;
    const detail::LineGroupTable& table = detail::GroupsOf(item);
    for (int g = 0; g < table.count; ++g) {
        if (GroupMatches(pattern, item, table.groups[g]))
            matching.groups[matching.count++] = &table.groups[g];
    }
    return matching;
}

} // namespace

// A legal layout is a legal group on each item, and the walk visits them in
// the order of (weapon group, secondary group, emblem group), so the loops
// below visit the matching layouts in the walk's order. Each is scored from
// its line counts, as FindBestLayout scores its classes; a layout whose score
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
    for (const detail::LineGroup* w : weapon.All()) {
        for (const detail::LineGroup* s : secondary.All()) {
            if (zero && s->kinds != w->kinds)
                continue; // Zero's secondary copies the weapon
            const detail::LineCounts arms = w->counts + s->counts;
            for (const detail::LineGroup* e : emblem.All()) {
                const detail::LineCountIndices c = detail::IndicesOf(arms + e->counts);
                const double score = detail::ScoreOfClass(t, c);
                if (Outranks(bestScore, score))
                    continue;
                bestScore = score;
                best[0] = w;
                best[1] = s;
                best[2] = e;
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
