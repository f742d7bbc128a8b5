#include "compare_dlg.h"

#include "page_functions.h"

using namespace tarvel;
using namespace tarvel::web;

CCompareDlg::CCompareDlg(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& best,
                         std::function<void(const PotentialLayout&)> onLinesChanged)
    : PageDialog(IDD, "compare"), ComparisonDialog(inputs, values, best), m_onLinesChanged(std::move(onLinesChanged))
{
}

bool CCompareDlg::OnInitDialog()
{
    InitDialogControls();
    return true; // the focus goes to the first tab stop, the weapon's first list
}

void CCompareDlg::OnCommand(int id, Notification code)
{
    if (code != Notification::SelectionChanged)
        return;
    OnListSelected(id, tarvel_page_selected_index(Handle(), id));
    // One column: the answer stands after the nine lists, so a pick brings
    // it into view.
    tarvel_page_reveal_control(Handle(), IDC_REROLL_ANSWER);
}

void CCompareDlg::OnCurrentLinesChanged()
{
    if (m_onLinesChanged)
        m_onLinesChanged(CurrentLayout());
}
