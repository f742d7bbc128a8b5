#pragma once
// How scores rank, for every search: numbers by value, NaN below every number
// and level with every other NaN. A NaN never beats a number, and among NaN
// scores, as among equal ones, the layout visited last wins.

#include <cmath>
#include <cstdint>
#include <cstring>

namespace tarvel {

inline bool ScoresTie(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
inline bool Outranks(double score, double best) { return score > best || (std::isnan(best) && !std::isnan(score)); }

// An integer that orders scores as Outranks does: a greater key outranks,
// equal keys tie (0 and -0 alike, every NaN the lowest), so that sorting needs
// only integer comparisons.
inline std::uint64_t ScoreRankKey(double score)
{
    if (std::isnan(score))
        return 0;
    if (score == 0.0)
        score = 0.0; // -0 ranks as 0
    std::uint64_t bits = 0;
    std::memcpy(&bits, &score, sizeof bits);
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

} // namespace tarvel
