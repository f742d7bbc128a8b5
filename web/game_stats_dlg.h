#pragma once
// The game-stats window on the page: template 108 as a modal <dialog> over
// the comparison. "확인" and Enter close it once the fields pass and hand the
// stats without the lines on; "취소" and Escape close it with nothing.

#include "game_stats_dialog.h"
#include "page_dialog.h"
#include "page_dialog_window.h"

#include <functional>

class CGameStatsDlg : public tarvel::web::PageDialog, public tarvel::GameStatsDialog {
public:
    static constexpr int IDD = tarvel::IDD_GAME_STATS_DIALOG;

    // The comparison's stats, magnitudes and the player's lines; `onAccepted`
    // hears of the stats without the lines once the window has closed on
    // "확인".
    CGameStatsDlg(const tarvel::CalculationInputs& inputs, const tarvel::LineValues& values,
                  const tarvel::PotentialLayout& lines, std::function<void(const tarvel::StatTotals&)> onAccepted);

protected:
    tarvel::DialogWindow& Window() override { return m_window; }
    bool OnInitDialog() override;
    void OnCommand(int id, tarvel::web::Notification code) override;
    // Escape closes it whatever modifiers are held; Enter in a field is
    // "확인", the default button's, as the desktop's dialog manager makes it.
    tarvel::KeyAction KeyActionOf(const tarvel::KeyDown& key) const override
    {
        if (key.key == tarvel::DialogKey::Enter && key.target == tarvel::KeyTarget::Other)
            return tarvel::KeyAction::Accept;
        return tarvel::AboutBoxKeyAction(key);
    }
    void OnOK() override;

private:
    tarvel::web::PageDialogWindow m_window{*this};
    std::function<void(const tarvel::StatTotals&)> m_onAccepted;
};
