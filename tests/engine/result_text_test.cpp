/*
 * Pins the exact Korean texts shown for a search result and for single potential lines, and the
 * printf-style formatter beneath numbers of this kind. The result tests compare whole strings, so
 * wording, spacing and decimal places all count. The formatter tests then cover what fixed
 * examples miss: locale, very long precisions and rounding ties.
 */
#include "layout_notation.h"
#include "layout_search.h"
#include "printf_format.h"
#include "result_text.h"

#include "decimal_comma_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace tarvel {
namespace {

TEST(ResultTexts, WorkedExample)
{
    // Empty line values mean the defaults. Boss: 200 + 40 + 30 + 40 + 30 = 340; attack: 50 + 9 + 9
    // = 68; ignore defense leaves 15 * 0.7 * 0.7 * 0.6 = 4.41, hence 95.59.
    const CalculationResult r = FindBestLayout({200, 50, 85, 300, JobKind::OtherJob}, {});
    EXPECT_EQ(FormatLayout(r.aBestLayout), "131/131/322");
    EXPECT_EQ(FormatResultTexts(r), (ResultTexts{"대미지 상승률 : 159.153%", "최적 보공+댐퍼 : 340%",
                                                 "최적 공(마력)퍼 : 68%", "최적 실질 방무 : 95.590000%"}));
}

TEST(ResultTexts, InfiniteGainReadsInf)
{
    CalculationResult r;
    r.dDamageGain = std::numeric_limits<double>::infinity();
    r.dBestIgnoreDefense = 92.944;
    EXPECT_EQ(FormatResultTexts(r)[0], "대미지 상승률 : inf%");
    EXPECT_EQ(FormatResultTexts(r)[3], "최적 실질 방무 : 92.944000%");
}

TEST(ResultTexts, ResetTextsHaveNoBlankBeforePercent)
{
    EXPECT_EQ(ResetResultTexts(), (ResultTexts{"대미지 상승률 : 0.000%", "최적 보공+댐퍼 : 0%", "최적 공(마력)퍼 : 0%",
                                               "최적 실질 방무 : 0.000000%"}));
}

struct LineCase {
    const char* name;
    PotentialLineKind kind;
    int position;
    LineValues values;
    const char* text;
};

class LineTexts : public testing::TestWithParam<LineCase> {};

TEST_P(LineTexts, ByKindAndPosition)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(FormatLineText(c.kind, c.position, c.values), c.text);
}

// Position 0 reads the first-line value and later positions the trailing one. Attack's 12 and 9
// and the trailing ignore-defense 30 are fixed, so they don't come from the case's values.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineTexts,
    testing::Values(
        LineCase{"BossFirst", PotentialLineKind::BossDamage, 0, {35, 20, 35}, "보스 몬스터 공격 시 데미지 :\n +35%"},
        LineCase{"BossTrailing", PotentialLineKind::BossDamage, 2, {35, 20, 35}, "보스 몬스터 공격 시 데미지 :\n +20%"},
        LineCase{"AttackFirst", PotentialLineKind::AttackPercent, 0, {}, "공격력(마력) : +12%"},
        LineCase{"AttackTrailing", PotentialLineKind::AttackPercent, 1, {}, "공격력(마력) : +9%"},
        LineCase{"IgnoreFirst", PotentialLineKind::IgnoreDefense, 0, {40, 30, 35}, "몬스터 방어율 무시 : +35%"},
        LineCase{"IgnoreTrailing", PotentialLineKind::IgnoreDefense, 2, {40, 30, 35}, "몬스터 방어율 무시 : +30%"},
        LineCase{"OtherFirst", PotentialLineKind::OtherLine, 0, {}, "기타"},
        LineCase{"OtherTrailing", PotentialLineKind::OtherLine, 1, {}, "기타"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(LineTexts, ResetTextsNameTheSlot)
{
    EXPECT_EQ(ResetLineText(ItemKind::Weapon, 0), "무기 선두 옵션");
    EXPECT_EQ(ResetLineText(ItemKind::Secondary, 1), "보조 후미 옵션 1");
    EXPECT_EQ(ResetLineText(ItemKind::Emblem, 2), "엠블 후미 옵션 2");
}

TEST(PrintfFormat, IgnoresADecimalCommaLocale)
{
    // Declared outside the block so that the comparison runs after the locale object is gone.
    std::string text;
    {
        const DecimalCommaLocale locale;
        if (!locale.IsActive())
            GTEST_SKIP() << "no locale with a decimal comma is installed";
        text = FormatPrintf("%.3lf|%lf|%d|%%", {2077581.0372756172, 93.14068600000002, 1234567});
    }
    EXPECT_EQ(text, "2077581.037|93.140686|1234567|%");
}

TEST(PrintfFormat, LongPrecisionsGiveEveryDigit)
{
    // The largest double has 309 digits before the point.
    const std::string largest = FormatPrintf("%.500lf", {1.7976931348623157e308});
    ASSERT_EQ(largest.size(), 309u + 1u + 500u);
    EXPECT_EQ(largest.substr(0, 17), "17976931348623157");
    // The largest double is a whole number: the point sits at index 309 and only zeros follow.
    EXPECT_EQ(largest.substr(310), std::string(500, '0'));
    // A precision beyond any int is held at the largest one offered.
    EXPECT_EQ(FormatPrintf("%.99999999999lf", {0.5}).size(), 2u + 1000u);
}

TEST(PrintfFormat, RoundsLikePrintf)
{
    // Exact decimal expansion, rounded half to even on the binary value.
    EXPECT_EQ(FormatPrintf("%.3lf", {0.0005}), "0.001"); // 0.0005 is slightly above the half
    // 2.0625 is exact in binary, a true tie between 2.062 and 2.063, so the even last digit wins.
    EXPECT_EQ(FormatPrintf("%.3lf", {2.0625}), "2.062");
    // Negative zero keeps its sign.
    EXPECT_EQ(FormatPrintf("%lf", {-0.0}), "-0.000000");
}

} // namespace
} // namespace tarvel
