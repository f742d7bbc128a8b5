/*
 * Keeps the plan window's results in step with its fields. InitDialogControls restores kept texts,
 * disables the fields the job does not use and calls ShowResults; after that a field change goes
 * through OnFieldChanged, which stores the text and calls ShowResults again. ShowResults reads the
 * window rather than m_kept, and writes either one explanatory sentence or a full plan.
 */
#include "reroll_plan_dialog.h"

#include "comparison_texts.h"
#include "dialog_template.h"
#include "reroll_options.h"
#include "reroll_plan.h"
#include "reroll_plan_fields.h"
#include "reroll_plan_texts.h"
#include "window_text.h"

#include <array>
#include <vector>

namespace tarvel {

namespace {

constexpr std::array<int, kItemCount> kOddsIds{IDC_PLAN_ODDS_1, IDC_PLAN_ODDS_2, IDC_PLAN_ODDS_3};

constexpr char kNoChanceText[] =
    "위 표에 줄마다 보공·공퍼·방무가 나올 확률을 입력하면, 어느 아이템부터 다시 돌릴지와 목표까지 드는 비용이 "
    "여기에 나옵니다.";
constexpr char kZeroNote[] = "제로는 무기와 보조 무기를 함께 다시 돌립니다. 무기 줄의 확률과 1회 비용이 둘에 함께 쓰입니다.";

} // namespace

// The map is built on the first call and the same one is returned from then on, so text typed in
// one dialog reaches the next.
PlanFieldTexts& ProgramPlanFieldTexts()
{
    static PlanFieldTexts texts;
    return texts;
}

// A kept text wins even when empty, so a field the player cleared stays cleared instead of going
// back to the template's text.
std::u16string PlanFieldText(const PlanFieldTexts& kept, int id)
{
    if (const auto found = kept.find(id); found != kept.end())
        return found->second;
    for (const ControlTemplate& control : FindDialogTemplate(IDD_REROLL_PLAN_DIALOG)->controls) {
        if (control.id == id)
            return Utf16Text(control.text);
    }
    return {};
}

RerollPlanDialog::RerollPlanDialog(const CalculationInputs& inputs, const LineValues& values,
                                   const PotentialLayout& current, PlanFieldTexts& kept)
    : m_inputs(inputs), m_values(values), m_aCurrent(current), m_kept(kept)
{
}

void RerollPlanDialog::InitDialogControls()
{
    // Writing a field may notify its change like the player's typing: the
    // results are written once, at the end.
    m_bInitialising = true;
    // A field with no kept text is not written and stays as the window made it.
    for (const PlanField& field : PlanFields()) {
        const auto kept = m_kept.find(field.id);
        if (kept != m_kept.end())
            Window().SetItemText(field.id, kept->second);
        Window().EnableItem(field.id, !PlanFieldUnused(field.id, m_inputs.nJob));
    }
    Window().SetItemText(IDC_PLAN_ZERO_NOTE, IsZeroJob(m_inputs.nJob) ? Utf16Text(kZeroNote) : std::u16string());
    m_bInitialising = false;
    ShowResults();
}

void RerollPlanDialog::OnFieldChanged(int id)
{
    // Result controls are not plan fields, so a notification caused by ShowResults' own writing
    // ends here instead of calling it again.
    if (m_bInitialising || !IsPlanField(id))
        return;
    m_kept[id] = Window().GetItemText(id);
    ShowResults();
}

void RerollPlanDialog::ShowResults()
{
    PlanTexts texts;
    std::vector<std::string> odds;
    const std::string brokenRule = BrokenRuleText(m_aCurrent, m_inputs.nJob);
    const PlanReading reading =
        ReadPlanFields([this](int id) { return Window().GetItemText(id); }, m_inputs.nJob);
    // The order matters: a rule broken by the current lines outweighs anything typed, and
    // PlanRerolls runs once ReadPlanFields has reported no problem.
    if (!brokenRule.empty()) {
        texts.summary = brokenRule;
    } else if (reading.bNoChance) {
        texts.summary = kNoChanceText;
    } else if (!reading.problem.empty()) {
        texts.summary = reading.problem;
    } else {
        const RerollPlan plan = PlanRerolls(m_inputs, m_values, m_aCurrent, reading.odds, reading.settings);
        texts = ComposePlanTexts(plan, m_values, reading.settings.dTargetPercent);
        for (const ItemOdds& item : FindItemOdds(m_inputs, m_values, m_aCurrent, reading.odds))
            odds.push_back(FormatItemOddsText(item));
    }
    // These controls are written on every path, so texts left empty clear the results of the
    // previous input.
    Window().SetItemText(IDC_PLAN_SUMMARY, Utf16Text(texts.summary));
    Window().SetItemText(IDC_PLAN_SPREAD, Utf16Text(texts.spread));
    Window().SetItemText(IDC_PLAN_FIRST_ITEM, Utf16Text(texts.firstItem));
    Window().SetItemText(IDC_PLAN_KEEP, Utf16Text(texts.keep));
    for (std::size_t row = 0; row < kOddsIds.size(); ++row)
        Window().SetItemText(kOddsIds[row], Utf16Text(row < odds.size() ? odds[row] : std::string()));
}

} // namespace tarvel
