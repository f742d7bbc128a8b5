/*
 * Pins the damage arithmetic to exact doubles: the score, the stacking of ignore-defense
 * percentages and the gain between two scores. Results are compared through Bits, so a change in
 * the order of floating-point operations that moves the last digit fails here. The score is also
 * rebuilt from its three separate factors, which ties the two routes to one result.
 */
#include "damage_model.h"

#include "double_bits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace tarvel {
namespace {

struct ScoreCase {
    const char* name;
    std::int32_t boss;
    std::int32_t attack;
    double ignoreDefense;
    std::int32_t defense;
    double expected;
};

class DamageScore : public testing::TestWithParam<ScoreCase> {};

TEST_P(DamageScore, MatchesToTheBit)
{
    const ScoreCase& c = GetParam();
    // Comparing the doubles themselves would let -0 pass for +0; their bits differ.
    EXPECT_EQ(Bits(ComputeDamageScore(c.boss, c.attack, c.ignoreDefense, c.defense)), Bits(c.expected));
}

// The values fit 10000000 times three factors. With 66.67 ignored, defense 300 leaves 1 - 3 *
// 0.3333 = 0.0001, hence about 1000. In AllStats 4 * 1.6 * 0.7 = 4.48 gives 44800000, off by one
// rounding step.
INSTANTIATE_TEST_SUITE_P(
    Scores, DamageScore,
    testing::Values(ScoreCase{"DialogDefaults", 0, 0, 66.67, 300, 1000.0000000021103},
                    ScoreCase{"NoDefense", 0, 0, 66.67, 0, 10000000.0},
                    ScoreCase{"FullyIgnoredDefense", 2000, 1000, 100, 1000, 2310000000.0},
                    ScoreCase{"DefenseFactorExactlyZero", 0, 0, 0, 100, 0.0},
                    ScoreCase{"NegativeProductClamped", 0, 0, 0, 300, 0.0},
                    ScoreCase{"AllStats", 300, 60, 90, 300, 44800000.00000001},
                    // +0 boss factor times -1 attack factor: -0 is not below 0 and stays.
                    ScoreCase{"NegativeZeroKept", -100, -200, 0, 0, -0.0}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

TEST(DamageScore, FactorsComposeToTheSameBits)
{
    // Ignoring 0 of defense 300 gives 1 - 3 = -2, so the clamp to zero has to work on the composed
    // route too.
    for (const double ignore : {0.0, 66.67, 93.14068600000002, 100.0})
        for (const std::int32_t boss : {0, 140, 2000})
            for (const std::int32_t attack : {0, 87, 1000})
                for (const std::int32_t defense : {0, 300, 1000})
                    EXPECT_EQ(Bits(DamageScoreFromFactors(DefenseFactor(ignore, defense), BossFactor(boss),
                                                          AttackFactor(attack))),
                              Bits(ComputeDamageScore(boss, attack, ignore, defense)));
}

struct StackCase {
    const char* name;
    double ignoreDefense;
    std::int32_t magnitude;
    double expected;
};

class StackIgnore : public testing::TestWithParam<StackCase> {};

TEST_P(StackIgnore, MatchesToTheBit)
{
    const StackCase& c = GetParam();
    EXPECT_EQ(Bits(StackIgnoreDefense(c.ignoreDefense, c.magnitude)), Bits(c.expected));
}

// Each line removes its share of what is still left: 100 - 33.33 * 0.6 = 80.002. The first four
// rows form a chain, each starting from the previous result with its rounding error included.
INSTANTIATE_TEST_SUITE_P(
    Stacks, StackIgnore,
    testing::Values(StackCase{"DefaultFirstLine", 66.67, 40, 80.00200000000001},
                    StackCase{"TrailingAfterFirst", 80.00200000000001, 30, 86.0014},
                    StackCase{"SecondTrailing", 86.0014, 30, 90.20098000000002},
                    StackCase{"ThirdTrailing", 90.20098000000002, 30, 93.14068600000002},
                    StackCase{"TrailingOnZeroKeepsRounding", 0, 30, 30.000000000000004},
                    StackCase{"FirstOnZero", 0, 40, 40.0},
                    StackCase{"FortyOnNinety", 90, 40, 94.0},
                    StackCase{"ThirtyFiveOnFifty", 50, 35, 67.5},
                    StackCase{"FullStaysFull", 100, 40, 100.0}),
    [](const testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

TEST(DamageGain, IsAnUnguardedRatio)
{
    // The gain is a percentage over the second score: (20776.81 - 1) * 100 is about 2077581.
    EXPECT_EQ(Bits(ComputeDamageGain(20776810.372800015, 1000.0000000021103)), Bits(2077581.0372756172));
    for (const double s : {1e-300, 1.0, 1000.0000000021103, 2310000000.0})
        EXPECT_EQ(Bits(ComputeDamageGain(s, s)), Bits(0.0)) << s;
    // A zero base score divides through to infinity instead of being caught.
    EXPECT_EQ(ComputeDamageGain(1.0, 0.0), std::numeric_limits<double>::infinity());
}

} // namespace
} // namespace tarvel
