/*
 * Puts the shared game-stats logic into a modal box that refused fields keep open.
 */
#include "game_stats_dlg.h"

#include "dialog_builder.h"

#include <QPushButton>

using namespace tarvel;

CGameStatsDlg::CGameStatsDlg(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& lines,
                             QWidget* pParent)
    : ModalBox(IDD, pParent), GameStatsDialog(inputs, values, lines)
{
    connect(FindControl<QPushButton>(*this, IDCANCEL), &QPushButton::clicked, this, &QDialog::reject);
    InitDialogControls();
}

// ModalBox connects IDOK to the virtual accept(), so the button's click lands here.
void CGameStatsDlg::accept()
{
    if (AcceptFields())
        ModalBox::accept();
}
