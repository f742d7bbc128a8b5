#include "reroll_plan_dlg.h"

#include "page_functions.h"
#include "reroll_plan_fields.h"

using namespace tarvel;
using namespace tarvel::web;

CRerollPlanDlg::CRerollPlanDlg(const CalculationInputs& inputs, const LineValues& values,
                               const PotentialLayout& current, PlanFieldTexts& kept,
                               std::function<void()> onFieldsChanged)
    : PageDialog(IDD, "plan"), RerollPlanDialog(inputs, values, current, kept),
      m_onFieldsChanged(std::move(onFieldsChanged))
{
}

bool CRerollPlanDlg::OnInitDialog()
{
    // The phone's keyboard for numbers with a decimal point.
    for (const PlanField& field : PlanFields())
        tarvel_page_set_number_field(Handle(), field.id, 1);
    InitDialogControls();
    return true; // the focus goes to the first tab stop, the weapon's first boss chance
}

void CRerollPlanDlg::OnCommand(int id, Notification code)
{
    if (code != Notification::TextChanged || !IsPlanField(id))
        return;
    OnFieldChanged(id);
    if (m_onFieldsChanged)
        m_onFieldsChanged();
}
