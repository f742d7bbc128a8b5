#pragma once
// Internal to the searches: every quantity a layout's score is built from,
// tabulated by line counts (LineCountIndex of a kind's first and trailing
// lines). Each entry is computed with exactly the operations a from-scratch
// scoring applies, so looking it up changes no bit.

#include "damage_model.h"
#include "layout_classes.h"
#include "layout_search.h"

#include <bit>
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

// Everything but the defense factors, which FillDefenseFactors adds.
void FillDefenseFreeTables(const CalculationInputs& inputs, const LineValues& values, FactorTables& tables);
void FillDefenseFactors(std::int32_t monsterDefense, FactorTables& tables);

inline void FillFactorTables(const CalculationInputs& inputs, const LineValues& values, FactorTables& tables)
{
    FillDefenseFreeTables(inputs, values, tables);
    FillDefenseFactors(inputs.nMonsterDefense, tables);
}

// Sets of table entries, by LineCountIndex: bit i stands for entry i.
using EntrySet = std::uint32_t;
static_assert(kLineCountPairs <= 32);

// What a caller that reads only some entries asks for: the ignore-defense
// figures (both tables), the boss figures and the attack figures.
struct NeededEntries {
    EntrySet ignoreDefense = 0;
    EntrySet boss = 0;
    EntrySet attack = 0;

    constexpr NeededEntries& operator|=(const NeededEntries& o)
    {
        ignoreDefense |= o.ignoreDefense;
        boss |= o.boss;
        attack |= o.attack;
        return *this;
    }

    constexpr int Count() const
    {
        return std::popcount(std::uint64_t{ignoreDefense} << 32 | boss) + std::popcount(attack);
    }

    // The entries a class reads.
    constexpr void Add(const LineCountIndices& c)
    {
        ignoreDefense |= EntrySet{1} << c.ignoreDefense;
        boss |= EntrySet{1} << c.boss;
        attack |= EntrySet{1} << c.attack;
    }
};

// FillFactorTables for the needed entries only, each bit for bit the same;
// the others stay unwritten. For callers that score a few dozen classes,
// which then skip most of the tables' divisions.
void FillNeededFactors(const CalculationInputs& inputs, const LineValues& values, const NeededEntries& needed,
                       FactorTables& tables);

// The needed entries, and perhaps more: filling entries one by one costs
// more than filling whole tables, whose loops the compiler vectorises,
// unless about half of them are left out.
inline void FillFactorsFor(const CalculationInputs& inputs, const LineValues& values, const NeededEntries& needed,
                           FactorTables& tables)
{
    constexpr int kFewEntries = 40;
    if (needed.Count() <= kFewEntries)
        FillNeededFactors(inputs, values, needed, tables);
    else
        FillFactorTables(inputs, values, tables);
}

// A layout's totals and score from its class, as EvaluateLayout gives them.
inline LayoutEvaluation EvaluateClass(const FactorTables& t, const LineCountIndices& c)
{
    return {t.bossTotal[c.boss], t.attackTotal[c.attack], t.ignoreDefense[c.ignoreDefense],
            DamageScoreFromFactors(t.defenseFactor[c.ignoreDefense], t.bossFactor[c.boss], t.attackFactor[c.attack])};
}

inline CalculationResult ResultOfClass(const FactorTables& t, const LineCountIndices& c, const PotentialLayout& layout,
                                       double score, double baselineScore)
{
    return {layout, ComputeDamageGain(score, baselineScore), t.bossTotal[c.boss], t.attackTotal[c.attack],
            t.ignoreDefense[c.ignoreDefense]};
}

} // namespace tarvel::detail
