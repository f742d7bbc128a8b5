#include "factor_tables.h"

#include "stat_total.h"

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

// The ignore-defense after each count of first lines and no trailing line.
void FillFirstIgnoreDefense(const CalculationInputs& in, const LineValues& values, FactorTables& t)
{
    t.ignoreDefense[LineCountIndex(0, 0)] = in.dIgnoreDefense;
    for (int first = 1; first <= kMaxFirstLines; ++first)
        t.ignoreDefense[LineCountIndex(first, 0)] =
            StackIgnoreDefense(t.ignoreDefense[LineCountIndex(first - 1, 0)], values.nIgnoreDefenseFirstLine);
}

void FillTrailingIgnoreDefense(int first, int trailing, FactorTables& t)
{
    t.ignoreDefense[LineCountIndex(first, trailing)] =
        StackIgnoreDefense(t.ignoreDefense[LineCountIndex(first, trailing - 1)], kIgnoreDefenseTrailingLine);
}

} // namespace

void FillFactorTables(const CalculationInputs& in, const LineValues& values, FactorTables& t)
{
    // First lines are stacked before trailing ones. The chains of trailing
    // lines after 0-3 first lines do not depend on each other and advance
    // side by side, so that the processor overlaps their divisions.
    FillFirstIgnoreDefense(in, values, t);
    for (int trailing = 1; trailing <= kMaxTrailingLines; ++trailing)
        for (int first = 0; first <= kMaxFirstLines; ++first)
            FillTrailingIgnoreDefense(first, trailing, t);
    for (int i = 0; i < kLineCountPairs; ++i)
        t.defenseFactor[i] = DefenseFactor(t.ignoreDefense[i], in.nMonsterDefense);
    for (int first = 0; first <= kMaxFirstLines; ++first) {
        for (int trailing = 0; trailing <= kMaxTrailingLines; ++trailing) {
            FillBossEntry(in, values, first, trailing, t);
            FillAttackEntry(in, first, trailing, t);
        }
    }
}

} // namespace tarvel::detail
