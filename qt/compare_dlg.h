#pragma once
// The comparison window "잠재능력 비교": the player's nine lines as lists,
// the results rewritten at every pick, the button "게임 능력치로 채우기...",
// the button that opens the re-roll plan, and the button "확인".

#include "comparison_dialog.h"
#include "modal_box.h"
#include "qt_dialog_window.h"

class CCompareDlg : public tarvel::ModalBox, public tarvel::ComparisonDialog {
    Q_OBJECT

public:
    using tarvel::ComparisonDialog::IDD;

    // The main window's last calculation: its inputs, magnitudes and best
    // layout, where the lists start. pMain is the main window that the
    // game-stats window fills, or nullptr for a comparison that stands
    // alone. Modal to pParent, over which it opens centred.
    CCompareDlg(const tarvel::CalculationInputs& inputs, const tarvel::LineValues& values,
                const tarvel::PotentialLayout& best, tarvel::CalculatorDialog* pMain, QWidget* pParent);

protected:
    tarvel::DialogWindow& Window() override { return m_window; }

private:
    // Button 1171 "게임 능력치로 채우기...".
    void OnFillFromGame();
    // Button 1172 "재설정 계획...": the re-roll plan window.
    void OnRerollPlan();

    QtDialogWindow m_window{*this};
    tarvel::CalculatorDialog* m_pMain;
};
