#pragma once
// The exhaustive layout search: every legal layout is scored and the best one
// wins, ties going to the layout visited last.

#include "damage_model.h"
#include "potential_layout.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tarvel {

// The character's stats without the nine lines. The caller checks the ranges
// it accepts: boss 0-2000, attack 0-1000, ignore-defense 0-100, monster
// defense 0-1000. Outside them the search still returns a legal layout:
// integer totals wrap around (stat_total.h), and NaN scores rank as
// FindBestLayout says.
struct CalculationInputs {
    std::int32_t nBossDamage = 0;
    std::int32_t nAttackPercent = 0;
    double dIgnoreDefense = 66.67;
    std::int32_t nMonsterDefense = 300;
    JobKind nJob = JobKind::OtherJob;
};

struct CalculationResult {
    PotentialLayout aBestLayout{};
    double dDamageGain = 0.0;
    std::int32_t nBestBossDamage = 0;
    std::int32_t nBestAttackPercent = 0;
    double dBestIgnoreDefense = 0.0;
};

// Lines are applied position by position: the first lines of weapon,
// secondary and emblem, then trailing line 1 of each, then trailing line 2.
// The order matters for the last bits of the ignore-defense.
inline constexpr std::array<int, kLayoutSize> kLineApplicationOrder{0, 3, 6, 1, 4, 7, 2, 5, 8};

// The stats and score of one layout, its lines applied one by one.
struct LayoutEvaluation {
    std::int32_t nBossDamage = 0;
    std::int32_t nAttackPercent = 0;
    double dIgnoreDefense = 0.0;
    double dScore = 0.0;
};

LayoutEvaluation EvaluateLayout(const CalculationInputs& inputs, const LineValues& values,
                                const PotentialLayout& layout);

// Score of the typed stats alone, before any line.
double ComputeBaselineScore(const CalculationInputs& inputs);

// Every legal layout whose score equals `score` exactly (a NaN matches every
// NaN), in visiting order; with the best score these are the tied layouts,
// the winner last.
std::vector<PotentialLayout> FindLayoutsScoring(const CalculationInputs& inputs, const LineValues& values,
                                                double score);

// The best legal layout for the job. Among layouts with exactly the best
// score the one visited last (the lexicographically greatest) wins, and every
// field equals what scoring each layout from scratch would give, bit for bit.
// A NaN score ranks below every number and ties with every other NaN: when
// every score is NaN the layout visited last wins, its gain NaN.
CalculationResult FindBestLayout(const CalculationInputs& inputs, const LineValues& values);

} // namespace tarvel
