#include "layout_search.h"

#include "layout_classes.h"
#include "stat_total.h"

#include <cmath>
#include <span>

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
        }
    }
    e.dScore = ComputeDamageScore(e.nBossDamage, e.nAttackPercent, e.dIgnoreDefense, inputs.nMonsterDefense);
    return e;
}

namespace {

// How scores rank: numbers by value, NaN below every number and level with
// every other NaN. A NaN never beats a number, and among NaN scores, as among
// equal ones, the layout visited last wins.
bool ScoresTie(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool Outranks(double score, double best) { return score > best || (std::isnan(best) && !std::isnan(score)); }

} // namespace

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

namespace {

using detail::kMaxFirstLines;
using detail::kMaxTrailingLines;
using detail::LayoutClass;

// Every quantity a layout's score is built from, tabulated by line counts.
// Each entry is computed with exactly the operations a from-scratch scoring
// would apply, so looking it up changes no bit.
struct FactorTables {
    // [IED first lines][IED trailing lines]; first lines are always stacked
    // before trailing lines, so these two counts fix the value.
    double ignoreDefense[kMaxFirstLines + 1][kMaxTrailingLines + 1];
    double defenseFactor[kMaxFirstLines + 1][kMaxTrailingLines + 1];
    // [boss first lines][boss trailing lines]
    std::int32_t bossTotal[kMaxFirstLines + 1][kMaxTrailingLines + 1];
    double bossFactor[kMaxFirstLines + 1][kMaxTrailingLines + 1];
    // [attack first lines][attack trailing lines]
    std::int32_t attackTotal[kMaxFirstLines + 1][kMaxTrailingLines + 1];
    double attackFactor[kMaxFirstLines + 1][kMaxTrailingLines + 1];
};

void FillFactorTables(const CalculationInputs& in, const LineValues& values, FactorTables& t)
{
    double afterFirstLines = in.dIgnoreDefense;
    for (int first = 0; first <= kMaxFirstLines; ++first) {
        double ignoreDefense = afterFirstLines;
        for (int trailing = 0; trailing <= kMaxTrailingLines; ++trailing) {
            t.ignoreDefense[first][trailing] = ignoreDefense;
            t.defenseFactor[first][trailing] = DefenseFactor(ignoreDefense, in.nMonsterDefense);
            ignoreDefense = StackIgnoreDefense(ignoreDefense, kIgnoreDefenseTrailingLine);
        }
        afterFirstLines = StackIgnoreDefense(afterFirstLines, values.nIgnoreDefenseFirstLine);
    }
    for (int first = 0; first <= kMaxFirstLines; ++first) {
        for (int trailing = 0; trailing <= kMaxTrailingLines; ++trailing) {
            const std::int32_t boss =
                AddToTotal(AddToTotal(in.nBossDamage, LinesTotal(first, values.nBossFirstLine)),
                           LinesTotal(trailing, values.nBossTrailingLine));
            const std::int32_t attack =
                AddToTotal(AddToTotal(in.nAttackPercent, LinesTotal(first, kAttackFirstLine)),
                           LinesTotal(trailing, kAttackTrailingLine));
            t.bossTotal[first][trailing] = boss;
            t.bossFactor[first][trailing] = BossFactor(boss);
            t.attackTotal[first][trailing] = attack;
            t.attackFactor[first][trailing] = AttackFactor(attack);
        }
    }
}

} // namespace

CalculationResult FindBestLayout(const CalculationInputs& inputs, const LineValues& values)
{
    FactorTables t;
    FillFactorTables(inputs, values, t);
    const auto scoreOf = [&t](const LayoutClass& c) {
        return DamageScoreFromFactors(t.defenseFactor[c.firstIgnore][c.trailingIgnore],
                                      t.bossFactor[c.firstBoss][c.trailingBoss],
                                      t.attackFactor[c.FirstAttack()][c.TrailingAttack()]);
    };

    // Classes are listed by their last visited layout, latest first, so the
    // first class to reach the best rank holds the layout visited last. The
    // first class is the best until one outranks it, so every result field
    // comes from a legal layout, whatever the scores.
    const std::span<const LayoutClass> classes = detail::LayoutClassesFor(inputs.nJob);
    const LayoutClass* best = &classes.front();
    double bestScore = scoreOf(*best);
    for (const LayoutClass& c : classes.subspan(1)) {
        const double score = scoreOf(c);
        if (Outranks(score, bestScore)) {
            bestScore = score;
            best = &c;
        }
    }

    CalculationResult r;
    r.aBestLayout = best->lastLayout;
    r.dDamageGain = ComputeDamageGain(bestScore, ComputeBaselineScore(inputs));
    r.nBestBossDamage = t.bossTotal[best->firstBoss][best->trailingBoss];
    r.nBestAttackPercent = t.attackTotal[best->FirstAttack()][best->TrailingAttack()];
    r.dBestIgnoreDefense = t.ignoreDefense[best->firstIgnore][best->trailingIgnore];
    return r;
}

} // namespace tarvel
