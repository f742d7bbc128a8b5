/*
 * Connects the comparison window's layout lists and two buttons to their handlers; each button
 * opens a nested modal dialog on the inputs, values and lines current at the click.
 */
#include "compare_dlg.h"

#include "comparison_grid.h"
#include "dialog_builder.h"
#include "game_stats_dlg.h"
#include "reroll_plan_dlg.h"

#include <QComboBox>
#include <QPushButton>

using namespace tarvel;

CCompareDlg::CCompareDlg(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& best,
                         CalculatorDialog* pMain, QWidget* pParent)
    : ModalBox(IDD, pParent), ComparisonDialog(inputs, values, best), m_pMain(pMain)
{
    for (int index = 0; index < kLayoutSize; ++index) {
        // Captured by value below, since the slot runs long after this loop variable is gone.
        const int id = GridListId(index);
        // activated: the player's picks only, never the program's own selections.
        connect(FindControl<QComboBox>(*this, id), &QComboBox::activated, this,
                [this, id](int entry) { OnListSelected(id, entry); });
    }
    connect(FindControl<QPushButton>(*this, IDC_FILL_FROM_GAME), &QPushButton::clicked, this,
            &CCompareDlg::OnFillFromGame);
    connect(FindControl<QPushButton>(*this, IDC_OPEN_REROLL_PLAN), &QPushButton::clicked, this,
            &CCompareDlg::OnRerollPlan);
    InitDialogControls();
}

void CCompareDlg::OnFillFromGame()
{
    CGameStatsDlg dlgGameStats(Inputs(), Values(), CurrentLayout(), this);
    // Cancelling changes nothing, and without a main dialog an accepted result is dropped. The
    // dereference is unchecked, so the dialog may accept only while it holds stats.
    if (dlgGameStats.exec() == QDialog::Accepted && m_pMain != nullptr)
        EnterGameStats(*m_pMain, *dlgGameStats.StatsWithoutLines());
}

// For the lines the lists show now.
void CCompareDlg::OnRerollPlan()
{
    CRerollPlanDlg dlgPlan(Inputs(), Values(), CurrentLayout(), this);
    // The exit code is ignored: closing the plan either way triggers nothing here.
    dlgPlan.exec();
}
