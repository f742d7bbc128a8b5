#include "damage_model.h"

namespace tarvel {

// One statement per IEEE operation; the order and grouping are binding.

double DefenseFactor(double ignoreDefense, std::int32_t monsterDefense)
{
    const double ignored = ignoreDefense / 100.0;
    const double remaining = 1.0 - ignored;
    const double defense = static_cast<double>(monsterDefense) / 100.0;
    const double remainingDefense = remaining * defense;
    return 1.0 - remainingDefense;
}

double BossFactor(std::int32_t bossDamage)
{
    double b = static_cast<double>(bossDamage) / 100.0;
    b = b + 1.0;
    return b * 10000000.0;
}

double AttackFactor(std::int32_t attackPercent)
{
    const double a = static_cast<double>(attackPercent) / 100.0;
    return a + 1.0;
}

double DamageScoreFromFactors(double defenseFactor, double bossFactor, double attackFactor)
{
    const double multiplier = bossFactor * attackFactor;
    const double score = defenseFactor * multiplier;
    // A remaining defense of 100 % or more deals no damage.
    return score < 0.0 ? 0.0 : score;
}

double ComputeDamageScore(std::int32_t bossDamage, std::int32_t attackPercent, double ignoreDefense,
                          std::int32_t monsterDefense)
{
    return DamageScoreFromFactors(DefenseFactor(ignoreDefense, monsterDefense), BossFactor(bossDamage),
                                  AttackFactor(attackPercent));
}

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

double ComputeDamageGain(double score, double baseline)
{
    double gain = score / baseline;
    gain = gain - 1.0;
    return gain * 100.0;
}

} // namespace tarvel
