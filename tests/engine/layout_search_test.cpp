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
};

class LayoutSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(LayoutSearch, FindsTheLastOfTheBestLayouts)
{
    const SearchCase& c = GetParam();
    const CalculationResult r = FindBestLayout(c.inputs, c.values);
    EXPECT_EQ(FormatLayout(r.aBestLayout), c.layout);
    EXPECT_EQ(Bits(r.dDamageGain), Bits(c.gain));
    EXPECT_EQ(r.nBestBossDamage, c.boss);
    EXPECT_EQ(r.nBestAttackPercent, c.attack);
    EXPECT_EQ(Bits(r.dBestIgnoreDefense), Bits(c.ignoreDefense));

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
