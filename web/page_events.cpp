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

namespace {

// The address changed while a message was open.
bool g_linkWaits = false;

void OpenLink()
{
    if (auto* dialog = static_cast<CTarvelDlg*>(PageDialog::Find(CTarvelDlg::IDD)))
        dialog->OpenSetupLink();
}

} // namespace

EMSCRIPTEN_KEEPALIVE void tarvel_web_dialog_closed(int templateId, int handle) { OnModalClosed(templateId, handle); }

// What waited for the message happens first; then the address as it is now,
// if it changed meanwhile.
EMSCRIPTEN_KEEPALIVE void tarvel_web_message_closed()
{
    PageDialogWindow::OnMessageClosed();
    if (g_linkWaits && !PageDialogWindow::MessageShown()) {
        g_linkWaits = false;
        OpenLink();
    }
}

// The user changed the fragment of the open page's address. While a message
// is open the window takes no input: the latest address is read when it
// closes.
EMSCRIPTEN_KEEPALIVE void tarvel_web_fragment_changed()
{
    if (PageDialogWindow::MessageShown()) {
        g_linkWaits = true;
        return;
    }
    OpenLink();
}

} // extern "C"
