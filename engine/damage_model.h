#pragma once
// The damage model. Every formula is a fixed sequence of single IEEE double
// operations: the search breaks ties by exact equality of scores, so the
// sequence decides which layout wins. Build with -ffp-contract=off.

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
// baseline gives +infinity.
double ComputeDamageGain(double score, double baseline);

// The parts of ComputeDamageScore, for callers that reuse them across many
// scores. DamageScoreFromFactors(DefenseFactor(i, d), BossFactor(b) , AttackFactor(a))
// is bit for bit ComputeDamageScore(b, a, i, d).
double DefenseFactor(double ignoreDefense, std::int32_t monsterDefense);
double BossFactor(std::int32_t bossDamage);
double AttackFactor(std::int32_t attackPercent);
double DamageScoreFromFactors(double defenseFactor, double bossFactor, double attackFactor);

} // namespace tarvel
