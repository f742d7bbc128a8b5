#include "reroll_plan_dlg.h"

#include "reroll_plan_fields.h"

using namespace tarvel;

CRerollPlanDlg::CRerollPlanDlg(const CalculationInputs& inputs, const LineValues& values,
                               const PotentialLayout& current, HWND pParent)
    : ModalDialog(IDD, pParent), RerollPlanDialog(inputs, values, current, ProgramPlanFieldTexts())
{
}

BOOL CRerollPlanDlg::OnInitDialog()
{
    InitDialogControls();
    return TRUE;
}

// A field reports every change of its text (EN_CHANGE), the program's own
// included; the shared logic ignores those it makes while it fills the
// fields.
INT_PTR CRerollPlanDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE && IsPlanField(LOWORD(wParam))) {
        OnFieldChanged(LOWORD(wParam));
        return TRUE;
    }
    return ModalDialog::HandleMessage(message, wParam, lParam);
}
