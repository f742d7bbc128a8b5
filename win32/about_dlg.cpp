#include "about_dlg.h"

#include "help_command.h"
#include "key_messages.h"

using namespace tarvel;
using namespace tarvel::win32;

CAboutDlg::CAboutDlg(HWND pParent) : ModalDialog(IDD, pParent) {}

// "확인", Enter (the default button) and the caption's close button are the
// dialog manager's: they issue the accept and cancel commands.
BOOL CAboutDlg::PreTranslateMessage(MSG& msg)
{
    const std::optional<KeyDown> key = KeyDownOf(msg);
    if (!key)
        return FALSE;
    switch (AboutBoxKeyAction(*key)) {
    case KeyAction::Cancel:
        OnCancel();
        return TRUE;
    case KeyAction::Help:
        OnHelp(m_window);
        return TRUE;
    default:
        return FALSE;
    }
}
