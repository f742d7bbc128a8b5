#include "factor_tables.h"

#include "stat_total.h"

namespace tarvel::detail {

void FillDefenseFreeTables(const CalculationInputs& in, const LineValues& values, FactorTables& t)
{
    double afterFirstLines = in.dIgnoreDefense;
    for (int first = 0; first <= kMaxFirstLines; ++first) {
        double ignoreDefense = afterFirstLines;
        for (int trailing = 0; trailing <= kMaxTrailingLines; ++trailing) {
            t.ignoreDefense[LineCountIndex(first, trailing)] = ignoreDefense;
            ignoreDefense = StackIgnoreDefense(ignoreDefense, kIgnoreDefenseTrailingLine);
        }
        afterFirstLines = StackIgnoreDefense(afterFirstLines, values.nIgnoreDefenseFirstLine);
    }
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
