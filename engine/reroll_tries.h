#pragma once
// How many re-rolls a chance takes, and draws of that number, computed with
// multiplications alone so that every platform gets the same bits: no libm
// logarithm or power, whose last bits differ between C libraries.

#include <cstdint>
#include <optional>

namespace tarvel {

// base^exponent by repeated squaring, the lowest bit of the exponent first.
double PowerBySquaring(double base, std::uint64_t exponent);

// The smallest n >= 1 with 1 - (1 - p)^n >= level, for 0 < p <= 1 and
// 0 <= level < 1: the re-rolls after which the chance of at least one hit
// reaches the level. Empty where 1 - p rounds to 1 and no n gets there.
std::optional<std::uint64_t> TriesToReach(double p, double level);

// The player's own generator (SplitMix64): the same sequence from the same
// seed everywhere, unlike <random>'s distributions.
class PlanRandom {
public:
    explicit PlanRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // A double in [0, 1) from the top 53 bits.
    double NextUnit();

private:
    std::uint64_t state_;
};

} // namespace tarvel
