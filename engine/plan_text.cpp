/*
 * Turns odds checks, plan rules and re-roll plans into the Korean sentences shown to the player.
 * The formatters keep no state; both chance texts run through ChanceText and both keep lists
 * through KeepText, so each pair differs only in the fields or the line notation passed in.
 * Numbers go through the engine's own decimal and printf helpers, because the C library's printf
 * would follow the C locale.
 */
#include "plan_text.h"

#include "comparison_text.h"
#include "decimal_text.h"
#include "printf_format.h"

#include <algorithm>

namespace tarvel {

namespace {

constexpr const char* kLineNames[] = {"선두", "후미"};

// printf's "%.3lf" shows a chance below this as 0.000%, which would read as
// "나아질 수 없음"; such chances get three significant digits instead.
constexpr double kSmallestFixedPercent = 0.001;

std::string CountText(const std::optional<std::uint64_t>& count)
{
    // std::to_string writes integers without any locale's grouping.
    return count ? std::to_string(*count) + "회" : std::string("-");
}

std::string ChanceText(double chance, const std::optional<double>& expectedRerolls,
                       const std::optional<std::uint64_t>& rerollsFor50,
                       const std::optional<std::uint64_t>& rerollsFor90, const char* never)
{
    // The negated comparison sends NaN to the `never` text as well, which `chance <= 0.0` would
    // let through.
    if (!(chance > 0.0))
        return never;
    const double percent = chance * 100.0;
    // The limit applies to the percent, not the fraction: a chance of 0.125 becomes 12.5 and
    // prints as 12.500%, while 0.000002 becomes 0.0002 and takes the significant-digit branch.
    std::string text = percent < kSmallestFixedPercent ? GeneralDecimalText(percent, 3) + "%"
                                                       : FormatPrintf("%.3lf%%", {percent});
    text += " (평균 " + (expectedRerolls ? FormatPlanCost(*expectedRerolls) + "회" : std::string("-"));
    text += ", 50%까지 " + CountText(rerollsFor50) + ", 90%까지 " + CountText(rerollsFor90) + ")";
    return text;
}

// linesText turns one line set into text. The entries are printed in the order of plan.keep, so
// the label's "lowest remaining cost first" holds only if the plan has sorted them.
template <typename LinesText>
std::string KeepText(const RerollPlan& plan, std::optional<std::size_t> shownAtMost, const LinesText& linesText)
{
    // No limit means the whole list. The minimum also keeps the loop inside the list when the
    // limit is larger than it.
    const std::size_t shown = std::min(plan.keep.size(), shownAtMost.value_or(plan.keep.size()));
    std::string keep;
    for (std::size_t k = 0; k < shown; ++k)
        keep += (keep.empty() ? "" : ", ") + linesText(plan.keep[k]);
    // With six results and a limit of two, two are named and the tail counts the other 4.
    if (plan.keep.size() > shown)
        keep += " 외 " + std::to_string(plan.keep.size() - shown) + "가지";
    return "남길 " + RerollItemName(plan.firstItem) + " 결과 (남은 예상 비용이 낮은 순) : " +
           (keep.empty() ? std::string("없음") : keep);
}

} // namespace

std::string FormatOddsLineName(ItemKind item, int line)
{
    // The cast relies on RerollItem and ItemKind numbering weapon, secondary and emblem alike (0,
    // 1, 2); reordering either enum would name the wrong item.
    return RerollItemName(static_cast<RerollItem>(item)) + " " + kLineNames[line == 0 ? 0 : 1] + " 줄";
}

std::string FormatOddsRuleText(const OddsCheck& check)
{
    const std::string line = FormatOddsLineName(check.item, check.line);
    switch (check.rule) {
    case OddsRule::Valid:
        return {};
    case OddsRule::NotFinite:
        return line + "의 확률은 유한한 숫자여야 합니다";
    case OddsRule::OutOfRange:
        return line + "의 확률은 0 이상 100 이하여야 합니다";
    case OddsRule::SumAbove100:
        return line + "의 확률을 모두 더하면 100을 넘습니다";
    case OddsRule::BossOnEmblem:
        return "엠블렘에는 보공이 나오지 않으므로 보공 확률을 둘 수 없습니다";
    // The item fails as a whole here and check.line is just 0, so the line's name is left out.
    case OddsRule::NoLegalOutcome:
        return RerollItemName(static_cast<RerollItem>(check.item)) +
               "의 확률로는 게임이 보여 주는 결과가 나올 수 없습니다 (세 줄이 모두 보공이거나 모두 방무인 결과만 "
               "나옵니다)";
    }
    // Reached only by a value that is no enumerator; without a default label, compilers can warn
    // when a new rule has no text.
    return {};
}

std::string FormatPlanRuleText(PlanRule rule)
{
    switch (rule) {
    case PlanRule::Valid:
        return {};
    case PlanRule::TargetOutOfRange:
        return "목표는 50에서 100 사이의 숫자여야 합니다";
    case PlanRule::CostNotPositive:
        return "재설정 비용은 0보다 큰 유한한 숫자여야 합니다";
    }
    return {};
}

std::string FormatItemLinesDigits(const ItemLines& lines)
{
    // RerolledLines takes a whole layout, so the set goes into the weapon's entries whichever item
    // it belongs to; the other six entries stay OtherLine.
    PotentialLayout layout{};
    for (int position = 0; position < kLinesPerItem; ++position)
        layout[LayoutIndex(ItemKind::Weapon, position)] = lines[position];
    return RerolledLines(layout, RerollItem::Weapon);
}

std::string FormatTargetText(double targetPercent)
{
    return "최적 배치 대미지의 " + ShortestDecimalText(targetPercent) + "% 이상";
}

std::string FormatFirstItemText(RerollItem item)
{
    return RerollItemName(item) + "부터 다시 돌리세요";
}

std::string FormatTiedStartsText(const std::vector<ItemStart>& starts)
{
    std::string items;
    for (const ItemStart& start : starts) {
        // Starts that are not marked best are skipped, so at least one must be marked or the
        // sentence has no subject.
        if (start.bStartsBest)
            items += (items.empty() ? "" : ", ") + RerollItemName(start.item);
    }
    return items + " 중 어느 것부터 돌려도 예상 비용이 같습니다";
}

std::string FormatKeepText(const RerollPlan& plan, std::optional<std::size_t> shownAtMost)
{
    return KeepText(plan, shownAtMost, FormatItemLinesDigits);
}

std::string FormatKeepGameText(const RerollPlan& plan, const LineValues& values, std::optional<std::size_t> shownAtMost)
{
    return KeepText(plan, shownAtMost, [&values](const ItemLines& lines) { return FormatGameLinesText(lines, values); });
}

std::string TargetMetText()
{
    return "지금 배치가 이미 목표에 이릅니다: 비용 0, 다시 돌릴 아이템이 없습니다";
}

std::string TargetUnreachableText()
{
    return "이 확률로는 목표에 이를 수 없습니다: 목표에 필요한 줄의 확률이 0입니다";
}

std::string FormatPlanCost(double cost)
{
    // The argument must be a double: FormatPrintf renders nothing for %lf when it is given an
    // integer.
    return FormatPrintf("%.2lf", {cost});
}

std::string FormatBetterChanceText(const ItemOdds& odds)
{
    return ChanceText(odds.dBetter, odds.expectedRerolls, odds.rerollsFor50, odds.rerollsFor90,
                      "0% (나아질 수 없음)");
}

std::string FormatBestChanceText(const ItemOdds& odds)
{
    return ChanceText(odds.dBest, odds.expectedRerollsBest, odds.rerollsBestFor50, odds.rerollsBestFor90,
                      "0% (나올 수 없음)");
}

} // namespace tarvel
