#pragma once
// The damage model. Every formula is a fixed sequence of single IEEE double
// operations: the search breaks ties by exact equality of scores, so the
// sequence decides which layout wins. Build with -ffp-contract=off.
// One statement per IEEE operation; the order and grouping are binding.

#include <cmath>
#include <cstdint>

namespace tarvel {

// Score of a set of stats against a monster; never negative. No boss damage,
// no attack and a defense that is zero or fully ignored score exactly 1e7.
double ComputeDamageScore(std::int32_t bossDamage, std::int32_t attackPercent, double ignoreDefense,
                          std::int32_t monsterDefense);

// Effective ignore-defense after one more line of `magnitude` percent; lines
// stack multiplicatively and the value stays a percentage between lines.
double StackIgnoreDefense(double ignoreDefense, std::int32_t magnitude);

// Percentage increase of `score` over `baseline`; unguarded, so a zero
// baseline gives +infinity. Inline so that a caller's many gains overlap.
inline double ComputeDamageGain(double score, double baseline)
{
    double gain = score / baseline;
    gain = gain - 1.0;
    return gain * 100.0;
}

// The parts of ComputeDamageScore, for callers that reuse them across many
// scores: DamageScoreFromFactors(DefenseFactor(i, d), BossFactor(b),
// AttackFactor(a)) is bit for bit ComputeDamageScore(b, a, i, d). Inline so
// that a caller's loop can hoist what does not change.
inline double DefenseFactor(double ignoreDefense, std::int32_t monsterDefense)
{
    const double ignored = ignoreDefense / 100.0;
    const double remaining = 1.0 - ignored;
    const double defense = static_cast<double>(monsterDefense) / 100.0;
    const double remainingDefense = remaining * defense;
    return 1.0 - remainingDefense;
}

inline double BossFactor(std::int32_t bossDamage)
{
    double b = static_cast<double>(bossDamage) / 100.0;
    b = b + 1.0;
    return b * 10000000.0; // scaled before it meets the attack factor
}

inline double AttackFactor(std::int32_t attackPercent)
{
    const double a = static_cast<double>(attackPercent) / 100.0;
    return a + 1.0;
}

// DamageScoreFromFactors before a score below 0 is raised to 0.
inline double RawScoreFromFactors(double defenseFactor, double bossFactor, double attackFactor)
{
    const double multiplier = bossFactor * attackFactor;
    return defenseFactor * multiplier;
}

// A raw score raised to the score: below 0 it is 0.
inline double ScoreFromRaw(double score)
{
    // A remaining defense of 100 % or more deals no damage. A score of -0 is
    // not below 0 and stays -0. Written with std::isless because clang 14
    // (also behind emscripten) folds `score < 0.0 ? 0.0 : score` into a
    // maximum, which turns -0 into +0.
    return std::isless(score, 0.0) ? 0.0 : score;
}

inline double DamageScoreFromFactors(double defenseFactor, double bossFactor, double attackFactor)
{
    return ScoreFromRaw(RawScoreFromFactors(defenseFactor, bossFactor, attackFactor));
}

} // namespace tarvel
