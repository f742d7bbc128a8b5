#include "comparison_text.h"

#include "layout_notation.h"
#include "printf_format.h"

#include <cmath>

namespace tarvel {

namespace {

// Short names of the kinds, by kind - 1; the lists and the option texts use them.
constexpr const char* kKindShortNames[] = {"보공", "공퍼", "방무"};

// Indexed by ItemKind and also by the single-item values of RerollItem, so both enums must keep
// this order.
constexpr const char* kItemNames[kItemCount] = {"무기", "보조 무기", "엠블렘"};

// Why a layout is refused, by rule: the item's name goes between the two parts.
struct RuleText {
    LayoutRule rule;
    const char* before; // text before the item's name
    const char* after;  // text after it
};
// For ZeroSecondaryDiffers and the secondary, the parts join to "제로는 보조 무기가 무기와 같아야 합니다".
constexpr RuleText kRuleTexts[] = {
    {LayoutRule::KindOutOfRange, "", "의 옵션은 보공, 공퍼, 방무 중 하나여야 합니다"},
    {LayoutRule::BossLineOnEmblem, "", "에는 보공을 둘 수 없습니다"},
    {LayoutRule::AllBossDamage, "", "의 세 줄을 모두 보공으로 둘 수 없습니다"},
    {LayoutRule::AllIgnoreDefense, "", "의 세 줄을 모두 방무로 둘 수 없습니다"},
    {LayoutRule::ZeroSecondaryDiffers, "제로는 ", "가 무기와 같아야 합니다"},
};

// Gains above a million percent come from a score without the nine lines
// that is barely above 0, down to a few units in the last place; their many
// digits say more about the rounding than about the lines. They are written
// in the units a player counts large numbers in, largest first; each is a
// power of ten that a double holds exactly.
constexpr double kShortGainAbove = 1000000.0;
struct LargeUnit {
    double size;
    const char* name;
};
constexpr LargeUnit kLargeUnits[] = {
    {1e20, "해"}, {1e16, "경"}, {1e12, "조"}, {1e8, "억"}, {1e4, "만"},
};
// A unit is taken from where its one decimal reads at least "1.0", so the
// unit below never reads "10000.0".
constexpr double kLeastInUnit = 0.99995;

bool IsPlainGain(double gain) { return std::isfinite(gain) && !(gain > kShortGainAbove); }

// In the largest unit that reads at least "1.0": "6349.5만%", "93.6경%".
std::string ShortGainPercent(double gain)
{
    for (const LargeUnit& unit : kLargeUnits) {
        const double inUnit = gain / unit.size;
        if (inUnit >= kLeastInUnit)
            return FormatPrintf(std::string("%.1lf") + unit.name + "%%", {inUnit});
    }
    return FormatPrintf("%.3lf%%", {gain});
}

} // namespace

std::string RerollItemName(RerollItem item)
{
    switch (item) {
    case RerollItem::Weapon:
    case RerollItem::Secondary:
    case RerollItem::Emblem:
        return kItemNames[static_cast<int>(item)];
    case RerollItem::WeaponAndSecondary:
        return std::string(kItemNames[0]) + "+" + kItemNames[1];
    }
    return {};
}

std::string RerolledLines(const PotentialLayout& layout, RerollItem item)
{
    const ItemKind shown = ShownItem(item);
    // Each item takes its digits plus one separator: in "131/131/322" the emblem, index 2, starts
    // at 2 * 4 = 8 and gives "322".
    return FormatLayout(layout).substr(static_cast<std::size_t>(static_cast<int>(shown) * (kLinesPerItem + 1)),
                                       kLinesPerItem);
}

std::string FormatRankText(int rank, std::size_t optionCount)
{
    // The sentence names the count before the rank, the reverse of the parameter order.
    return FormatPrintf("%d가지 중 %d번째", {static_cast<std::int32_t>(optionCount), static_cast<std::int32_t>(rank)});
}

std::string FormatGainPercent(double gain)
{
    if (std::isnan(gain))
        return "정의되지 않음";
    if (std::isinf(gain))
        return gain > 0.0 ? "무한대" : "-무한대";
    if (gain > kShortGainAbove)
        return ShortGainPercent(gain);
    return FormatPrintf("%.3lf%%", {gain});
}

std::string FormatBestOverCurrentText(double gain)
{
    return "최적 배치가 지금보다 대미지가 " + FormatGainPercent(gain) + " 높습니다";
}

std::string FormatLineEntryText(PotentialLineKind kind, int position, const LineValues& values)
{
    // Kinds count from 1, so kind 3 reads row 2; a kind outside 1 to 3 gives an empty text.
    const auto row = static_cast<int>(kind) - 1;
    if (row < 0 || row >= static_cast<int>(std::size(kKindShortNames)))
        return {};
    // The name becomes part of the format string, so a short name must not contain a percent sign.
    return FormatPrintf(std::string(kKindShortNames[row]) + " %d%%", {LineMagnitude(kind, position, values)});
}

std::string FormatItemLinesText(std::span<const PotentialLineKind, kLinesPerItem> lines, const LineValues& values)
{
    std::string text;
    for (int position = 0; position < kLinesPerItem; ++position) {
        if (position > 0)
            text += ", ";
        text += FormatLineEntryText(lines[position], position, values);
    }
    return text;
}

std::string FormatBrokenRuleText(LayoutRule rule, ItemKind item)
{
    for (const RuleText& text : kRuleTexts) {
        if (text.rule == rule)
            return std::string(text.before) + kItemNames[static_cast<int>(item)] + text.after;
    }
    // A rule without a row in the table gives an empty text.
    return {};
}

std::string FormatCurrentGainText(double gain)
{
    return "지금 옵션의 대미지 상승률 : " + FormatGainPercent(gain);
}

std::string FormatBestGainText(double gain)
{
    return "최적 배치의 대미지 상승률 : " + FormatGainPercent(gain);
}

std::string FormatRerollOptionText(std::span<const PotentialLineKind, kLinesPerItem> lines, const LineValues& values,
                                   double gainOverCurrent)
{
    // An option is never below the current lines, which are among them; an
    // undefined gain (both scores 0) has no sign.
    const char* sign = std::isnan(gainOverCurrent) ? "" : "+";
    return FormatItemLinesText(lines, values) + " (지금보다 " + sign + FormatGainPercent(gainOverCurrent) + ")";
}

std::string FormatOptionCountText(int count)
{
    return FormatPrintf("%d가지", {static_cast<std::int32_t>(count)});
}

std::string FormatIntervalRow(const DefenseSweep& sweep, const DefenseInterval& interval)
{
    const double first = sweep.points[interval.firstPoint].result.dDamageGain;
    const double last = sweep.points[interval.lastPoint].result.dDamageGain;
    std::string row = FormatPrintf("방어율 %d~%d%%  ", {interval.nFrom, interval.nTo}) + FormatLayout(interval.layout);
    if (IsPlainGain(first) && IsPlainGain(last))
        return row + FormatPrintf("  상승률 %.3lf~%.3lf%%", {first, last});
    return row + "  상승률 " + FormatGainPercent(first) + "~" + FormatGainPercent(last);
}

} // namespace tarvel
