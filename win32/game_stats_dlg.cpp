/*
 * Ties the shared game-stats logic to a modal window; when AcceptFields refuses, OnOK does nothing
 * and the window stays open.
 */
#include "game_stats_dlg.h"

using namespace tarvel;

CGameStatsDlg::CGameStatsDlg(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& lines,
                             HWND pParent)
    : ModalDialog(IDD, pParent), GameStatsDialog(inputs, values, lines)
{
}

BOOL CGameStatsDlg::OnInitDialog()
{
    InitDialogControls();
    return TRUE;
}

void CGameStatsDlg::OnOK()
{
    if (AcceptFields())
        EndDialog(IDOK);
}
