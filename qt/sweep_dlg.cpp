/*
 * Joins the Qt box to the shared sweep logic and fills its controls on construction.
 */
#include "sweep_dlg.h"

#include "dialog_builder.h"

using namespace tarvel;

CSweepDlg::CSweepDlg(const CalculationInputs& inputs, const LineValues& values, QWidget* pParent)
    : ModalBox(IDD, pParent), SweepDialog(inputs, values)
{
    // Called in the body, when ModalBox has built the controls and m_window exists for Window() to
    // return.
    InitDialogControls();
    // Reading starts at the marked row.
    FindControl(*this, IDC_SWEEP_TABLE)->setFocus(Qt::OtherFocusReason);
}
