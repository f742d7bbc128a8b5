#include "layout_search.h"

#include "factor_tables.h"
#include "layout_classes.h"
#include "score_rank.h"
#include "stat_total.h"

#include <cmath>
#include <cstddef>

namespace tarvel {

LayoutEvaluation EvaluateLayout(const CalculationInputs& inputs, const LineValues& values,
                                const PotentialLayout& layout)
{
    LayoutEvaluation e{inputs.nBossDamage, inputs.nAttackPercent, inputs.dIgnoreDefense, 0.0};
    for (const int index : kLineApplicationOrder) {
        const int position = index % kLinesPerItem;
        const PotentialLineKind kind = layout[index];
        const std::int32_t magnitude = LineMagnitude(kind, position, values);
        switch (kind) {
        case PotentialLineKind::BossDamage:
            e.nBossDamage = AddToTotal(e.nBossDamage, magnitude);
            break;
        case PotentialLineKind::AttackPercent:
            e.nAttackPercent = AddToTotal(e.nAttackPercent, magnitude);
            break;
        case PotentialLineKind::IgnoreDefense:
            e.dIgnoreDefense = StackIgnoreDefense(e.dIgnoreDefense, magnitude);
            break;
        case PotentialLineKind::OtherLine:
            break;
        }
    }
    e.dScore = ComputeDamageScore(e.nBossDamage, e.nAttackPercent, e.dIgnoreDefense, inputs.nMonsterDefense);
    return e;
}

double ComputeBaselineScore(const CalculationInputs& inputs)
{
    return ComputeDamageScore(inputs.nBossDamage, inputs.nAttackPercent, inputs.dIgnoreDefense,
                              inputs.nMonsterDefense);
}

std::vector<PotentialLayout> FindLayoutsScoring(const CalculationInputs& inputs, const LineValues& values,
                                                double score)
{
    std::vector<PotentialLayout> layouts;
    ForEachLegalLayout(inputs.nJob, [&](const PotentialLayout& layout) {
        if (ScoresTie(EvaluateLayout(inputs, values, layout).dScore, score))
            layouts.push_back(layout);
    });
    return layouts;
}

using detail::LineCountIndices;

CalculationResult FindBestLayout(const CalculationInputs& inputs, const LineValues& values)
{
    detail::FactorTables t;
    detail::FillFactorTables(inputs, values, t);
    const auto scoreOf = [&t](const LineCountIndices& c) { return detail::ScoreOfClass(t, c); };
    const auto rawScoreOf = [&t](const LineCountIndices& c) {
        return RawScoreFromFactors(t.defenseFactor[c.ignoreDefense], t.bossFactor[c.boss],
                                   t.attackFactor[c.attack]);
    };

    // Classes are listed by their last visited layout, latest first, so the
    // first class to reach the best rank holds the layout visited last. The
    // first class is the best until one outranks it, so every result field
    // comes from a legal layout, whatever the scores.
    const detail::LayoutClassTable& classes = detail::LayoutClassesFor(inputs.nJob);
    std::size_t best = 0;
    double bestScore = scoreOf(classes.indices[0]);
    // The best score is never below 0, so a raw score below 0 ranks against
    // it exactly as the 0 it is raised to: it beats only a NaN. The loop
    // compares raw scores and raises only a winner's.
    for (std::size_t i = 1; i < classes.count; ++i) {
        if (Outranks(rawScoreOf(classes.indices[i]), bestScore)) {
            bestScore = scoreOf(classes.indices[i]);
            best = i;
        }
    }

    return detail::ResultOfClass(t, classes.indices[best], classes.lastLayouts[best], bestScore,
                                 ComputeBaselineScore(inputs));
}

} // namespace tarvel
