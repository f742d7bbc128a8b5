#include "pattern_search.h"

#include "factor_tables.h"
#include "pattern_classes.h"
#include "score_rank.h"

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

} // namespace

// The reachable line counts are scored as FindBestLayout scores its classes.
// Their order is not the walk's, so a tie is settled by the counts' last
// visited matching layouts, found only then; without a tie only the winner's.
std::optional<CalculationResult> FindBestMatchingLayout(const CalculationInputs& inputs, const LineValues& values,
                                                        const LayoutPattern& pattern)
{
    if (IsAnyLayout(pattern))
        return FindBestLayout(inputs, values);
    const detail::PatternClasses classes = detail::BuildPatternClasses(pattern, inputs.nJob);
    if (classes.Empty())
        return std::nullopt;

    detail::FactorTables t;
    detail::FillFactorTables(inputs, values, t);
    bool any = false;
    detail::LineCounts best;
    double bestScore = 0.0;
    std::optional<PotentialLayout> bestLayout;
    detail::ForEachCounts(classes.All(), [&](const detail::LineCounts& counts) {
        const detail::LineCountIndices c = detail::IndicesOf(counts);
        const double score = DamageScoreFromFactors(t.defenseFactor[c.ignoreDefense], t.bossFactor[c.boss],
                                                    t.attackFactor[c.attack]);
        if (any && !Outranks(score, bestScore)) {
            if (!ScoresTie(score, bestScore))
                return;
            if (!bestLayout)
                bestLayout = detail::LastMatchingLayout(classes, best);
            const PotentialLayout layout = detail::LastMatchingLayout(classes, counts);
            if (layout < *bestLayout)
                return;
            bestLayout = layout;
        } else {
            bestLayout.reset();
        }
        any = true;
        best = counts;
        bestScore = score;
    });
    const PotentialLayout layout = bestLayout ? *bestLayout : detail::LastMatchingLayout(classes, best);
    return detail::ResultOfClass(t, detail::IndicesOf(best), layout, bestScore, ComputeBaselineScore(inputs));
}

} // namespace tarvel
