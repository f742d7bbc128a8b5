#include "sweep_dlg.h"

using namespace tarvel;

CSweepDlg::CSweepDlg(const CalculationInputs& inputs, const LineValues& values, HWND pParent)
    : ModalDialog(IDD, pParent), SweepDialog(inputs, values)
{
}

BOOL CSweepDlg::OnInitDialog()
{
    InitDialogControls();
    // Reading starts at the marked row; the dialog manager would put the
    // focus there too, as the first tab stop.
    SetFocus(GetDlgItem(m_hWnd, IDC_SWEEP_TABLE));
    return FALSE;
}
