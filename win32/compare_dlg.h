#pragma once
// The comparison window "잠재능력 비교" on Windows, built from template 104:
// the player's nine lines as lists, the results rewritten at every pick, the
// button "게임 능력치로 채우기...", the button that opens the re-roll plan, and
// the button "확인".

#include "comparison_dialog.h"
#include "modal_dialog.h"
#include "win32_dialog_window.h"

#include <windows.h>

class CCompareDlg : public tarvel::win32::ModalDialog, public tarvel::ComparisonDialog {
public:
    using tarvel::ComparisonDialog::IDD;

    // The main window's last calculation: its inputs, magnitudes and best
    // layout, where the lists start. pMain is the main window that the
    // game-stats window fills, or nullptr for a comparison that stands
    // alone. Modal to pParent, over which it opens centred.
    CCompareDlg(const tarvel::CalculationInputs& inputs, const tarvel::LineValues& values,
                const tarvel::PotentialLayout& best, tarvel::CalculatorDialog* pMain, HWND pParent);

protected:
    tarvel::DialogWindow& Window() override { return m_window; }
    BOOL OnInitDialog() override; // the focus goes to the first list
    // The about box's key rules: Escape with any modifier closes; "확인",
    // Enter (the default button) and the caption's close button are the
    // dialog manager's.
    tarvel::KeyAction KeyActionOf(const tarvel::KeyDown& key) const override
    {
        return tarvel::AboutBoxKeyAction(key);
    }
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Button 1171 "게임 능력치로 채우기...".
    void OnFillFromGame();

    tarvel::win32::Win32DialogWindow m_window{*this};
    tarvel::CalculatorDialog* m_pMain;
};
