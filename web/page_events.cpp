// The page's events, as its script reports them, to the dialog they belong to.

#include "page_dialog.h"
#include "page_dialog_window.h"
#include "tarvel_dlg.h"
#include "window_text.h"

#include <emscripten/emscripten.h>

using namespace tarvel::web;

extern "C" {

EMSCRIPTEN_KEEPALIVE void tarvel_web_command(int templateId, int controlId, int code)
{
    if (PageDialog* dialog = PageDialog::Find(templateId))
        dialog->OnControlEvent(controlId, static_cast<Notification>(code));
}

// `key` is the key's name in UTF-8 ("Escape", "Enter", "F1", "a", ...).
// Keys that compose text in an input method are the input method's.
EMSCRIPTEN_KEEPALIVE int tarvel_web_key_down(int templateId, const char* key, int shift, int control, int alt,
                                             int composing, int targetId)
{
    PageDialog* dialog = PageDialog::Find(templateId);
    if (!dialog || composing)
        return 0;
    return dialog->OnKeyDown(tarvel::Utf16Text(key), shift != 0, control != 0, alt != 0, targetId) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tarvel_web_dialog_closed(int templateId) { OnModalClosed(templateId); }

EMSCRIPTEN_KEEPALIVE void tarvel_web_message_closed() { PageDialogWindow::OnMessageClosed(); }

// The user changed the fragment of the open page's address. While a message
// is open the window takes no input, from the address neither.
EMSCRIPTEN_KEEPALIVE void tarvel_web_fragment_changed()
{
    if (PageDialogWindow::MessageShown())
        return;
    if (auto* dialog = static_cast<CTarvelDlg*>(PageDialog::Find(CTarvelDlg::IDD)))
        dialog->OpenSetupLink();
}

} // extern "C"
