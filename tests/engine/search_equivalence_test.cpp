// FindBestLayout takes shortcuts; the straightforward walk does not. Both
// must agree on every field, bit for bit, including which tied layout wins.
#include "layout_notation.h"
#include "layout_search.h"
#include "reference_walk.h"

#include "double_bits.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace tarvel {
namespace {

// The ASSERT macros return from this helper on the first mismatch, not from the test that called
// it, so the random loops below look at HasFatalFailure() to stop.
void ExpectSameResult(const CalculationInputs& in, const LineValues& v)
{
    const CalculationResult fast = FindBestLayout(in, v);
    const CalculationResult walk = reference::FindBestLayoutByWalk(in, v);
    // Built ahead of the checks so that a mismatch in whichever field carries the inputs needed to
    // repeat it. The job goes out as a number because random cases cast arbitrary integers to
    // JobKind.
    const auto where = testing::Message() << "inputs (" << in.nBossDamage << ", " << in.nAttackPercent << ", "
                                          << in.dIgnoreDefense << ", " << in.nMonsterDefense << ") job "
                                          << static_cast<int>(in.nJob) << " magnitudes " << v.nBossFirstLine << "/"
                                          << v.nBossTrailingLine << "/" << v.nIgnoreDefenseFirstLine;
    ASSERT_EQ(FormatLayout(fast.aBestLayout), FormatLayout(walk.aBestLayout)) << where;
    // Compared as bit patterns: with == a NaN gain would differ from itself, and -0.0 would pass
    // for 0.0.
    ASSERT_EQ(Bits(fast.dDamageGain), Bits(walk.dDamageGain)) << where;
    ASSERT_EQ(fast.nBestBossDamage, walk.nBestBossDamage) << where;
    ASSERT_EQ(fast.nBestAttackPercent, walk.nBestAttackPercent) << where;
    ASSERT_EQ(Bits(fast.dBestIgnoreDefense), Bits(walk.dBestIgnoreDefense)) << where;
}

// Ignore-defense as users type it (two decimals), as any double in range, and
// at the bounds.
double RandomIgnoreDefense(std::mt19937_64& rng)
{
    // Four kinds with equal chance. In the first, a draw of 6667 gives 66.67; the last makes the
    // exact bounds common, which the real distribution over [0, 100) would hardly hit.
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
    case 0:
        return static_cast<double>(std::uniform_int_distribution<int>(0, 10000)(rng)) / 100.0;
    case 1:
        return std::uniform_real_distribution<double>(0.0, 100.0)(rng);
    case 2:
        return static_cast<double>(std::uniform_int_distribution<int>(0, 100)(rng));
    default:
        return std::uniform_int_distribution<int>(0, 1)(rng) == 0 ? 0.0 : 100.0;
    }
}

CalculationInputs RandomInputs(std::mt19937_64& rng)
{
    CalculationInputs in;
    in.nBossDamage = std::uniform_int_distribution<std::int32_t>(0, 2000)(rng);
    in.nAttackPercent = std::uniform_int_distribution<std::int32_t>(0, 1000)(rng);
    in.dIgnoreDefense = RandomIgnoreDefense(rng);
    in.nMonsterDefense = std::uniform_int_distribution<std::int32_t>(0, 1000)(rng);
    in.nJob = std::uniform_int_distribution<int>(0, 1)(rng) == 1 ? JobKind::Zero : JobKind::OtherJob;
    return in;
}

template <std::size_t N>
std::int32_t Pick(std::mt19937_64& rng, const std::array<std::int32_t, N>& offered)
{
    // Both bounds of the distribution are inclusive, hence N - 1. The array must not be empty: N -
    // 1 would wrap to the largest size_t.
    return offered[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)];
}

TEST(SearchEquivalence, OfferedMagnitudesOnRandomInputs)
{
    std::mt19937_64 rng(20261216);
    for (int i = 0; i < 3000; ++i) {
        // A braced list evaluates its draws from left to right, unlike function arguments, so the
        // seed fixes which value gets which draw.
        const LineValues v{Pick(rng, std::array{40, 35, 30}), Pick(rng, std::array{30, 20}),
                           Pick(rng, std::array{40, 35})};
        ExpectSameResult(RandomInputs(rng), v);
        if (HasFatalFailure())
            return;
    }
}

// Magnitudes outside the offered lists produce ties between layouts with
// different line counts (a boss first line worth a boss trailing line, say).
TEST(SearchEquivalence, ArbitraryMagnitudesOnRandomInputs)
{
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<std::int32_t> magnitude(0, 60);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t shared = magnitude(rng);
        // Rounds 0, 3, 6 and so on, 334 of the 1000, give both boss lines the same magnitude, so
        // ties come up far more often than two separate draws from 61 values would make them.
        const bool equal = i % 3 == 0;
        const LineValues v{equal ? shared : magnitude(rng), equal ? shared : magnitude(rng), magnitude(rng)};
        ExpectSameResult(RandomInputs(rng), v);
        if (HasFatalFailure())
            return;
    }
}

TEST(SearchEquivalence, CornersOfTheRanges)
{
    // 2 * 2 * 2 * 3 * 2 = 48 cases. With no stop on failure, a mismatch in one corner still lets
    // the others run and report.
    for (const std::int32_t boss : {0, 2000})
        for (const std::int32_t attack : {0, 1000})
            for (const double ignore : {0.0, 100.0})
                for (const std::int32_t defense : {0, 100, 1000})
                    for (const JobKind job : {JobKind::OtherJob, JobKind::Zero})
                        ExpectSameResult({boss, attack, ignore, defense, job}, {30, 20, 35});
}

// Inputs no caller of the window or the CLI can pass, but the API can: NaN
// and infinite ignore-defense, totals beyond int32, odd magnitudes and jobs.
struct OutsideCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
    // but letters, digits and underscores, as GoogleTest requires.
    const char* name;
    CalculationInputs inputs;
    LineValues values;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// Fields in order: boss damage, attack percent, ignore-defense, monster defense, job; then boss
// first line, boss trailing line and ignore-defense first line. In the int32 cases a total such as
// INT32_MAX + 40 leaves the range, and both searches must treat it alike.
const OutsideCase kOutsideCases[] = {
    {"NaNIgnoreDefense", {0, 0, kNaN, 300, JobKind::OtherJob}, {40, 30, 40}},
    {"NegativeNaNIgnoreDefenseZero", {0, 0, -kNaN, 300, JobKind::Zero}, {40, 30, 40}},
    {"InfiniteIgnoreDefenseAgainstNoDefense", {0, 0, kInf, 0, JobKind::OtherJob}, {40, 30, 40}},
    {"MinusInfiniteIgnoreDefenseAgainstNoDefense", {0, 0, -kInf, 0, JobKind::Zero}, {40, 30, 40}},
    {"MinusInfiniteIgnoreDefense", {0, 0, -kInf, 300, JobKind::OtherJob}, {40, 30, 40}},
    {"FirstLineOf100OnInfiniteIgnoreDefense", {0, 0, kInf, 300, JobKind::OtherJob}, {40, 30, 100}},
    {"LastVisitedLayoutScoresNaN", {0, -127, kInf, 300, JobKind::OtherJob}, {40, 30, 40}},
    {"FirstAndLastVisitedLayoutsScoreNaN", {-240, -127, kInf, 300, JobKind::OtherJob}, {40, 30, 40}},
    {"IgnoreDefenseOverflowingToNaNOnSomeLayouts", {0, 0, 1e300, 0, JobKind::OtherJob}, {40, 30, 2000000000}},
    {"BossLinesWrapPastInt32Max", {kInt32Max, 0, 66.67, 300, JobKind::OtherJob}, {40, 30, 40}},
    {"BossTotalsWrapBelowInt32Min", {kInt32Min, 0, 66.67, 300, JobKind::OtherJob}, {-1, -1, 40}},
    {"AttackTotalsWrapPastInt32Max", {0, kInt32Max, 66.67, 300, JobKind::Zero}, {40, 30, 40}},
    {"MagnitudesOfInt32Max", {0, 0, 66.67, 300, JobKind::OtherJob}, {kInt32Max, kInt32Max, kInt32Max}},
    {"MagnitudesOfInt32Min", {kInt32Min, kInt32Min, 66.67, kInt32Min, JobKind::OtherJob},
     {kInt32Min, kInt32Min, kInt32Min}},
    {"NegativeDefense", {0, 0, 66.67, -300, static_cast<JobKind>(-1)}, {40, 30, 40}},
};

class SearchEquivalenceOutsideTheRanges : public testing::TestWithParam<OutsideCase> {};

TEST_P(SearchEquivalenceOutsideTheRanges, SameResultAsTheWalk)
{
    ExpectSameResult(GetParam().inputs, GetParam().values);
}

// The lambda replaces the default index, giving names such as
// Cases/SearchEquivalenceOutsideTheRanges.SameResultAsTheWalk/NaNIgnoreDefense.
INSTANTIATE_TEST_SUITE_P(Cases, SearchEquivalenceOutsideTheRanges, testing::ValuesIn(kOutsideCases),
                         [](const testing::TestParamInfo<OutsideCase>& info) { return std::string(info.param.name); });

// Any int32, any bit pattern of the ignore-defense, any job value.
TEST(SearchEquivalence, AnyBitsOnRandomInputs)
{
    std::mt19937_64 rng(14);
    std::uniform_int_distribution<std::int32_t> anyInt(kInt32Min, kInt32Max);
    for (int i = 0; i < 300; ++i) {
        // A random pattern has all exponent bits set, and so is NaN or infinite, about once in
        // 2048 draws; 300 rounds will mostly miss those, which the table above covers. Every third
        // round fixes the job at 1, a value anyInt would practically not draw.
        const CalculationInputs in{anyInt(rng), anyInt(rng), DoubleFromBits(rng()), anyInt(rng),
                                   static_cast<JobKind>(i % 3 == 0 ? 1 : anyInt(rng))};
        ExpectSameResult(in, {anyInt(rng), anyInt(rng), anyInt(rng)});
        if (HasFatalFailure())
            return;
    }
}

} // namespace
} // namespace tarvel
