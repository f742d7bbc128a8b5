#pragma once
// Internal to the searches: every quantity a layout's score is built from,
// tabulated by line counts (LineCountIndex of a kind's first and trailing
// lines). Each entry is computed with exactly the operations a from-scratch
// scoring applies, so looking it up changes no bit.

#include "damage_model.h"
#include "layout_classes.h"
#include "layout_search.h"

#include <cstdint>

namespace tarvel::detail {

struct FactorTables {
    // By ignore-defense lines; first lines are always stacked before
    // trailing lines, so these two counts fix the value.
    double ignoreDefense[kLineCountPairs];
    double defenseFactor[kLineCountPairs];
    // By boss lines.
    std::int32_t bossTotal[kLineCountPairs];
    double bossFactor[kLineCountPairs];
    // By attack lines.
    std::int32_t attackTotal[kLineCountPairs];
    double attackFactor[kLineCountPairs];
};

void FillFactorTables(const CalculationInputs& inputs, const LineValues& values, FactorTables& tables);

// A layout's score from its class, as EvaluateLayout gives it.
inline double ScoreOfClass(const FactorTables& t, const LineCountIndices& c)
{
    return DamageScoreFromFactors(t.defenseFactor[c.ignoreDefense], t.bossFactor[c.boss], t.attackFactor[c.attack]);
}

inline CalculationResult ResultOfClass(const FactorTables& t, const LineCountIndices& c, const PotentialLayout& layout,
                                       double score, double baselineScore)
{
    return {layout, ComputeDamageGain(score, baselineScore), t.bossTotal[c.boss], t.attackTotal[c.attack],
            t.ignoreDefense[c.ignoreDefense]};
}

} // namespace tarvel::detail
