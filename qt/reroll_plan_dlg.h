#pragma once
// The re-roll plan window in Qt: template 120, its fields' edits routed to
// the shared logic, which rewrites the results at each one.

#include "modal_box.h"
#include "qt_dialog_window.h"
#include "reroll_plan_dialog.h"

class CRerollPlanDlg : public tarvel::ModalBox, public tarvel::RerollPlanDialog {
    Q_OBJECT

public:
    using tarvel::RerollPlanDialog::IDD;

    // The comparison's inputs, magnitudes and current lines; the fields
    // start with what the last plan window of the run held. Modal to
    // pParent, over which it opens centred.
    CRerollPlanDlg(const tarvel::CalculationInputs& inputs, const tarvel::LineValues& values,
                   const tarvel::PotentialLayout& current, QWidget* pParent);

protected:
    tarvel::DialogWindow& Window() override { return m_window; }

private:
    QtDialogWindow m_window{*this};
};
