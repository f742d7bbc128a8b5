/*
 * Lays out the re-roll section of the text report as indented lines appended to the caller's
 * string. AppendPlanSection decides whether the section appears at all, hands the plan to
 * AppendPlan when there is one, and then lists the chances item by item.
 */
#include "plan_output.h"

#include "comparison_text.h"
#include "plan_text.h"

#include <string_view>

namespace tarvel::cli {

namespace {

constexpr std::string_view kIndent = "  ";

void AppendLine(std::string& out, std::string_view indent, std::string_view text)
{
    out += indent;
    out += text;
    out += '\n';
}

void AppendPlan(std::string& out, const RerollPlan& plan, const PlanSettings& settings)
{
    AppendLine(out, kIndent, "목표 : " + FormatTargetText(settings.dTargetPercent));
    // A met or unreachable target leaves no re-roll to describe, so each ends the plan after one
    // sentence; the item chances still follow.
    if (plan.bTargetMet) {
        AppendLine(out, kIndent, TargetMetText());
        return;
    }
    if (!plan.bReachable) {
        AppendLine(out, kIndent, TargetUnreachableText());
        return;
    }
    AppendLine(out, kIndent,
               "예상 비용 : " + FormatPlanCost(plan.dExpectedCost) + " (재설정 평균 " +
                   FormatPlanCost(plan.dExpectedRerolls) + "회)");
    AppendLine(out, kIndent,
               "비용 중앙값 : " + FormatPlanCost(plan.dMedianCost) + ", 90% : " + FormatPlanCost(plan.dP90Cost) +
                   " (모의 실험 " + std::to_string(settings.nRuns) + "회, 시드 " + std::to_string(settings.nSeed) + ")");
    AppendLine(out, kIndent, FormatFirstItemText(plan.firstItem));
    if (plan.bFirstItemTied)
        AppendLine(out, kIndent, FormatTiedStartsText(plan.startWith));
    AppendLine(out, kIndent, FormatKeepText(plan));
    std::string starts;
    // The separator goes in front of each entry but the first, giving the form "A 3, B 5" for two
    // starts.
    for (const ItemStart& start : plan.startWith)
        starts += (starts.empty() ? "" : ", ") + RerollItemName(start.item) + " " + FormatPlanCost(start.dExpectedCost);
    AppendLine(out, kIndent, "먼저 돌릴 때의 예상 비용 : " + starts);
}

} // namespace

void AppendPlanSection(std::string& out, const CliReport& report)
{
    // The odds gate the whole section: a plan in a report without odds would not be printed
    // either.
    if (report.itemOdds.empty())
        return;
    out += "\n재설정 계획\n";
    if (report.plan)
        AppendPlan(out, *report.plan, report.planSettings);
    for (const ItemOdds& odds : report.itemOdds) {
        AppendLine(out, kIndent, RerollItemName(odds.item));
        AppendLine(out, "    ", "지금보다 나아질 확률 : " + FormatBetterChanceText(odds));
        AppendLine(out, "    ", "최고 옵션이 나올 확률 : " + FormatBestChanceText(odds));
    }
}

} // namespace tarvel::cli
