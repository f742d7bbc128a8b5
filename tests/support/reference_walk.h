#pragma once
// The straightforward search, kept as a yardstick for the real one: nine
// nested loops in visiting order, every layout scored from scratch, ties to
// the layout visited last. Tests compare FindBestLayout with it bit for bit
// and the benchmark times both.

#include "damage_model.h"
#include "layout_search.h"
#include "potential_layout.h"
#include "stat_total.h"

#include <cmath>
#include <limits>

namespace tarvel::reference {

inline bool IsLegalGroup(int a, int b, int c, bool emblem)
{
    const bool allBoss = a == 1 && b == 1 && c == 1;
    const bool allIgnore = a == 3 && b == 3 && c == 3;
    return !allIgnore && (emblem || !allBoss);
}

inline CalculationResult FindBestLayoutByWalk(const CalculationInputs& in, const LineValues& v)
{
    const double baseline = ComputeDamageScore(in.nBossDamage, in.nAttackPercent, in.dIgnoreDefense, in.nMonsterDefense);
    const bool zero = in.nJob == JobKind::Zero;
    // NaN until the first layout: a score takes over when it is at least the
    // best or the best is NaN, so NaN never beats a number and, when every
    // score is NaN, the layout visited last wins.
    double bestScore = std::numeric_limits<double>::quiet_NaN();
    CalculationResult best;
    int e[9];
    for (e[0] = 1; e[0] <= 3; ++e[0])
    for (e[1] = 1; e[1] <= 3; ++e[1])
    for (e[2] = 1; e[2] <= 3; ++e[2]) {
        if (!IsLegalGroup(e[0], e[1], e[2], false)) continue;
        for (e[3] = 1; e[3] <= 3; ++e[3])
        for (e[4] = 1; e[4] <= 3; ++e[4])
        for (e[5] = 1; e[5] <= 3; ++e[5]) {
            if (!IsLegalGroup(e[3], e[4], e[5], false)) continue;
            if (zero && (e[3] != e[0] || e[4] != e[1] || e[5] != e[2])) continue;
            for (e[6] = 2; e[6] <= 3; ++e[6])
            for (e[7] = 2; e[7] <= 3; ++e[7])
            for (e[8] = 2; e[8] <= 3; ++e[8]) {
                if (!IsLegalGroup(e[6], e[7], e[8], true)) continue;
                std::int32_t boss = in.nBossDamage;
                std::int32_t attack = in.nAttackPercent;
                double ignore = in.dIgnoreDefense;
                for (const int index : {0, 3, 6, 1, 4, 7, 2, 5, 8}) {
                    const bool first = index % 3 == 0;
                    switch (e[index]) {
                    case 1: boss = AddToTotal(boss, first ? v.nBossFirstLine : v.nBossTrailingLine); break;
                    case 2: attack = AddToTotal(attack, first ? 12 : 9); break;
                    case 3: ignore = StackIgnoreDefense(ignore, first ? v.nIgnoreDefenseFirstLine : 30); break;
                    }
                }
                const double score = ComputeDamageScore(boss, attack, ignore, in.nMonsterDefense);
                if (score >= bestScore || std::isnan(bestScore)) {
                    bestScore = score;
                    for (int i = 0; i < 9; ++i)
                        best.aBestLayout[i] = static_cast<PotentialLineKind>(e[i]);
                    best.dDamageGain = ComputeDamageGain(score, baseline);
                    best.nBestBossDamage = boss;
                    best.nBestAttackPercent = attack;
                    best.dBestIgnoreDefense = ignore;
                }
            }
        }
    }
    return best;
}

} // namespace tarvel::reference
