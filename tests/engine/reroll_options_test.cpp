// The re-roll options of the player's lines against the plain walk, bit for
// bit: every option's layout, totals, score and gains, their order (ties in
// reverse visiting order) and the current lines' rank.
#include "comparison_text.h"
#include "layout_notation.h"
#include "lines_test_inputs.h"
#include "pattern_search.h"
#include "reference_lines.h"
#include "reroll_options.h"
#include "same_results.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tarvel {
namespace {

using testing_inputs::kNamedInputs;
using testing_inputs::NamedInputs;

class RerollOptions : public testing::TestWithParam<NamedInputs> {};

// Current layouts: the best, the last, a seeded sample of the others, each
// sampled one also with one or two of its lines made 기타 (for Zero on the
// weapon and the secondary alike), and nothing but 기타.
std::vector<PotentialLayout> SomeCurrentLayouts(JobKind job)
{
    const std::vector<PotentialLayout> all = testing_inputs::LegalLayouts(job);
    std::vector<PotentialLayout> some{all.front(), all.back()};
    std::mt19937_64 rng(99);
    std::uniform_int_distribution<std::size_t> pick(0, all.size() - 1);
    std::uniform_int_distribution<int> entry(0, kLayoutSize - 1);
    for (int i = 0; i < 25; ++i) {
        PotentialLayout layout = all[pick(rng)];
        some.push_back(layout);
        for (int k = 0; k <= i % 2; ++k) {
            const int index = entry(rng);
            layout[index] = PotentialLineKind::OtherLine;
            if (IsZeroJob(job) && index < 2 * kLinesPerItem)
                layout[index % kLinesPerItem + kLinesPerItem] = layout[index % kLinesPerItem] = PotentialLineKind::OtherLine;
        }
        some.push_back(layout);
    }
    some.push_back(*ParseLayout("000/000/000"));
    return some;
}

TEST_P(RerollOptions, AgreeWithTheWalk)
{
    const NamedInputs& p = GetParam();
    const PotentialLayout best = FindBestLayout(p.inputs, p.values).aBestLayout;
    std::vector<PotentialLayout> currents = SomeCurrentLayouts(p.inputs.nJob);
    currents.push_back(best);
    for (const PotentialLayout& current : currents) {
        const CurrentLinesComparison fast = CompareCurrentLines(p.inputs, p.values, current, best);
        ASSERT_TRUE(SameComparison(fast, reference::CompareCurrentLinesByWalk(p.inputs, p.values, current, best)))
            << FormatLayout(current);
        ASSERT_TRUE(IsLegalLayout(current, p.inputs.nJob)) << FormatLayout(current);
        for (const ItemRerolls& rerolls : fast.rerolls)
            ASSERT_TRUE(SameRerolls(FindRerollOptions(p.inputs, p.values, current, rerolls.item), rerolls));
    }
}

// Within the stats' ranges a line never lowers a score, so no option with a
// 기타 line beats the best of the three effects, and ties put the effects
// first: the first option is the search's with the item's lines open.
TEST_P(RerollOptions, FirstIsTheSearchWithTheItemOpen)
{
    const NamedInputs& p = GetParam();
    if (!testing_inputs::WithinRanges(p.inputs))
        GTEST_SKIP() << "a NaN or negative score ranks by its own rules";
    const PotentialLayout best = FindBestLayout(p.inputs, p.values).aBestLayout;
    for (const PotentialLayout& current : SomeCurrentLayouts(p.inputs.nJob)) {
        for (const ItemRerolls& rerolls : CompareCurrentLines(p.inputs, p.values, current, best).rerolls) {
            const auto open = FindBestMatchingLayout(p.inputs, p.values, reference::OpenItem(current, rerolls.item));
            ASSERT_TRUE(open.has_value());
            ASSERT_EQ(FormatLayout(open->aBestLayout), FormatLayout(rerolls.options.front().layout))
                << FormatLayout(current);
        }
    }
}

TEST_P(RerollOptions, EveryLegalLineSetOfEachItemOnce)
{
    const NamedInputs& p = GetParam();
    const PotentialLayout current = FindBestLayout(p.inputs, p.values).aBestLayout;
    const CurrentLinesComparison c = CompareCurrentLines(p.inputs, p.values, current, current);
    const bool zero = IsZeroJob(p.inputs.nJob);
    ASSERT_EQ(c.rerolls.size(), zero ? 2u : 3u);
    const std::vector<std::size_t> counts = zero ? std::vector<std::size_t>{62, 26} : std::vector<std::size_t>{62, 62, 26};
    for (std::size_t i = 0; i < c.rerolls.size(); ++i) {
        std::vector<std::string> layouts;
        for (const RerollOption& option : c.rerolls[i].options) {
            EXPECT_TRUE(IsLegalLayout(option.layout, p.inputs.nJob)) << FormatLayout(option.layout);
            layouts.push_back(FormatLayout(option.layout));
        }
        std::sort(layouts.begin(), layouts.end());
        EXPECT_EQ(std::unique(layouts.begin(), layouts.end()), layouts.end());
        EXPECT_EQ(layouts.size(), counts[i]);
        EXPECT_NE(std::find(layouts.begin(), layouts.end(), FormatLayout(current)), layouts.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, RerollOptions, testing::ValuesIn(kNamedInputs),
                         [](const testing::TestParamInfo<NamedInputs>& info) { return std::string(info.param.name); });

// The window's defaults with the player's weapon one line off the best: the
// weapon ranks below the lines that tie with the best, the other items lead.
TEST(RerollOptionsExample, WeaponOneLineOffTheBest)
{
    const CalculationInputs inputs{0, 0, 66.67, 300, JobKind::OtherJob};
    const LineValues values{40, 30, 40};
    const PotentialLayout current = *ParseLayout("132/131/332");
    const CurrentLinesComparison c =
        CompareCurrentLines(inputs, values, current, FindBestLayout(inputs, values).aBestLayout);
    ASSERT_EQ(c.rerolls.size(), 3u);
    const ItemRerolls& weapon = c.rerolls[0];
    EXPECT_EQ(weapon.item, RerollItem::Weapon);
    // 131 and 113 tie at the top; 131 was visited last and comes first.
    EXPECT_EQ(FormatLayout(weapon.options[0].layout), "131/131/332");
    EXPECT_EQ(FormatLayout(weapon.options[1].layout), "113/131/332");
    EXPECT_EQ(Bits(weapon.options[0].evaluation.dScore), Bits(weapon.options[1].evaluation.dScore));
    EXPECT_GT(weapon.nCurrentRank, 1);
    EXPECT_EQ(Bits(weapon.options[0].dGainOverCurrent), Bits(c.dBestOverCurrent));
    EXPECT_EQ(c.rerolls[1].nCurrentRank, 1);
    EXPECT_EQ(c.rerolls[2].nCurrentRank, 1);
    EXPECT_EQ(FormatRankText(weapon.nCurrentRank, weapon.options.size()),
              "62가지 중 " + std::to_string(weapon.nCurrentRank) + "번째");
}

// When every score is NaN all options tie: reverse visiting order, rank 1,
// NaN gains.
TEST(RerollOptionsExample, AllScoresNaN)
{
    const CalculationInputs inputs{0, 0, testing_inputs::kNaN, 300, JobKind::OtherJob};
    const PotentialLayout current = *ParseLayout("131/131/332");
    const ItemRerolls emblem = FindRerollOptions(inputs, {40, 30, 40}, current, RerollItem::Emblem);
    ASSERT_EQ(emblem.options.size(), 26u);
    EXPECT_EQ(FormatLayout(emblem.options.front().layout), "131/131/332");
    EXPECT_EQ(FormatLayout(emblem.options.back().layout), "131/131/000");
    EXPECT_EQ(emblem.nCurrentRank, 1);
    EXPECT_TRUE(std::isnan(emblem.options.front().dGainOverCurrent));
}

} // namespace
} // namespace tarvel
