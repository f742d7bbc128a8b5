// The texts of the re-roll odds and plan: each rule names its item and line,
// and the chances read as the player counts re-rolls.
#include "plan_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvel {
namespace {

// The unnamed namespace matters here: the layout tests define another struct of this name with
// different fields, and linking both into one program without it would break the one-definition
// rule.
struct RuleCase {
    const char* name;
    OddsCheck check;
    const char* text;
};

class OddsRuleTextTest : public testing::TestWithParam<RuleCase> {};

TEST_P(OddsRuleTextTest, NamesTheItemLineAndRule)
{
    EXPECT_EQ(FormatOddsRuleText(GetParam().check), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, OddsRuleTextTest,
    testing::Values(
        RuleCase{"Valid", {OddsRule::Valid, ItemKind::Weapon, 0}, ""},
        RuleCase{"NotFiniteOnTheWeaponsFirstLine", {OddsRule::NotFinite, ItemKind::Weapon, 0},
                 "무기 선두 줄의 확률은 유한한 숫자여야 합니다"},
        RuleCase{"OutOfRangeOnTheSecondarysTrailingLines", {OddsRule::OutOfRange, ItemKind::Secondary, 1},
                 "보조 무기 후미 줄의 확률은 0 이상 100 이하여야 합니다"},
        RuleCase{"SumOnTheEmblemsTrailingLines", {OddsRule::SumAbove100, ItemKind::Emblem, 1},
                 "엠블렘 후미 줄의 확률을 모두 더하면 100을 넘습니다"},
        RuleCase{"BossOnTheEmblem", {OddsRule::BossOnEmblem, ItemKind::Emblem, 0},
                 "엠블렘에는 보공이 나오지 않으므로 보공 확률을 둘 수 없습니다"},
        RuleCase{"NoLegalOutcomeNamesTheItem", {OddsRule::NoLegalOutcome, ItemKind::Secondary, 0},
                 "보조 무기의 확률로는 게임이 보여 주는 결과가 나올 수 없습니다 (세 줄이 모두 보공이거나 모두 방무인 "
                 "결과만 나옵니다)"}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(PlanTextTest, TargetKeepsTheDigitsTyped)
{
    // A whole number must appear without a decimal point, while a typed fraction keeps its digits.
    EXPECT_EQ(FormatTargetText(99.0), "최적 배치 대미지의 99% 이상");
    EXPECT_EQ(FormatTargetText(97.5), "최적 배치 대미지의 97.5% 이상");
}

TEST(PlanTextTest, LineSetsAsDigitsWithZeroForOtherLines)
{
    EXPECT_EQ(FormatItemLinesDigits({PotentialLineKind::OtherLine, PotentialLineKind::IgnoreDefense,
                                     PotentialLineKind::OtherLine}),
              "030");
    EXPECT_EQ(FormatItemLinesDigits({PotentialLineKind::BossDamage, PotentialLineKind::IgnoreDefense,
                                     PotentialLineKind::AttackPercent}),
              "132");
}

TEST(PlanTextTest, FirstItemForZerosPair)
{
    // Zero's weapon and secondary are re-rolled as one, so a single item has to name both.
    EXPECT_EQ(FormatFirstItemText(RerollItem::WeaponAndSecondary), "무기+보조 무기부터 다시 돌리세요");
}

TEST(PlanTextTest, TiedStartsNameTheItemsThatStartBest)
{
    // Weapon and emblem share the lowest cost and carry the true flag. The secondary, at 11.0 with
    // false, must stay out, and the names follow the order of the vector.
    const std::vector<ItemStart> starts = {{RerollItem::Weapon, 10.0, true},
                                           {RerollItem::Secondary, 11.0, false},
                                           {RerollItem::Emblem, 10.0, true}};
    EXPECT_EQ(FormatTiedStartsText(starts), "무기, 엠블렘 중 어느 것부터 돌려도 예상 비용이 같습니다");
}

// The window's label names as many results as it holds and counts the rest.
TEST(PlanTextTest, KeepListCountsTheResultsPastTheLabel)
{
    RerollPlan plan;
    plan.firstItem = RerollItem::Emblem;
    // An empty keep list still needs a readable text, so it says there is none instead of ending
    // after the colon.
    EXPECT_EQ(FormatKeepText(plan), "남길 엠블렘 결과 (남은 예상 비용이 낮은 순) : 없음");
    // The results are written in the order given, not sorted again. A limit equal to the size adds
    // no suffix; with a limit of 2 the text names two and counts the remaining 3 - 2 = 1.
    plan.keep = {{PotentialLineKind::IgnoreDefense, PotentialLineKind::AttackPercent, PotentialLineKind::AttackPercent},
                 {PotentialLineKind::IgnoreDefense, PotentialLineKind::IgnoreDefense, PotentialLineKind::AttackPercent},
                 {PotentialLineKind::AttackPercent, PotentialLineKind::AttackPercent, PotentialLineKind::OtherLine}};
    EXPECT_EQ(FormatKeepText(plan), "남길 엠블렘 결과 (남은 예상 비용이 낮은 순) : 322, 332, 220");
    EXPECT_EQ(FormatKeepText(plan, 3), "남길 엠블렘 결과 (남은 예상 비용이 낮은 순) : 322, 332, 220");
    EXPECT_EQ(FormatKeepText(plan, 2), "남길 엠블렘 결과 (남은 예상 비용이 낮은 순) : 322, 332 외 1가지");
    // The windows write each result as the game shows it, with the chosen
    // magnitudes.
    EXPECT_EQ(FormatKeepGameText(plan, LineValues{35, 30, 35}, 2),
              "남길 엠블렘 결과 (남은 예상 비용이 낮은 순) : 방무 35% / 공퍼 9% / 공퍼 9%, 방무 35% / 방무 30% / 공퍼 9% 외 1가지");
    // Default magnitudes give 40 % ignore defense on a first line, against the 35 % chosen above;
    // trailing lines stay at 30 %. Attack lines read 12 % first and 9 % after, and an other line
    // has no number.
    EXPECT_EQ(FormatKeepGameText(plan, LineValues{}),
              "남길 엠블렘 결과 (남은 예상 비용이 낮은 순) : 방무 40% / 공퍼 9% / 공퍼 9%, 방무 40% / 방무 30% / 공퍼 9%, "
              "공퍼 12% / 공퍼 9% / 기타");
}

struct ChanceCase {
    const char* name;
    ItemOdds odds;
    const char* better;
    const char* best;
};

class ChanceTextTest : public testing::TestWithParam<ChanceCase> {};

TEST_P(ChanceTextTest, ReadsAsThePlayerCounts)
{
    EXPECT_EQ(FormatBetterChanceText(GetParam().odds), GetParam().better);
    EXPECT_EQ(FormatBestChanceText(GetParam().odds), GetParam().best);
}

// The counts are handed in, not computed by the formatter, but they are consistent: at 1/8 the
// mean is 8, and 1 - (7/8)^6 is about 0.55 while five re-rolls give only 0.49, hence 6 for 50 %. A
// chance of 0 replaces the whole bracket by a phrase, whereas a positive chance with missing
// counts shows a dash for each.
INSTANTIATE_TEST_SUITE_P(
    Chances, ChanceTextTest,
    testing::Values(
        ChanceCase{"OneInEight", {RerollItem::Weapon, 0.125, 8.0, 6, 18, 0.0625, 16.0, 11, 36},
                   "12.500% (평균 8.00회, 50%까지 6회, 90%까지 18회)",
                   "6.250% (평균 16.00회, 50%까지 11회, 90%까지 36회)"},
        ChanceCase{"ZeroChances", {RerollItem::Emblem, 0.0, {}, {}, {}, 0.0, {}, {}, {}}, "0% (나아질 수 없음)",
                   "0% (나올 수 없음)"},
        // Below 0.001 % the fixed form would show 0.000 %.
        ChanceCase{"TinyChanceKeepsItsDigitsAndMissingCounts",
                   {RerollItem::Secondary, 1.5e-17, 1.0 / 1.5e-17, {}, {}, 1.0, 1.0, 1, 1},
                   "1.5e-15% (평균 66666666666666664.00회, 50%까지 -, 90%까지 -)",
                   "100.000% (평균 1.00회, 50%까지 1회, 90%까지 1회)"}),
    [](const testing::TestParamInfo<ChanceCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvel
