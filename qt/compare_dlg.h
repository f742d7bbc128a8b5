#pragma once
// The comparison window "잠재능력 비교": the player's nine lines as lists,
// the results rewritten at every pick, the button that opens the re-roll
// plan, and the button "확인".

#include "comparison_dialog.h"
#include "modal_box.h"
#include "qt_dialog_window.h"

class CCompareDlg : public tarvel::ModalBox, public tarvel::ComparisonDialog {
    Q_OBJECT

public:
    using tarvel::ComparisonDialog::IDD;

    // The main window's last calculation: its inputs, magnitudes and best
    // layout, where the lists start. Modal to pParent, over which it opens
    // centred.
    CCompareDlg(const tarvel::CalculationInputs& inputs, const tarvel::LineValues& values,
                const tarvel::PotentialLayout& best, QWidget* pParent);

protected:
    tarvel::DialogWindow& Window() override { return m_window; }

private:
    // The re-roll plan window, opened by its button.
    void OnRerollPlan();

    QtDialogWindow m_window{*this};
};
