/*
 * Picks the item to re-roll first and words the advice. FormatRerollAnswer asks FirstRerollRow for
 * a row, then names that item's best options from the front of its list. Both rely on the options
 * being sorted best first, so that those beating the current lines are the first BetterCount
 * entries.
 */
#include "reroll_answer.h"

#include "comparison_text.h"
#include "score_rank.h"

#include <span>

namespace tarvel {

namespace {

// Ranks start at 1: rank 8 means seven better options, rank 1 none.
int BetterCount(const ItemRerolls& rerolls) { return rerolls.nCurrentRank - 1; }

// The re-rolled item's lines of an option as the game shows them.
std::string GameLinesText(const RerollOption& option, RerollItem item, const LineValues& values)
{
    return FormatGameLinesText(std::span<const PotentialLineKind, kLayoutSize>(option.layout)
                                   .subspan(LayoutIndex(ShownItem(item), 0))
                                   .first<kLinesPerItem>(),
                               values);
}

} // namespace

std::optional<std::size_t> FirstRerollRow(const CurrentLinesComparison& comparison)
{
    std::optional<std::size_t> first;
    for (std::size_t row = 0; row < comparison.rerolls.size(); ++row) {
        const ItemRerolls& candidate = comparison.rerolls[row];
        // No option of this item beats the current lines; if every row is skipped, first stays
        // empty.
        if (BetterCount(candidate) == 0)
            continue;
        if (!first) {
            first = row;
            continue;
        }
        const ItemRerolls& leader = comparison.rerolls[*first];
        const double score = candidate.options.front().evaluation.dScore;
        const double leading = leader.options.front().evaluation.dScore;
        // The strict count comparison leaves a full tie with the earlier row: tied scores with 3,
        // 5 and 5 better options select the second row.
        if (Outranks(score, leading) || (ScoresTie(score, leading) && BetterCount(candidate) > BetterCount(leader)))
            first = row;
    }
    return first;
}

std::string FormatRerollAnswer(const CurrentLinesComparison& comparison, const LineValues& values)
{
    const std::optional<std::size_t> row = FirstRerollRow(comparison);
    if (!row)
        return "지금 옵션이 이미 가장 좋습니다. 어느 아이템을 다시 돌려도 대미지가 오르지 않습니다.";
    const ItemRerolls& rerolls = comparison.rerolls[*row];
    std::string text = RerollItemName(rerolls.item) + "부터 다시 돌리세요. 대미지가 최대 " +
                       FormatGainPercent(rerolls.options.front().dGainOverCurrent) + " 오릅니다. 남길 결과: ";
    const int better = BetterCount(rerolls);
    for (int i = 0; i < better && i < kNamedResults; ++i) {
        if (i > 0)
            text += ", ";
        text += GameLinesText(rerolls.options[static_cast<std::size_t>(i)], rerolls.item, values);
    }
    // With seven better options, five are named and the text ends by counting 2.
    if (better > kNamedResults)
        text += " 외 " + FormatOptionCountText(better - kNamedResults);
    return text;
}

} // namespace tarvel
