#include "layout_notation.h"
#include "layout_search.h"

#include "double_bits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tarvel {
namespace {

// The layouts that reach the best score exactly, written out, in visiting order.
std::vector<std::string> TiedLayouts(const CalculationInputs& inputs, const LineValues& values, double bestScore)
{
    std::vector<std::string> ties;
    for (const PotentialLayout& layout : FindLayoutsScoring(inputs, values, bestScore))
        ties.push_back(FormatLayout(layout));
    return ties;
}

struct SearchCase {
    const char* name;
    CalculationInputs inputs;
    LineValues values;
    const char* layout;
    double gain;
    std::int32_t boss;
    std::int32_t attack;
    double ignoreDefense;
    std::vector<std::string> ties; // in visiting order; the winner is the last
    std::size_t tieCount;
};

constexpr LineValues kDefaults{40, 30, 40};
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::size_t kAllOtherJobLayouts = 4375;
constexpr std::size_t kAllZeroLayouts = 175;

const SearchCase kCases[] = {
    {"DialogDefaults", {0, 0, 66.67, 300, JobKind::OtherJob}, kDefaults, "131/131/332", 2077581.0372756172, 140, 9,
     93.14068600000002,
     {"113/113/323", "113/113/332", "113/131/323", "113/131/332", "131/113/323", "131/113/332", "131/131/323",
      "131/131/332"},
     8},
    {"DialogDefaultsZero", {0, 0, 66.67, 300, JobKind::Zero}, kDefaults, "131/131/332", 2077581.0372756172, 140, 9,
     93.14068600000002, {"113/113/323", "113/113/332", "131/131/323", "131/131/332"}, 4},
    {"WinnerNeedsPositionMajorStacking", {100, 0, 80, 300, JobKind::OtherJob}, kDefaults, "311/131/322",
     313.15340000000003, 230, 18, 94.96000000000001, {}, 12},
    {"AllStatsTyped", {300, 60, 90, 300, JobKind::OtherJob}, kDefaults, "311/121/322", 97.33508928571422, 430, 87,
     96.39999999999999, {"112/311/322", "121/311/322", "311/112/322", "311/121/322"}, 4},
    {"AllStatsTypedZero", {300, 60, 90, 300, JobKind::Zero}, kDefaults, "121/121/332", 97.00116071428565, 440, 87,
     95.8, {}, 4},
    {"SmallerMagnitudes", {0, 0, 66.67, 300, JobKind::OtherJob}, {35, 20, 35}, "131/131/233", 1787241.2715162293,
     110, 12, 91.99746700000001, {}, 4},
    {"ZeroBaselineGivesInfiniteGain", {0, 0, 0, 100, JobKind::OtherJob}, kDefaults, "131/131/332", kInf, 140, 9,
     79.42, {}, 0},
    {"NoDefenseMakesIgnoreUseless", {0, 0, 66.67, 0, JobKind::OtherJob}, kDefaults, "121/121/222",
     255.20000000000002, 140, 48, 66.67, {"112/112/222", "112/121/222", "121/112/222", "121/121/222"}, 4},
    {"FullIgnoreMakesIgnoreUseless", {0, 0, 100, 300, JobKind::OtherJob}, kDefaults, "121/121/222",
     255.20000000000002, 140, 48, 100, {"112/112/222", "112/121/222", "121/112/222", "121/121/222"}, 4},

    // Outside the accepted ranges the search still returns a legal layout. A
    // NaN score ranks below every number and ties with every other NaN.
    {"NaNIgnoreDefense", {0, 0, kNaN, 300, JobKind::OtherJob}, kDefaults, "332/332/332", kNaN, 0, 27, kNaN, {},
     kAllOtherJobLayouts},
    {"NaNIgnoreDefenseZero", {0, 0, kNaN, 300, JobKind::Zero}, kDefaults, "332/332/332", kNaN, 0, 27, kNaN, {},
     kAllZeroLayouts},
    {"InfiniteIgnoreDefenseAgainstNoDefense", {0, 0, kInf, 0, JobKind::OtherJob}, kDefaults, "332/332/332", kNaN, 0,
     27, kInf, {}, kAllOtherJobLayouts},
    {"InfiniteIgnoreDefenseAgainstNoDefenseZero", {0, 0, kInf, 0, JobKind::Zero}, kDefaults, "332/332/332", kNaN, 0,
     27, kInf, {}, kAllZeroLayouts},
    {"MinusInfiniteIgnoreDefenseAgainstNoDefense", {0, 0, -kInf, 0, JobKind::OtherJob}, kDefaults, "332/332/332",
     kNaN, 0, 27, -kInf, {}, kAllOtherJobLayouts},
    // Every score is 0, and so is the baseline: the gain is 0 / 0.
    {"MinusInfiniteIgnoreDefenseLeavesNoDamage", {0, 0, -kInf, 300, JobKind::OtherJob}, kDefaults, "332/332/332",
     kNaN, 0, 27, -kInf, {}, kAllOtherJobLayouts},
    // A first line of 100 % on an infinite ignore-defense is 0 times infinity:
    // every layout with such a line scores NaN, the 1,156 others infinity.
    {"FirstLineOf100OnInfiniteIgnoreDefense", {0, 0, kInf, 300, JobKind::OtherJob}, {40, 30, 100}, "233/233/233",
     kNaN, 0, 36, kInf, {}, 1156},
    // Attack total -100 makes the multiplier 0 and the score infinity times 0;
    // here that is the case of the layout visited last.
    {"LastVisitedLayoutScoresNaN", {0, -127, kInf, 300, JobKind::OtherJob}, kDefaults, "332/332/322", kInf, 0, -91,
     kInf, {}, 0},
    // Boss total -100 for the layout visited first, attack total -100 for the last.
    {"FirstAndLastVisitedLayoutsScoreNaN", {-240, -127, kInf, 300, JobKind::OtherJob}, kDefaults, "332/331/332", kNaN,
     -210, -109, kInf, {}, 0},
    // Two huge first lines carry the ignore-defense to infinity, and against no
    // defense infinity times 0 is NaN; layouts without them keep their numbers.
    {"IgnoreDefenseOverflowingToNaNOnSomeLayouts", {0, 0, 1e300, 0, JobKind::OtherJob}, {40, 30, 2000000000},
     "121/121/222", 255.20000000000002, 140, 48, 1e300,
     {"112/112/222", "112/121/222", "121/112/222", "121/121/222"}, 4},

    // Integer totals wrap around in two's complement, as if added one line at a time.
    {"BossLinesWrapPastInt32Max", {kInt32Max, 0, 66.67, 300, JobKind::OtherJob}, kDefaults, "332/322/322",
     1230681.9239974027, kInt32Max, 45, 94.960504, {}, 6},
    {"WinningBossTotalWrapsBelowInt32Min", {kInt32Min, 0, 66.67, 300, JobKind::OtherJob}, {-1, -1, 40},
     "332/321/322", kInf, kInt32Max, 36, 94.960504, {}, 20},
    {"WinningAttackTotalWrapsPastInt32Max", {0, kInt32Max, 66.67, 300, JobKind::OtherJob}, kDefaults, "332/332/332",
     -100, 0, -2147483622, 97.53064696, {}, kAllOtherJobLayouts},
    {"BossMagnitudesOfInt32Max", {0, 0, 66.67, 300, JobKind::OtherJob}, {kInt32Max, kInt32Max, 40}, "332/321/322",
     24790306771794.51, kInt32Max, 36, 94.960504, {}, 20},
};

class LayoutSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(LayoutSearch, FindsTheLastOfTheBestLayouts)
{
    const SearchCase& c = GetParam();
    const CalculationResult r = FindBestLayout(c.inputs, c.values);
    EXPECT_EQ(FormatLayout(r.aBestLayout), c.layout);
    EXPECT_TRUE(SameBitsOrBothNaN(r.dDamageGain, c.gain)) << r.dDamageGain;
    EXPECT_EQ(r.nBestBossDamage, c.boss);
    EXPECT_EQ(r.nBestAttackPercent, c.attack);
    EXPECT_TRUE(SameBitsOrBothNaN(r.dBestIgnoreDefense, c.ignoreDefense)) << r.dBestIgnoreDefense;

