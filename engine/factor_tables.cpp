#include "factor_tables.h"

#include "stat_total.h"

#include <bit>

namespace tarvel::detail {

namespace {

// One entry of each integer table, as the layout's lines add up to it.
void FillBossEntry(const CalculationInputs& in, const LineValues& values, int first, int trailing, FactorTables& t)
{
    const std::int32_t boss = AddToTotal(AddToTotal(in.nBossDamage, LinesTotal(first, values.nBossFirstLine)),
                                         LinesTotal(trailing, values.nBossTrailingLine));
    const int i = LineCountIndex(first, trailing);
    t.bossTotal[i] = boss;
    t.bossFactor[i] = BossFactor(boss);
}

void FillAttackEntry(const CalculationInputs& in, int first, int trailing, FactorTables& t)
{
    const std::int32_t attack = AddToTotal(AddToTotal(in.nAttackPercent, LinesTotal(first, kAttackFirstLine)),
                                           LinesTotal(trailing, kAttackTrailingLine));
    const int i = LineCountIndex(first, trailing);
    t.attackTotal[i] = attack;
    t.attackFactor[i] = AttackFactor(attack);
}

// The ignore-defense after `first` first lines and no trailing line, for
// every first count up to `lastFirst`.
void FillFirstIgnoreDefense(const CalculationInputs& in, const LineValues& values, int lastFirst, FactorTables& t)
{
    t.ignoreDefense[LineCountIndex(0, 0)] = in.dIgnoreDefense;
    for (int first = 1; first <= lastFirst; ++first)
        t.ignoreDefense[LineCountIndex(first, 0)] =
            StackIgnoreDefense(t.ignoreDefense[LineCountIndex(first - 1, 0)], values.nIgnoreDefenseFirstLine);
}

void FillTrailingIgnoreDefense(int first, int trailing, FactorTables& t)
{
    t.ignoreDefense[LineCountIndex(first, trailing)] =
        StackIgnoreDefense(t.ignoreDefense[LineCountIndex(first, trailing - 1)], kIgnoreDefenseTrailingLine);
}

void FillDefenseFactor(int i, std::int32_t monsterDefense, FactorTables& t)
{
    t.defenseFactor[i] = DefenseFactor(t.ignoreDefense[i], monsterDefense);
}

} // namespace

void FillDefenseFreeTables(const CalculationInputs& in, const LineValues& values, FactorTables& t)
{
    // First lines are stacked before trailing ones. The chains of trailing
    // lines after 0-3 first lines do not depend on each other and advance
    // side by side, so that the processor overlaps their divisions.
    FillFirstIgnoreDefense(in, values, kMaxFirstLines, t);
    for (int trailing = 1; trailing <= kMaxTrailingLines; ++trailing)
        for (int first = 0; first <= kMaxFirstLines; ++first)
            FillTrailingIgnoreDefense(first, trailing, t);
    for (int first = 0; first <= kMaxFirstLines; ++first) {
        for (int trailing = 0; trailing <= kMaxTrailingLines; ++trailing) {
            FillBossEntry(in, values, first, trailing, t);
            FillAttackEntry(in, first, trailing, t);
        }
    }
}

void FillDefenseFactors(std::int32_t monsterDefense, FactorTables& t)
{
    for (int i = 0; i < kLineCountPairs; ++i)
        FillDefenseFactor(i, monsterDefense, t);
}

void FillNeededFactors(const CalculationInputs& in, const LineValues& values, const NeededEntries& needed,
                       FactorTables& t)
{
    // An ignore-defense entry needs the entries before it in its row, and
    // the row's first entry those of the rows before it.
    int lastTrailing[kMaxFirstLines + 1];
    int lastFirst = -1;
    for (int first = 0; first <= kMaxFirstLines; ++first) {
        lastTrailing[first] = std::bit_width(RowOf(needed.ignoreDefense, first)) - 1;
        if (lastTrailing[first] >= 0)
            lastFirst = first;
    }
    if (lastFirst >= 0)
        FillFirstIgnoreDefense(in, values, lastFirst, t);
    for (int trailing = 1; trailing <= kMaxTrailingLines; ++trailing)
        for (int first = 0; first <= lastFirst; ++first) {
            if (trailing <= lastTrailing[first])
                FillTrailingIgnoreDefense(first, trailing, t);
        }
    // The rest row by row, from a row's first needed entry to its last: two
    // divisions in one vector instruction cost less than skipping one.
    for (int first = 0; first <= kMaxFirstLines; ++first) {
        for (int trailing = 0; trailing <= lastTrailing[first]; ++trailing)
            FillDefenseFactor(LineCountIndex(first, trailing), in.nMonsterDefense, t);
        const EntrySet boss = RowOf(needed.boss, first);
        const int bossEnd = static_cast<int>(std::bit_width(boss));
        for (int trailing = std::countr_zero(boss); trailing < bossEnd; ++trailing)
            FillBossEntry(in, values, first, trailing, t);
        const EntrySet attack = RowOf(needed.attack, first);
        const int attackEnd = static_cast<int>(std::bit_width(attack));
        for (int trailing = std::countr_zero(attack); trailing < attackEnd; ++trailing)
            FillAttackEntry(in, first, trailing, t);
    }
}

} // namespace tarvel::detail
