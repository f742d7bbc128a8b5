#pragma once
// Texts of the re-roll odds and the re-roll plan, shared by the command line
// and the windows; UTF-8, "." as the decimal point whatever the C locale says.

#include "reroll_odds.h"
#include "reroll_plan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvel {

// "무기 선두 줄", "엠블렘 후미 줄": line 0 is the first line, 1 the trailing ones.
std::string FormatOddsLineName(ItemKind item, int line);

// The broken rule in plain words, naming the item and the line:
// "무기 선두 줄의 확률을 모두 더하면 100을 넘습니다". Empty for Valid.
std::string FormatOddsRuleText(const OddsCheck& check);

// "목표는 50에서 100 사이의 숫자여야 합니다" and the like. Empty for Valid.
std::string FormatPlanRuleText(PlanRule rule);

// An item's line set in the layout notation: "131", "030" (0 for 기타).
std::string FormatItemLinesDigits(const ItemLines& lines);

// "최적 배치 대미지의 99% 이상"
std::string FormatTargetText(double targetPercent);

// "무기부터 다시 돌리세요"
std::string FormatFirstItemText(RerollItem item);

// Said after the first item when another starts as well, naming the items
// that start best: "무기, 엠블렘 중 어느 것부터 돌려도 예상 비용이 같습니다".
std::string FormatTiedStartsText(const std::vector<ItemStart>& starts);
// The first item's results worth keeping, best first, in the layout
// notation: "남길 무기 결과 (남은 예상 비용이 낮은 순) : 131, 113", or "없음".
// With shownAtMost, the results past it are counted rather than named
// ("... : 131, 113 외 4가지"), for a label of fixed size.
std::string FormatKeepText(const RerollPlan& plan, std::optional<std::size_t> shownAtMost = std::nullopt);
// The same with each result as the game shows its lines, for the windows:
// "... : 보공 40% / 방무 30% / 보공 30%, 보공 40% / 기타 / 보공 30%".
std::string FormatKeepGameText(const RerollPlan& plan, const LineValues& values,
                               std::optional<std::size_t> shownAtMost = std::nullopt);
// The target is met already, or no sequence of re-rolls reaches it.
std::string TargetMetText();
std::string TargetUnreachableText();

// A cost or a number of re-rolls as the plan shows it: "35.25".
std::string FormatPlanCost(double cost);

// One re-roll's chance of beating the current lines and what it takes:
// "12.500% (평균 8.00회, 50%까지 6회, 90%까지 18회)"; a chance of 0 as
// "0% (나아질 수 없음)". A count that does not exist (1 - p rounds to 1) as "-".
std::string FormatBetterChanceText(const ItemOdds& odds);
// The same for reaching the item's best line set; a chance of 0 as
// "0% (나올 수 없음)".
std::string FormatBestChanceText(const ItemOdds& odds);

} // namespace tarvel
