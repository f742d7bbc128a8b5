#pragma once
// The about box: the icon, the program with its maker, the rights notice and
// the button "확인", built from template 100.

#include "modal_dialog.h"
#include "resource_ids.h"

class CAboutDlg : public tarvel::win32::ModalDialog {
public:
    static constexpr int IDD = tarvel::IDD_ABOUTBOX;

    // Modal to pParent, over which it opens centred.
    explicit CAboutDlg(HWND pParent);

protected:
    // Escape closes the box whatever modifiers are held; F1 asks for help.
    // "확인", Enter (the default button) and the caption's close button are
    // the dialog manager's: they issue the accept and cancel commands.
    tarvel::KeyAction KeyActionOf(const tarvel::KeyDown& key) const override { return tarvel::AboutBoxKeyAction(key); }
};
