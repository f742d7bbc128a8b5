#pragma once
// The about box: the icon, the program with its maker, the rights notice and
// the button "확인", built from template 100.

#include "modal_dialog.h"
#include "resource_ids.h"
#include "win32_dialog_window.h"

class CAboutDlg : public tarvel::win32::ModalDialog {
public:
    static constexpr int IDD = tarvel::IDD_ABOUTBOX;

    // Modal to pParent, over which it opens centred.
    explicit CAboutDlg(HWND pParent);

protected:
    // Escape closes the box whatever modifiers are held; F1 asks for help.
    BOOL PreTranslateMessage(MSG& msg) override;

private:
    tarvel::win32::Win32DialogWindow m_window{*this};
};
