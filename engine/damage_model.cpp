/*
 * Combines the three factors into a score and adds single lines to an ignore-defense percentage.
 */
#include "damage_model.h"

namespace tarvel {

double ComputeDamageScore(std::int32_t bossDamage, std::int32_t attackPercent, double ignoreDefense,
                          std::int32_t monsterDefense)
{
    return DamageScoreFromFactors(DefenseFactor(ignoreDefense, monsterDefense), BossFactor(bossDamage),
                                  AttackFactor(attackPercent));
}

// Works on the share of defense still left: 50 with a line of 30 leaves 0.7 * 0.5 = 0.35, so about
// 65 is returned.
double StackIgnoreDefense(double ignoreDefense, std::int32_t magnitude)
{
    const double ignored = ignoreDefense / 100.0;
    const double lineShare = static_cast<double>(magnitude) / 100.0;
    const double kept = 1.0 - lineShare;
    const double remaining = 1.0 - ignored;
    const double stillRemaining = kept * remaining;
    const double newIgnored = 1.0 - stillRemaining;
    return newIgnored * 100.0;
}

} // namespace tarvel
