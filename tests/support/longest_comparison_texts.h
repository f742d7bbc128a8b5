#pragma once
// The texts each result label of the comparison window may have to hold at
// its longest, for the front-ends' tests that none is cut: every line set
// with every magnitude the main window offers, every item, the most options,
// every broken rule, and the widest gains (the longest plain one, each unit
// of the short form, and the words for a gain that is no number). Which of a
// label's texts is widest depends on the font, so a test measures them all.

#include "comparison_text.h"
#include "potential_layout.h"
#include "line_groups.h"
#include "reroll_options.h"
#include "resource_ids.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tarvel {

struct LabelCandidates {
    int controlId;
    std::vector<std::string> texts;
};

inline std::vector<LabelCandidates> LongestComparisonTexts()
{
    // 1,000,000 % is the longest plain gain; above it each unit of the short
    // form with four digits before the point.
    std::vector<double> gains{1000000.0, std::numeric_limits<double>::infinity(), std::nan("")};
    for (const double unit : {1e4, 1e8, 1e12, 1e16, 1e20})
        gains.push_back(9999.4 * unit);

    // Every line set of an item, with the magnitudes of the main window's
    // lists; as the best layout's lines, and as an option with each gain.
    std::vector<std::string> lineSets, options;
    for (const std::int32_t bossFirst : {40, 35, 30}) {
        for (const std::int32_t bossTrailing : {30, 20}) {
            for (const std::int32_t ignoreFirst : {40, 35}) {
                const LineValues values{bossFirst, bossTrailing, ignoreFirst};
                for (int code = 0; code < 27; ++code) {
                    std::array<PotentialLineKind, kLinesPerItem> lines{};
                    for (int position = 0, rest = code; position < kLinesPerItem; ++position, rest /= 3)
                        lines[position] = static_cast<PotentialLineKind>(rest % 3 + 1);
                    lineSets.push_back(FormatItemLinesText(lines, values));
                    for (const double gain : gains)
                        options.push_back(FormatRerollOptionText(lines, values, gain));
                }
            }
        }
    }

    std::vector<LabelCandidates> labels;
    for (const int id : {IDC_BEST_WEAPON_LINES, IDC_BEST_SECONDARY_LINES, IDC_BEST_EMBLEM_LINES})
        labels.push_back({id, lineSets});

    LabelCandidates current{IDC_CURRENT_GAIN, {}}, best{IDC_BEST_GAIN, {}}, over{IDC_BEST_OVER_CURRENT, {}};
    for (const double gain : gains) {
        current.texts.push_back(FormatCurrentGainText(gain));
        best.texts.push_back(FormatBestGainText(gain));
        over.texts.push_back(FormatBestOverCurrentText(gain));
    }
    for (const LayoutRule rule : {LayoutRule::KindOutOfRange, LayoutRule::BossLineOnEmblem, LayoutRule::AllBossDamage,
                                  LayoutRule::AllIgnoreDefense, LayoutRule::ZeroSecondaryDiffers}) {
        for (int item = 0; item < kItemCount; ++item)
            current.texts.push_back(FormatBrokenRuleText(rule, static_cast<ItemKind>(item)));
    }
    labels.push_back(current);
    labels.push_back(best);
    labels.push_back(over);

    std::vector<std::string> items;
    for (const RerollItem item :
         {RerollItem::Weapon, RerollItem::Secondary, RerollItem::Emblem, RerollItem::WeaponAndSecondary})
        items.push_back(RerollItemName(item));
    // The most line sets an item has: the widest rank and count texts.
    constexpr int most = detail::kMaxGroupCount;
    for (int row = 0; row < 3; ++row) {
        labels.push_back({IDC_REROLL_ITEM_1 + row, items});
        labels.push_back({IDC_REROLL_RANK_1 + row, {FormatRankText(most, most)}});
        labels.push_back({IDC_REROLL_BEST_1 + row, options});
        labels.push_back({IDC_REROLL_BETTER_1 + row, {FormatOptionCountText(most - 1)}});
    }
    return labels;
}

} // namespace tarvel
