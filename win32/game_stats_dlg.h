#pragma once
// The game-stats window on Windows, built from template 108: the three stats
// as the game shows them. "확인" and Enter end it once the fields pass;
// "취소", Escape and the caption's close button change nothing.

#include "game_stats_dialog.h"
#include "modal_dialog.h"
#include "win32_dialog_window.h"

#include <windows.h>

class CGameStatsDlg : public tarvel::win32::ModalDialog, public tarvel::GameStatsDialog {
public:
    using tarvel::GameStatsDialog::IDD;

    // The comparison's stats, magnitudes and the player's lines; modal to
    // pParent, over which it opens centred.
    CGameStatsDlg(const tarvel::CalculationInputs& inputs, const tarvel::LineValues& values,
                  const tarvel::PotentialLayout& lines, HWND pParent);

protected:
    tarvel::DialogWindow& Window() override { return m_window; }
    BOOL OnInitDialog() override; // the focus goes to the first field
    void OnOK() override;
    // Escape with any modifier closes, as in the other boxes.
    tarvel::KeyAction KeyActionOf(const tarvel::KeyDown& key) const override
    {
        return tarvel::AboutBoxKeyAction(key);
    }

private:
    tarvel::win32::Win32DialogWindow m_window{*this};
};
