// The comparison's plain answer: which item first, its gain, the results to
// keep in the game's words, and the sentence when nothing can improve.
#include "reroll_answer.h"

#include "layout_notation.h"
#include "layout_search.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace tarvel {
namespace {

// Finds the best layout from the same inputs and line values, so the current lines are measured
// against the best for that very case. The notation has to parse, as the result is dereferenced
// unchecked.
CurrentLinesComparison Compare(const CalculationInputs& inputs, const LineValues& values, const char* current)
{
    return CompareCurrentLines(inputs, values, *ParseLayout(current), FindBestLayout(inputs, values).aBestLayout);
}

// One case: the stats, the current lines in layout notation and the whole sentence expected.
struct AnswerCase {
    const char* name;
    CalculationInputs inputs;
    const char* current;
    const char* answer;
};

// Found by GoogleTest through the argument's namespace; without it a failure would print the
// struct as raw bytes.
void PrintTo(const AnswerCase& row, std::ostream* out) { *out << row.name; }

class RerollAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(RerollAnswerTest, NamesTheItemItsGainAndTheResultsToKeep)
{
    const AnswerCase& row = GetParam();
    EXPECT_EQ(FormatRerollAnswer(Compare(row.inputs, {40, 30, 40}, row.current), {40, 30, 40}), row.answer);
}

// In WeaponFirst the current lines give 110 boss damage and 18 attack, the best 140 and 9, with
// equal ignore-defense: (240 x 1.09) / (210 x 1.18) = 1.05569, hence 5.569%. Five results are
// listed and any further ones are counted, so the last case has 20.
INSTANTIATE_TEST_SUITE_P(
    Layouts, RerollAnswerTest,
    testing::Values(
        AnswerCase{"NothingToImprove", {0, 0, 66.67, 300, JobKind::OtherJob}, "131/131/332",
                   "지금 옵션이 이미 가장 좋습니다. 어느 아이템을 다시 돌려도 대미지가 오르지 않습니다."},
        AnswerCase{"NothingToImproveZero", {0, 0, 66.67, 300, JobKind::Zero}, "131/131/332",
                   "지금 옵션이 이미 가장 좋습니다. 어느 아이템을 다시 돌려도 대미지가 오르지 않습니다."},
        // Only the weapon is off the best; two of its options tie at the top.
        AnswerCase{"WeaponFirst", {0, 0, 66.67, 300, JobKind::OtherJob}, "132/131/332",
                   "무기부터 다시 돌리세요. 대미지가 최대 5.569% 오릅니다. 남길 결과: 보공 40% / 방무 30% / 보공 30%, "
                   "보공 40% / 보공 30% / 방무 30%, 방무 40% / 보공 30% / 보공 30%, 보공 40% / 공퍼 9% / 보공 30%, "
                   "보공 40% / 보공 30% / 공퍼 9%"},
        // 기타 on two items: the emblem's best beats the weapon's.
        AnswerCase{"OtherLinesEmblemFirst", {200, 50, 85, 300, JobKind::OtherJob}, "230/131/003",
                   "엠블렘부터 다시 돌리세요. 대미지가 최대 14.008% 오릅니다. 남길 결과: 방무 40% / 공퍼 9% / 공퍼 9%, "
                   "공퍼 12% / 방무 30% / 방무 30%, 방무 40% / 방무 30% / 공퍼 9%, 방무 40% / 공퍼 9% / 방무 30%, "
                   "공퍼 12% / 방무 30% / 공퍼 9% 외 15가지"}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// Rows given as (best option's score, options better than the current lines).
CurrentLinesComparison Rows(std::initializer_list<std::pair<double, int>> rows)
{
    // Fills in just the members these tests rely on: a rank and one option per row, with the rest
    // left at their defaults.
    CurrentLinesComparison c;
    for (const auto& [score, better] : rows) {
        ItemRerolls r;
        // Ranks start at 1, so a row with 0 better options has rank 1 and is already at its best.
        r.nCurrentRank = better + 1;
        RerollOption option;
        option.evaluation.dScore = score;
        r.options.push_back(option);
        c.rerolls.push_back(r);
    }
    return c;
}

// Rows in display order and the index of the one to lead, or nullopt when no row can improve.
struct FirstRowCase {
    const char* name;
    CurrentLinesComparison comparison;
    std::optional<std::size_t> first;
};

void PrintTo(const FirstRowCase& row, std::ostream* out) { *out << row.name; }

class FirstRerollRowTest : public testing::TestWithParam<FirstRowCase> {};

TEST_P(FirstRerollRowTest, HighestBestThenMoreBetterOptionsThenDisplayOrder)
{
    EXPECT_EQ(FirstRerollRow(GetParam().comparison), GetParam().first);
}

// Index 1 in most rows is neither the first nor the last, so a rule that ignored the scores would
// be caught. A 9.0 with nothing better loses to a 7.0 that can improve, and a 4.0 with one better
// option beats a 3.0 with two, because the count decides ties only.
INSTANTIATE_TEST_SUITE_P(
    Rows, FirstRerollRowTest,
    testing::Values(FirstRowCase{"HighestBestWins", Rows({{5.0, 9}, {7.0, 1}, {6.0, 3}}), 1},
                    FirstRowCase{"TieGoesToMoreBetterOptions", Rows({{7.0, 2}, {7.0, 5}, {6.0, 9}}), 1},
                    FirstRowCase{"FullTieGoesToDisplayOrder", Rows({{6.0, 1}, {7.0, 4}, {7.0, 4}}), 1},
                    FirstRowCase{"RowsWithoutBetterOptionsNeverLead", Rows({{9.0, 0}, {7.0, 2}}), 1},
                    FirstRowCase{"ComparesTheBestScores", Rows({{0.0, 0}, {3.0, 2}, {4.0, 1}}), 2},
                    FirstRowCase{"NothingBetter", Rows({{7.0, 0}, {7.0, 0}}), std::nullopt}),
    [](const testing::TestParamInfo<FirstRowCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvel
