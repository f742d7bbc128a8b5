#pragma once
// The about box: the icon, the program with its maker, the rights notice and
// the button "확인", built from template 100 as a modal <dialog>.

#include "page_dialog.h"
#include "resource_ids.h"

class CAboutDlg : public tarvel::web::PageDialog {
public:
    static constexpr int IDD = tarvel::IDD_ABOUTBOX;

    CAboutDlg() : PageDialog(IDD, "about") {}

protected:
    void OnCommand(int, tarvel::web::Notification) override {}
    // Escape closes the box whatever modifiers are held; "확인" and Enter on
    // it issue the accept command, which closes it too.
    tarvel::KeyAction KeyActionOf(const tarvel::KeyDown& key) const override
    {
        return tarvel::AboutBoxKeyAction(key);
    }
};
