#include "compare_dlg.h"

#include "game_stats_dlg.h"
#include "page_functions.h"
#include "reroll_plan_dlg.h"

#include <memory>

using namespace tarvel;
using namespace tarvel::web;

CCompareDlg::CCompareDlg(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& best,
                         CalculatorDialog& main, std::function<void(const PotentialLayout&)> onLinesChanged,
                         PlanFieldTexts& planFields, std::function<void()> onPlanChanged)
    : PageDialog(IDD, "compare"), ComparisonDialog(inputs, values, best), m_main(main),
      m_onLinesChanged(std::move(onLinesChanged)), m_planFields(planFields), m_onPlanChanged(std::move(onPlanChanged))
{
}

bool CCompareDlg::OnInitDialog()
{
    InitDialogControls();
    return true; // the focus goes to the first tab stop, the weapon's first list
}

void CCompareDlg::OnCommand(int id, Notification code)
{
    // The comparison stays open under the game-stats window, so it is there
    // when the stats come back.
    if (id == IDC_FILL_FROM_GAME && code == Notification::Clicked)
        RunModal(std::make_unique<CGameStatsDlg>(Inputs(), Values(), CurrentLayout(),
                                                 [this](const StatTotals& base) { EnterGameStats(m_main, base); }));
    if (code == Notification::Clicked && id == IDC_OPEN_REROLL_PLAN)
        RunModal(std::make_unique<CRerollPlanDlg>(Inputs(), Values(), CurrentLayout(), m_planFields, m_onPlanChanged));
    if (code != Notification::SelectionChanged)
        return;
    OnListSelected(id, tarvel_page_selected_index(Handle(), id));
    // One column: the answer stands after the nine lists, so a pick brings
    // it into view.
    tarvel_page_reveal_control(Handle(), IDC_REROLL_ANSWER);
}

void CCompareDlg::OnCurrentLinesChanged()
{
    // Calling an empty std::function throws, so the check lets a caller pass none.
    if (m_onLinesChanged)
        m_onLinesChanged(CurrentLayout());
}
