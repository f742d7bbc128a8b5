#pragma once
// The sweep window on Windows: template 106 with the table of the best
// layout by monster defense for the stats it was given.

#include "modal_dialog.h"
#include "sweep_dialog.h"
#include "win32_dialog_window.h"

class CSweepDlg : public tarvel::win32::ModalDialog, public tarvel::SweepDialog {
public:
    using tarvel::SweepDialog::IDD;

    // Modal to pParent, over which it opens centred; the typed defense is
    // inputs.nMonsterDefense.
    CSweepDlg(const tarvel::CalculationInputs& inputs, const tarvel::LineValues& values, HWND pParent);

protected:
    tarvel::DialogWindow& Window() override { return m_window; }
    BOOL OnInitDialog() override;
    // Escape closes the window whatever modifiers are held; F1 asks for
    // help. "확인", Enter (the default button) and the caption's close button
    // are the dialog manager's.
    tarvel::KeyAction KeyActionOf(const tarvel::KeyDown& key) const override { return tarvel::AboutBoxKeyAction(key); }

private:
    tarvel::win32::Win32DialogWindow m_window{*this};
};
