/*
 * Turns the comparison window's WM_COMMAND notifications into calls to the shared comparison logic
 * or into nested modal windows. Both nested windows are built at the click from Inputs, Values and
 * CurrentLayout, and have this window as owner, so it is disabled while they run. Other messages
 * go on to ModalDialog, which handles the accept and cancel commands.
 */
#include "compare_dlg.h"

#include "comparison_grid.h"
#include "game_stats_dlg.h"
#include "reroll_plan_dlg.h"

using namespace tarvel;

CCompareDlg::CCompareDlg(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& best,
                         CalculatorDialog* pMain, HWND pParent)
    : ModalDialog(IDD, pParent), ComparisonDialog(inputs, values, best), m_pMain(pMain)
{
}

void CCompareDlg::OnFillFromGame()
{
    CGameStatsDlg dlgGameStats(Inputs(), Values(), CurrentLayout(), m_hWnd);
    // StatsWithoutLines is dereferenced only after IDOK, which CGameStatsDlg::OnOK gives only once
    // AcceptFields has passed.
    if (dlgGameStats.DoModal() == IDOK && m_pMain != nullptr)
        EnterGameStats(*m_pMain, *dlgGameStats.StatsWithoutLines());
}

BOOL CCompareDlg::OnInitDialog()
{
    InitDialogControls();
    return TRUE;
}

// A list reports the player's picks (CBN_SELCHANGE); the program's own
// selections (CB_SETCURSEL) notify nobody.
INT_PTR CCompareDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE && GridIndexOf(LOWORD(wParam))) {
        // lParam carries the handle of the list that sent the notification.
        const auto entry = static_cast<int>(SendMessageW(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0));
        OnListSelected(LOWORD(wParam), entry);
        return TRUE;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_FILL_FROM_GAME) {
        OnFillFromGame();
        return TRUE;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_OPEN_REROLL_PLAN) {
        // For the lines the lists show now.
        CRerollPlanDlg dlgPlan(Inputs(), Values(), CurrentLayout(), m_hWnd);
        dlgPlan.DoModal();
        return TRUE;
    }
    return ModalDialog::HandleMessage(message, wParam, lParam);
}
