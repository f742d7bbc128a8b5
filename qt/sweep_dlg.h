#pragma once
// The sweep window in Qt: template 106 with the table of the best layout by
// monster defense for the stats it was given.

#include "modal_box.h"
#include "qt_dialog_window.h"
#include "sweep_dialog.h"

class CSweepDlg : public tarvel::ModalBox, public tarvel::SweepDialog {
    Q_OBJECT

public:
    using tarvel::SweepDialog::IDD;

    // Modal to pParent, over which it opens centred; the typed defense is
    // inputs.nMonsterDefense.
    CSweepDlg(const tarvel::CalculationInputs& inputs, const tarvel::LineValues& values, QWidget* pParent);

protected:
    tarvel::DialogWindow& Window() override { return m_window; }

private:
    QtDialogWindow m_window{*this};
};
