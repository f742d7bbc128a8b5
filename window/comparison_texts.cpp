/*
 * Composes the comparison window's result labels as pairs of control identifier and text, without
 * touching a window. A current layout that breaks a rule puts the reason into the gain label and
 * blanks the others; a legal one is compared with the best layout and fills the reroll rows. Both
 * paths list the same labels, so no text of an earlier result stays on the screen.
 */
#include "comparison_texts.h"

#include "comparison_text.h"
#include "reroll_answer.h"
#include "reroll_options.h"
#include "resource_ids.h"

#include <array>
#include <span>

namespace tarvel {

namespace {

constexpr std::array<int, kItemCount> kBestLinesIds{IDC_BEST_WEAPON_LINES, IDC_BEST_SECONDARY_LINES,
                                                    IDC_BEST_EMBLEM_LINES};
constexpr int kRerollRows = 3;

std::span<const PotentialLineKind, kLinesPerItem> ItemLines(const PotentialLayout& layout, ItemKind item)
{
    return std::span<const PotentialLineKind, kLayoutSize>(layout)
        .subspan(LayoutIndex(item, 0))
        .first<kLinesPerItem>();
}

// Each column's identifiers must be consecutive, since the row number is added to the first one.
void AppendEmptyRow(std::vector<LabelText>& texts, int row)
{
    for (const int firstId : {IDC_REROLL_ITEM_1, IDC_REROLL_RANK_1, IDC_REROLL_BEST_1, IDC_REROLL_BETTER_1})
        texts.push_back({firstId + row, {}});
}

} // namespace

std::string BrokenRuleText(const PotentialLayout& layout, JobKind job)
{
    const LayoutRule rule = CheckLayout(layout, job);
    if (rule == LayoutRule::Legal)
        return {};
    // This rule compares two items, so the search below, which tests one item at a time, could not
    // find it.
    if (rule == LayoutRule::ZeroSecondaryDiffers)
        return FormatBrokenRuleText(rule, ItemKind::Secondary);
    // Each other rule concerns one item alone: the first item whose lines,
    // put into a layout that is legal elsewhere, break the same rule.
    for (int i = 0; i < kItemCount; ++i) {
        const auto item = static_cast<ItemKind>(i);
        PotentialLayout probe{};
        probe.fill(PotentialLineKind::AttackPercent);
        for (int position = 0; position < kLinesPerItem; ++position)
            probe[LayoutIndex(item, position)] = layout[LayoutIndex(item, position)];
        // Tested as OtherJob, because under Zero a probe with only one item replaced could fail
        // for a secondary unlike the weapon. Three boss lines on both items of a Zero layout are
        // reported for the weapon, the first match.
        if (CheckLayout(probe, JobKind::OtherJob) == rule)
            return FormatBrokenRuleText(rule, item);
    }
    return FormatBrokenRuleText(rule, ItemKind::Weapon);
}

std::vector<LabelText> ComposeComparisonTexts(const CalculationInputs& inputs, const LineValues& values,
                                              const PotentialLayout& current, const PotentialLayout& best)
{
    std::vector<LabelText> texts;
    // The rules are checked first, so only a legal layout reaches CompareCurrentLines.
    const std::string brokenRule = BrokenRuleText(current, inputs.nJob);
    if (!brokenRule.empty()) {
        for (const int id : kBestLinesIds)
            texts.push_back({id, {}});
        texts.push_back({IDC_REROLL_ANSWER, {}});
        texts.push_back({IDC_CURRENT_GAIN, brokenRule});
        texts.push_back({IDC_BEST_GAIN, {}});
        texts.push_back({IDC_BEST_OVER_CURRENT, {}});
        for (int row = 0; row < kRerollRows; ++row)
            AppendEmptyRow(texts, row);
        return texts;
    }

    for (int item = 0; item < kItemCount; ++item)
        texts.push_back({kBestLinesIds[item], FormatItemLinesText(ItemLines(best, static_cast<ItemKind>(item)), values)});

    const CurrentLinesComparison comparison = CompareCurrentLines(inputs, values, current, best);
    texts.push_back({IDC_REROLL_ANSWER, FormatRerollAnswer(comparison, values)});
    texts.push_back({IDC_CURRENT_GAIN, FormatCurrentGainText(comparison.dDamageGain)});
    texts.push_back({IDC_BEST_GAIN, FormatBestGainText(comparison.dBestDamageGain)});
    texts.push_back({IDC_BEST_OVER_CURRENT, FormatBestOverCurrentText(comparison.dBestOverCurrent)});

    for (int row = 0; row < kRerollRows; ++row) {
        // Two results fill rows 0 and 1 and blank row 2; results beyond the last row would not be
        // shown.
        if (static_cast<std::size_t>(row) >= comparison.rerolls.size()) {
            AppendEmptyRow(texts, row);
            continue;
        }
        const ItemRerolls& rerolls = comparison.rerolls[static_cast<std::size_t>(row)];
        // Needs at least one option, with the best one in front.
        const RerollOption& bestOption = rerolls.options.front();
        texts.push_back({IDC_REROLL_ITEM_1 + row, RerollItemName(rerolls.item)});
        // Rank 1 means that no option scores higher, and the count of better options then reads 0.
        texts.push_back({IDC_REROLL_RANK_1 + row, FormatRankText(rerolls.nCurrentRank, rerolls.options.size())});
        // An option carries a whole layout, of which only the lines of the shown item are written.
        texts.push_back({IDC_REROLL_BEST_1 + row,
                         FormatRerollOptionText(ItemLines(bestOption.layout, ShownItem(rerolls.item)), values,
                                                bestOption.dGainOverCurrent)});
        // The rank counts the options that score higher, plus one.
        texts.push_back({IDC_REROLL_BETTER_1 + row, FormatOptionCountText(rerolls.nCurrentRank - 1)});
    }
    return texts;
}

} // namespace tarvel
