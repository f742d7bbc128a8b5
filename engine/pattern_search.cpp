#include "pattern_search.h"

#include "score_rank.h"

namespace tarvel {

// Every matching layout scored from scratch, in visiting order.
std::optional<CalculationResult> FindBestMatchingLayout(const CalculationInputs& inputs, const LineValues& values,
                                                        const LayoutPattern& pattern)
{
    std::optional<CalculationResult> best;
    double bestScore = 0.0;
    ForEachLegalLayout(inputs.nJob, [&](const PotentialLayout& layout) {
        if (!Matches(pattern, layout))
            return;
        const LayoutEvaluation e = EvaluateLayout(inputs, values, layout);
        if (best && !Outranks(e.dScore, bestScore) && !ScoresTie(e.dScore, bestScore))
            return;
        bestScore = e.dScore;
        best = CalculationResult{layout, 0.0, e.nBossDamage, e.nAttackPercent, e.dIgnoreDefense};
    });
    if (best)
        best->dDamageGain = ComputeDamageGain(bestScore, ComputeBaselineScore(inputs));
    return best;
}

} // namespace tarvel
