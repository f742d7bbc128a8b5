#include "compare_dlg.h"

#include "page_functions.h"
#include "reroll_plan_dlg.h"

using namespace tarvel;
using namespace tarvel::web;

CCompareDlg::CCompareDlg(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& best,
                         std::function<void(const PotentialLayout&)> onLinesChanged, PlanFieldTexts& planFields,
                         std::function<void()> onPlanChanged)
    : PageDialog(IDD, "compare"), ComparisonDialog(inputs, values, best), m_onLinesChanged(std::move(onLinesChanged)),
      m_planFields(planFields), m_onPlanChanged(std::move(onPlanChanged))
{
}

bool CCompareDlg::OnInitDialog()
{
    InitDialogControls();
    return true; // the focus goes to the first tab stop, the weapon's first list
}

void CCompareDlg::OnCommand(int id, Notification code)
{
    if (code == Notification::SelectionChanged)
        OnListSelected(id, tarvel_page_selected_index(Handle(), id));
    if (code == Notification::Clicked && id == IDC_OPEN_REROLL_PLAN)
        RunModal(std::make_unique<CRerollPlanDlg>(Inputs(), Values(), CurrentLayout(), m_planFields, m_onPlanChanged));
}

void CCompareDlg::OnCurrentLinesChanged()
{
    if (m_onLinesChanged)
        m_onLinesChanged(CurrentLayout());
}
