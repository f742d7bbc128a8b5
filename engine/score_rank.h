#pragma once
// How scores rank, for every search: numbers by value, NaN below every number
// and level with every other NaN. A NaN never beats a number, and among NaN
// scores, as among equal ones, the layout visited last wins.

#include <cmath>

namespace tarvel {

inline bool ScoresTie(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
inline bool Outranks(double score, double best) { return score > best || (std::isnan(best) && !std::isnan(score)); }

} // namespace tarvel
