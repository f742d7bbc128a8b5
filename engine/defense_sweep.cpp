#include "defense_sweep.h"

#include "factor_tables.h"
#include "layout_classes.h"
#include "pattern_classes.h"
#include "score_rank.h"

#include <algorithm>
#include <numeric>

namespace tarvel {

namespace {

using detail::LineCountIndices;

// The classes a sweep ranks, latest last visited layout first, as in
// FindBestLayout's table: the first class to reach the best rank holds the
// layout visited last.
struct OrderedClasses {
    std::vector<LineCountIndices> indices;
    std::vector<PotentialLayout> layouts;
};

OrderedClasses JobClasses(JobKind job)
{
    const detail::LayoutClassTable& table = detail::LayoutClassesFor(job);
    const auto count = static_cast<std::ptrdiff_t>(table.count);
    return {{table.indices.begin(), table.indices.begin() + count},
            {table.lastLayouts.begin(), table.lastLayouts.begin() + count}};
}

OrderedClasses MatchingClasses(const LayoutPattern& pattern, JobKind job)
{
    const detail::PatternClasses classes = detail::BuildPatternClasses(pattern, job);
    std::vector<std::pair<PotentialLayout, LineCountIndices>> found;
    detail::ForEachCounts(classes.All(), [&](const detail::LineCounts& counts) {
        found.emplace_back(detail::LastMatchingLayout(classes, counts), detail::IndicesOf(counts));
    });
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    OrderedClasses ordered;
    for (const auto& [layout, indices] : found) {
        ordered.layouts.push_back(layout);
        ordered.indices.push_back(indices);
    }
    return ordered;
}

// One search per defense, as FindBestLayout's, with everything that does not
// depend on the defense worked out once: the totals, the boss and attack
// factors and their product, and the ignore-defense's share of the defense
// left. Each score is still the same operations on the same values.
DefenseSweep Sweep(const CalculationInputs& inputs, const LineValues& values, const OrderedClasses& classes,
                   std::int32_t from, std::int32_t to, std::int32_t step)
{
    if (classes.indices.empty())
        return {}; // no legal layout matches: nothing to rank
    detail::FactorTables t;
    detail::FillDefenseFreeTables(inputs, values, t);
    double shareLeft[detail::kLineCountPairs];
    for (int i = 0; i < detail::kLineCountPairs; ++i)
        shareLeft[i] = DefenseShareLeft(t.ignoreDefense[i]);
    const std::size_t count = classes.indices.size();
    std::vector<std::uint8_t> defenseIndex(count);
    std::vector<double> multiplier(count);
    for (std::size_t i = 0; i < count; ++i) {
        const LineCountIndices& c = classes.indices[i];
        defenseIndex[i] = c.ignoreDefense;
        multiplier[i] = t.bossFactor[c.boss] * t.attackFactor[c.attack]; // as RawScoreFromFactors
    }
    const double baselineShareLeft = DefenseShareLeft(inputs.dIgnoreDefense);
    const double baselineMultiplier = BossFactor(inputs.nBossDamage) * AttackFactor(inputs.nAttackPercent);

    DefenseSweep sweep;
    sweep.points.reserve(static_cast<std::size_t>((to - from) / step + 1));
    for (std::int32_t defense = from;; defense += step) {
        for (int i = 0; i < detail::kLineCountPairs; ++i)
            t.defenseFactor[i] = DefenseFactorFromShare(shareLeft[i], defense);
        std::size_t best = 0;
        double bestScore = ScoreFromRaw(t.defenseFactor[defenseIndex[0]] * multiplier[0]);
        // Raw scores below 0 rank as the 0 they are raised to (FindBestLayout).
        for (std::size_t i = 1; i < count; ++i) {
            const double raw = t.defenseFactor[defenseIndex[i]] * multiplier[i];
            if (Outranks(raw, bestScore)) {
                bestScore = ScoreFromRaw(raw);
                best = i;
            }
        }
        const double baseline =
            ScoreFromRaw(DefenseFactorFromShare(baselineShareLeft, defense) * baselineMultiplier);
        const std::size_t index = sweep.points.size();
        sweep.points.push_back(
            {defense, detail::ResultOfClass(t, classes.indices[best], classes.layouts[best], bestScore, baseline)});
        const PotentialLayout& layout = classes.layouts[best];
        if (!sweep.intervals.empty() && sweep.intervals.back().layout == layout) {
            sweep.intervals.back().nTo = defense;
            sweep.intervals.back().lastPoint = index;
        } else {
            sweep.intervals.push_back({defense, defense, layout, index, index});
        }
        if (to - defense < step)
            break;
    }
    return sweep;
}

} // namespace

DefenseSweep SweepMonsterDefense(const CalculationInputs& inputs, const LineValues& values, std::int32_t from,
                                 std::int32_t to, std::int32_t step)
{
    return Sweep(inputs, values, JobClasses(inputs.nJob), from, to, step);
}

DefenseSweep SweepMonsterDefense(const CalculationInputs& inputs, const LineValues& values,
                                 const LayoutPattern& pattern, std::int32_t from, std::int32_t to,
                                 std::int32_t step)
{
    return Sweep(inputs, values, MatchingClasses(pattern, inputs.nJob), from, to, step);
}

} // namespace tarvel
