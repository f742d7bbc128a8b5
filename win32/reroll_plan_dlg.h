#pragma once
// The re-roll plan window on Windows, built from template 120: the fields'
// changes go to the shared logic, which rewrites the results at each one.

#include "modal_dialog.h"
#include "reroll_plan_dialog.h"
#include "win32_dialog_window.h"

#include <windows.h>

class CRerollPlanDlg : public tarvel::win32::ModalDialog, public tarvel::RerollPlanDialog {
public:
    using tarvel::RerollPlanDialog::IDD;

    // The comparison's inputs, magnitudes and current lines; the fields
    // start with what the last plan window of the run held. Modal to
    // pParent, over which it opens centred.
    CRerollPlanDlg(const tarvel::CalculationInputs& inputs, const tarvel::LineValues& values,
                   const tarvel::PotentialLayout& current, HWND pParent);

protected:
    tarvel::DialogWindow& Window() override { return m_window; }
    BOOL OnInitDialog() override; // the focus goes to the first field
    // Escape with any modifier closes; "확인", Enter (the default button) and
    // the caption's close button are the dialog manager's.
    tarvel::KeyAction KeyActionOf(const tarvel::KeyDown& key) const override
    {
        return tarvel::AboutBoxKeyAction(key);
    }
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    tarvel::win32::Win32DialogWindow m_window{*this};
};