    const double bestScore = EvaluateLayout(c.inputs, c.values, r.aBestLayout).dScore;
    const std::vector<std::string> ties = TiedLayouts(c.inputs, c.values, bestScore);
    if (!c.ties.empty()) {
        EXPECT_EQ(ties, c.ties);
    }
    if (c.tieCount != 0) {
        EXPECT_EQ(ties.size(), c.tieCount);
    }
    ASSERT_FALSE(ties.empty());
    EXPECT_EQ(ties.back(), c.layout);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutSearch, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST(LayoutSearch, BaselineAndBestScoresOfTheDefaults)
{
    const CalculationInputs inputs{0, 0, 66.67, 300, JobKind::OtherJob};
    EXPECT_EQ(Bits(ComputeBaselineScore(inputs)), Bits(1000.0000000021103));
    EXPECT_EQ(Bits(EvaluateLayout(inputs, kDefaults, *ParseLayout("131/131/332")).dScore), Bits(20776810.372800015));
    EXPECT_EQ(Bits(EvaluateLayout({100, 0, 80, 300, JobKind::OtherJob}, kDefaults, *ParseLayout("311/131/322")).dScore),
              Bits(33052272.00000001));
    EXPECT_EQ(Bits(ComputeBaselineScore({100, 0, 80, 300, JobKind::OtherJob})), Bits(8000000.000000003));
}

TEST(LayoutSearch, StacksFirstLinesBeforeTrailingLines)
{
    // Entries 0 and 6 are first lines, entry 4 a trailing line: stacked 40, 40, 30.
    const LayoutEvaluation e =
        EvaluateLayout({100, 0, 80, 300, JobKind::OtherJob}, kDefaults, *ParseLayout("311/131/322"));
    const double expected = StackIgnoreDefense(StackIgnoreDefense(StackIgnoreDefense(80, 40), 40), 30);
    EXPECT_EQ(Bits(e.dIgnoreDefense), Bits(expected));
    EXPECT_EQ(Bits(e.dIgnoreDefense), Bits(94.96000000000001));
}

TEST(LayoutSearch, AnyJobValueButZeroSearchesLikeOtherJob)
{
    const CalculationInputs other{300, 60, 90, 300, JobKind::OtherJob};
    CalculationInputs odd = other;
    odd.nJob = static_cast<JobKind>(7);
    const CalculationResult a = FindBestLayout(other, kDefaults);
    const CalculationResult b = FindBestLayout(odd, kDefaults);
    EXPECT_EQ(a.aBestLayout, b.aBestLayout);
    EXPECT_EQ(Bits(a.dDamageGain), Bits(b.dDamageGain));
}

} // namespace
} // namespace tarvel
