#include "reroll_plan_texts.h"

#include "comparison_text.h"
#include "plan_text.h"

#include <cstddef>
#include <string>

namespace tarvel {

namespace {

// Results to keep that the label's three lines name; the rest are counted.
constexpr std::size_t kKeepShown = 5;

} // namespace

PlanTexts ComposePlanTexts(const RerollPlan& plan, const LineValues& values, double targetPercent)
{
    PlanTexts texts;
    if (plan.bTargetMet) {
        texts.summary = TargetMetText();
        return texts;
    }
    if (!plan.bReachable) {
        texts.summary = TargetUnreachableText();
        return texts;
    }
    texts.summary = "목표(" + FormatTargetText(targetPercent) + ")까지 예상 비용 " + FormatPlanCost(plan.dExpectedCost) + ", 재설정 평균 " +
                    FormatPlanCost(plan.dExpectedRerolls) + "회";
    texts.spread =
        "비용의 중앙값 " + FormatPlanCost(plan.dMedianCost) + ", 90% 확률로 " + FormatPlanCost(plan.dP90Cost) + " 이하";

    // One line: when the order does not matter, it names the items to
    // choose from instead of the first one.
    texts.firstItem = plan.bFirstItemTied ? FormatTiedStartsText(plan.startWith) : FormatFirstItemText(plan.firstItem);

    texts.keep = FormatKeepGameText(plan, values, kKeepShown);
    return texts;
}

std::string FormatItemOddsText(const ItemOdds& odds)
{
    const std::string name = RerollItemName(odds.item) + " : ";
    if (!(odds.dBetter > 0.0))
        return name + "나아질 수 없음";
    std::string text = name + "나아질 확률 " + FormatBetterChanceText(odds);
    if (odds.dBest > 0.0)
        text += ", 가장 좋은 옵션 " + FormatBestChanceText(odds);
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
