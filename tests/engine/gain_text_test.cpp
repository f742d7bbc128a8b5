// A gain as the texts beside the main window's own labels write it: plain to
// a million percent, above that in units of ten thousand, and the words the
// program uses for gains that are no number.

#include "comparison_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

using namespace tarvel;

struct GainTextCase {
    std::string name;
    double gain;
    std::string text;
};

void PrintTo(const GainTextCase& row, std::ostream* out) { *out << row.name; }

const GainTextCase kGainTexts[] = {
    {"Ordinary", 159.15296, "159.153%"},
    {"None", 0.0, "0.000%"},
    {"AMillionIsStillPlain", 1000000.0, "1000000.000%"},
    {"JustAboveAMillion", 1000000.0001, "100.0만%"},
    // The re-roll gain that 0/0/66.6667/300 with 222/222/222 gives.
    {"TensOfMillions", 63494682.819, "6349.5만%"},
    {"JustShortOfTheNextUnit", 99994999.0, "9999.5만%"},
    {"RoundsUpIntoTheNextUnit", 99995001.0, "1.0억%"},
    {"HundredMillions", 123456789012.0, "1234.6억%"},
    {"Trillions", 5.5e12, "5.5조%"},
    // 0/0/90/1000 at defense 1000: a baseline of a few units in the last place.
    {"NearlyZeroBaseline", 935680108373480448.0, "93.6경%"},
    {"BeyondTheLargestUnit", 2.1e20, "2.1해%"},
    {"Infinite", std::numeric_limits<double>::infinity(), "무한대"},
    {"Undefined", std::nan(""), "정의되지 않음"},
    {"UndefinedWithItsSignSet", -std::nan(""), "정의되지 않음"},
};

class GainTextTest : public testing::TestWithParam<GainTextCase> {};

TEST_P(GainTextTest, ReadsAsAPlayerCounts)
{
    EXPECT_EQ(FormatGainPercent(GetParam().gain), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Gains, GainTextTest, testing::ValuesIn(kGainTexts),
                         [](const auto& info) { return info.param.name; });

// The texts around a gain take it as FormatGainPercent writes it.
TEST(GainTextTest, EveryGainTextWritesItAlike)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::array<PotentialLineKind, kLinesPerItem> lines{PotentialLineKind::BossDamage,
                                                             PotentialLineKind::BossDamage,
                                                             PotentialLineKind::IgnoreDefense};
    const LineValues values{40, 30, 40};
    EXPECT_EQ(FormatCurrentGainText(std::nan("")), "지금 옵션의 대미지 상승률 : 정의되지 않음");
    EXPECT_EQ(FormatBestGainText(inf), "최적 배치의 대미지 상승률 : 무한대");
    EXPECT_EQ(FormatBestGainText(2077581.037), "최적 배치의 대미지 상승률 : 207.8만%");
    EXPECT_EQ(FormatBestOverCurrentText(109348728.332), "최적 배치가 지금보다 대미지가 1.1억% 높습니다");
    EXPECT_EQ(FormatRerollOptionText(lines, values, 1.5), "보공 40%, 보공 30%, 방무 30% (지금보다 +1.500%)");
    EXPECT_EQ(FormatRerollOptionText(lines, values, inf), "보공 40%, 보공 30%, 방무 30% (지금보다 +무한대)");
    EXPECT_EQ(FormatRerollOptionText(lines, values, std::nan("")),
              "보공 40%, 보공 30%, 방무 30% (지금보다 정의되지 않음)");
}

} // namespace
