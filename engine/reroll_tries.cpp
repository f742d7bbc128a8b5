#include "reroll_tries.h"

namespace tarvel {

double PowerBySquaring(double base, std::uint64_t exponent)
{
    double result = 1.0;
    for (double square = base; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = result * square;
        square = square * square;
    }
    return result;
}

std::optional<std::uint64_t> TriesToReach(double p, double level)
{
    const double miss = 1.0 - p;
    const auto reaches = [&](std::uint64_t n) { return 1.0 - PowerBySquaring(miss, n) >= level; };
    if (!(miss < 1.0))
        return std::nullopt;
    // Doubling finds a count that reaches the level; halving the gap then
    // finds the smallest, the chance of a hit growing with every re-roll.
    std::uint64_t high = 1;
    while (!reaches(high)) {
        if (high >> 62)
            return std::nullopt;
        high *= 2;
    }
    std::uint64_t low = high / 2; // does not reach, or 0
    while (high - low > 1) {
        const std::uint64_t middle = low + (high - low) / 2;
        (reaches(middle) ? high : low) = middle;
    }
    return high;
}

std::uint64_t PlanRandom::Next()
{
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

double PlanRandom::NextUnit()
{
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

} // namespace tarvel
