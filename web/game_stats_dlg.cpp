#include "game_stats_dlg.h"

using namespace tarvel;
using namespace tarvel::web;

CGameStatsDlg::CGameStatsDlg(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& lines,
                             std::function<void(const StatTotals&)> onAccepted)
    : PageDialog(IDD, "game-stats"), GameStatsDialog(inputs, values, lines), m_onAccepted(std::move(onAccepted))
{
}

bool CGameStatsDlg::OnInitDialog()
{
    InitDialogControls();
    return true; // the focus goes to the first tab stop, the boss-damage field
}

void CGameStatsDlg::OnCommand(int id, Notification code)
{
    if (id == IDCANCEL && code == Notification::Clicked)
        OnCancel();
}

// A refused field keeps the window open with its message; the stats go on
// once the window is closed, so that what they change is not behind it.
void CGameStatsDlg::OnOK()
{
    if (!AcceptFields())
        return;
    EndDialog();
    if (m_onAccepted)
        m_onAccepted(*StatsWithoutLines());
}
