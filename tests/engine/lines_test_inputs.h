#pragma once
// Inputs the tests of the restricted search, the re-roll options and the
// defense sweep share: the window's defaults, typed stats, magnitudes that tie
// layouts of different line counts, and values outside the accepted ranges
// that give NaN and infinite scores and gains.

#include "layout_pattern.h"
#include "layout_search.h"
#include "potential_layout.h"

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace tarvel::testing_inputs {

struct NamedInputs {
    const char* name;
    CalculationInputs inputs;
    LineValues values;
};

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline const NamedInputs kNamedInputs[] = {
    {"Defaults", {0, 0, 66.67, 300, JobKind::OtherJob}, {40, 30, 40}},
    {"DefaultsZero", {0, 0, 66.67, 300, JobKind::Zero}, {40, 30, 40}},
    {"TypedStats", {200, 50, 85, 250, JobKind::OtherJob}, {40, 30, 40}},
    {"TypedStatsZero", {200, 50, 85, 250, JobKind::Zero}, {35, 20, 35}},
    {"HighDefense", {300, 60, 90, 1000, JobKind::OtherJob}, {30, 20, 35}},
    // Equal boss magnitudes and 30 % ignore-defense lines tie many counts.
    {"EqualMagnitudes", {100, 20, 50, 200, JobKind::OtherJob}, {30, 30, 30}},
    {"EqualMagnitudesZero", {100, 20, 50, 200, JobKind::Zero}, {30, 30, 30}},
    {"NoDefense", {0, 0, 0, 0, JobKind::OtherJob}, {40, 30, 40}},
    // The stats alone score 0: every gain over them is infinite.
    {"BaselineZero", {0, 0, 0, 100, JobKind::OtherJob}, {40, 30, 40}},
    {"NaNIgnoreDefense", {0, 0, kNaN, 300, JobKind::OtherJob}, {40, 30, 40}},
    {"NaNIgnoreDefenseZero", {0, 0, kNaN, 300, JobKind::Zero}, {40, 30, 40}},
    {"SomeLayoutsScoreNaN", {0, -127, kInf, 300, JobKind::OtherJob}, {40, 30, 40}},
    {"NegativeRawScores", {-240, -127, 50, 300, JobKind::OtherJob}, {40, 30, 40}},
};

// The ranges the calculator accepts, where a line never lowers a score.
inline bool WithinRanges(const CalculationInputs& in)
{
    return in.nBossDamage >= 0 && in.nBossDamage <= 2000 && in.nAttackPercent >= 0 && in.nAttackPercent <= 1000 &&
           in.dIgnoreDefense >= 0.0 && in.dIgnoreDefense <= 100.0 && in.nMonsterDefense >= 0 &&
           in.nMonsterDefense <= 1000;
}

// Each entry open with probability `openShare`, otherwise any kind, 기타 and
// the emblem's boss lines included, so that some patterns match nothing.
inline LayoutPattern RandomPattern(std::mt19937_64& rng, double openShare)
{
    std::bernoulli_distribution open(openShare);
    std::uniform_int_distribution<int> kind(0, 3);
    LayoutPattern pattern{};
    for (auto& entry : pattern) {
        if (!open(rng))
            entry = static_cast<PotentialLineKind>(kind(rng));
    }
    return pattern;
}

inline std::vector<PotentialLayout> LegalLayouts(JobKind job)
{
    std::vector<PotentialLayout> layouts;
    ForEachLegalLayout(job, [&](const PotentialLayout& layout) { layouts.push_back(layout); });
    return layouts;
}

} // namespace tarvel::testing_inputs
