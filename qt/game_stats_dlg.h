#pragma once
// The game-stats window in Qt: template 108 with the three stats as the game
// shows them. "확인" accepts once the fields pass; "취소", Escape and the
// caption's close button change nothing.

#include "game_stats_dialog.h"
#include "modal_box.h"
#include "qt_dialog_window.h"

class CGameStatsDlg : public tarvel::ModalBox, public tarvel::GameStatsDialog {
    Q_OBJECT

public:
    using tarvel::GameStatsDialog::IDD;

    // The comparison's stats, magnitudes and the player's lines; modal to
    // pParent, over which it opens centred.
    CGameStatsDlg(const tarvel::CalculationInputs& inputs, const tarvel::LineValues& values,
                  const tarvel::PotentialLayout& lines, QWidget* pParent);

    // "확인" and Enter: the box closes only on fields it accepts.
    void accept() override;

protected:
    tarvel::DialogWindow& Window() override { return m_window; }

private:
    QtDialogWindow m_window{*this};
};
