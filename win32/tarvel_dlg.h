#pragma once
// The calculator window on Windows: a dialog built from template 102 whose
// dialog procedure routes the controls' notifications to the shared
// handlers, and which carries out the key rules before the dialog manager
// sees a key.

#include "calculator_dialog.h"
#include "modal_dialog.h"
#include "win32_dialog_window.h"

#include <windows.h>

class CTarvelDlg : public tarvel::win32::ModalDialog, public tarvel::CalculatorDialog {
public:
    explicit CTarvelDlg(HWND pParent = nullptr);

    using tarvel::CalculatorDialog::IDD;

protected:
    tarvel::DialogWindow& Window() override { return m_window; }
    BOOL OnInitDialog() override;
    // Escape does nothing, Enter presses the focused button or is the accept
    // command, F1 asks for help; carried out before the dialog manager sees
    // the key.
    tarvel::KeyAction KeyActionOf(const tarvel::KeyDown& key) const override
    {
        return tarvel::MainWindowKeyAction(key);
    }
    // The accept command, issued by Enter outside the push buttons: it
    // neither transfers nor closes.
    void OnOK() override {}
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // False leaves the command to the default processing.
    BOOL OnSysCommand(UINT nID, LPARAM lParam);
    BOOL OnPaint();
    HICON OnQueryDragIcon() const { return m_hIcon; }
    void OnBnClickedAbout();
    // The comparison window, opened from the system menu or the strip's button.
    void OnCompare();
    // The sweep window, opened from the system menu or the strip's button.
    void OnSweepBox();
    // Control notifications (WM_COMMAND) by control and notification code.
    BOOL OnCommand(int id, int code);
    // A separator, then the window's own entries (kSystemMenuEntries).
    void AppendSystemMenuEntries();

    tarvel::win32::Win32DialogWindow m_window{*this};
    HICON m_hIcon;
};
