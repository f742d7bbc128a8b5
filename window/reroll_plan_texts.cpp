#include "reroll_plan_texts.h"

#include "comparison_text.h"
#include "decimal_text.h"
#include "plan_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tarvel {

namespace {

// Results to keep that one line names; the rest are counted.
constexpr std::size_t kKeepShown = 6;

std::string CostText(double cost) { return FixedDecimalText(cost, 1); }

// A chance from 0 to 1 in percent; a chance too small for three decimals
// says so rather than reading as none.
std::string ChanceText(double chance)
{
    const std::string text = FixedDecimalText(chance * 100.0, 3);
    if (chance > 0.0 && text == "0.000")
        return "0.001% 미만";
    return text + "%";
}

// "6회면 50%"; a chance so small that no count gets there in doubles says so.
std::string ReachText(const std::optional<std::uint64_t>& count, const char* level)
{
    if (!count)
        return std::string(level) + "까지는 셀 수 없이 많이";
    return std::to_string(*count) + "회면 " + level;
}

// "12.345% (평균 8.1회, 6회면 50%, 19회면 90%)"
std::string TriesText(double chance, const std::optional<double>& expected,
                      const std::optional<std::uint64_t>& for50, const std::optional<std::uint64_t>& for90)
{
    return ChanceText(chance) + " (평균 " + FixedDecimalText(*expected, 1) + "회, " + ReachText(for50, "50%") + ", " +
           ReachText(for90, "90%") + ")";
}

} // namespace

PlanTexts ComposePlanTexts(const RerollPlan& plan, double targetPercent)
{
    const std::string target = FormatTargetText(targetPercent);
    PlanTexts texts;
    if (plan.bTargetMet) {
        texts.summary = TargetMetText();
        return texts;
    }
    if (!plan.bReachable) {
        texts.summary = TargetUnreachableText();
        return texts;
    }
    texts.summary = "목표(" + target + ")까지 예상 비용 " + CostText(plan.dExpectedCost) + ", 재설정 평균 " +
                    FixedDecimalText(plan.dExpectedRerolls, 1) + "회";
    texts.spread = "비용의 중앙값 " + CostText(plan.dMedianCost) + ", 90% 확률로 " + CostText(plan.dP90Cost) + " 이하";

    // One line: when the order does not matter, it names the items to
    // choose from instead of the first one.
    texts.firstItem = plan.bFirstItemTied ? FormatTiedStartsText(plan.startWith) : FormatFirstItemText(plan.firstItem);

    texts.keep = FormatKeepText(plan, kKeepShown);
    return texts;
}

std::string FormatItemOddsText(const ItemOdds& odds)
{
    const std::string name = RerollItemName(odds.item) + " : ";
    if (!odds.expectedRerolls)
        return name + "나아질 수 없음";
    std::string text = name + "나아질 확률 " +
                       TriesText(odds.dBetter, odds.expectedRerolls, odds.rerollsFor50, odds.rerollsFor90);
    if (odds.expectedRerollsBest) {
        text += ", 가장 좋은 옵션 " +
                TriesText(odds.dBest, odds.expectedRerollsBest, odds.rerollsBestFor50, odds.rerollsBestFor90);
    }
    return text;
}

// The shared rule texts are phrases; a label shows them as sentences.
std::string OddsRuleSentence(const OddsCheck& check)
{
    const std::string text = FormatOddsRuleText(check);
    return text.empty() ? text : text + ".";
}

std::string PlanRuleSentence(PlanRule rule)
{
    const std::string text = FormatPlanRuleText(rule);
    return text.empty() ? text : text + ".";
}

} // namespace tarvel
