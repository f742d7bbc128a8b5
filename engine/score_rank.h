#pragma once
// How scores rank, for every search: numbers by value, NaN below every number
// and level with every other NaN. A NaN never beats a number, and among NaN
// scores, as among equal ones, the layout visited last wins.

#include <cmath>

namespace tarvel {

inline bool ScoresTie(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
inline bool Outranks(double score, double best) { return score > best || (std::isnan(best) && !std::isnan(score)); }

// A score (never below 0 but for -0, or NaN) as a number that ranks with
// plain comparisons: RankValue(a) > RankValue(b) exactly when a outranks b,
// and == exactly when they tie. NaN becomes -1, below every score, and -0
// becomes +0. For loops that compare one score with many.
inline double RankValue(double score) { return std::isnan(score) ? -1.0 : score + 0.0; }

} // namespace tarvel
