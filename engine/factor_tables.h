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
    constexpr NeededEntries& operator&=(const NeededEntries& o)
    {
        ignoreDefense &= o.ignoreDefense;
        boss &= o.boss;
        attack &= o.attack;
        return *this;
    }

    // The entries a class reads.
    constexpr void Add(const LineCountIndices& c)
    {
        ignoreDefense |= EntrySet{1} << c.ignoreDefense;
        boss |= EntrySet{1} << c.boss;
        attack |= EntrySet{1} << c.attack;
    }
};

// The entries of a set in one row (one count of first lines), as bits 0 to
// kMaxTrailingLines.
constexpr EntrySet RowOf(EntrySet entries, int first)
{
    return entries >> LineCountIndex(first, 0) & ((EntrySet{1} << (kMaxTrailingLines + 1)) - 1);
}

// FillFactorTables for the needed entries, each bit for bit the same. Each
// row (one count of first lines) is filled from its first needed entry to
// its last, the ignore-defense figures from the row's start, in loops the
// compiler vectorises as it does the full fill's. The others stay unwritten.
void FillNeededFactors(const CalculationInputs& inputs, const LineValues& values, const NeededEntries& needed,
                       FactorTables& tables);

// The needed entries, and perhaps more: where all but one row of the boss
// and attack tables are needed, the full fill, whose loops run over whole
// tables, does about the same divisions with fewer instructions.
inline void FillFactorsFor(const CalculationInputs& inputs, const LineValues& values, const NeededEntries& needed,
                           FactorTables& tables)
{
    int rows = 0;
    for (int first = 0; first <= kMaxFirstLines; ++first)
        rows += (RowOf(needed.boss, first) != 0) + (RowOf(needed.attack, first) != 0);
    if (rows >= 2 * (kMaxFirstLines + 1) - 1)
        FillFactorTables(inputs, values, tables);
    else
        FillNeededFactors(inputs, values, needed, tables);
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
