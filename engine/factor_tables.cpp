#include "factor_tables.h"

#include "stat_total.h"

namespace tarvel::detail {

void FillDefenseFreeTables(const CalculationInputs& in, const LineValues& values, FactorTables& t)
{
    // First lines are stacked before trailing ones. The chains of trailing
    // lines after 0-3 first lines do not depend on each other and advance
    // side by side, so that the processor overlaps their divisions.
    t.ignoreDefense[LineCountIndex(0, 0)] = in.dIgnoreDefense;
    for (int first = 1; first <= kMaxFirstLines; ++first)
        t.ignoreDefense[LineCountIndex(first, 0)] =
            StackIgnoreDefense(t.ignoreDefense[LineCountIndex(first - 1, 0)], values.nIgnoreDefenseFirstLine);
    for (int trailing = 1; trailing <= kMaxTrailingLines; ++trailing)
        for (int first = 0; first <= kMaxFirstLines; ++first)
            t.ignoreDefense[LineCountIndex(first, trailing)] =
                StackIgnoreDefense(t.ignoreDefense[LineCountIndex(first, trailing - 1)], kIgnoreDefenseTrailingLine);
    for (int first = 0; first <= kMaxFirstLines; ++first) {
        for (int trailing = 0; trailing <= kMaxTrailingLines; ++trailing) {
            const int i = LineCountIndex(first, trailing);
            const std::int32_t boss =
                AddToTotal(AddToTotal(in.nBossDamage, LinesTotal(first, values.nBossFirstLine)),
                           LinesTotal(trailing, values.nBossTrailingLine));
            const std::int32_t attack =
                AddToTotal(AddToTotal(in.nAttackPercent, LinesTotal(first, kAttackFirstLine)),
                           LinesTotal(trailing, kAttackTrailingLine));
            t.bossTotal[i] = boss;
            t.bossFactor[i] = BossFactor(boss);
            t.attackTotal[i] = attack;
            t.attackFactor[i] = AttackFactor(attack);
        }
    }
}

void FillDefenseFactors(std::int32_t monsterDefense, FactorTables& t)
{
    for (int i = 0; i < kLineCountPairs; ++i)
        t.defenseFactor[i] = DefenseFactor(t.ignoreDefense[i], monsterDefense);
}

} // namespace tarvel::detail
