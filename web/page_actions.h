#pragma once
// Buttons beside a window on the page (page_actions.js): the page's form of
// the entries that a desktop window puts in its menus.

namespace tarvel::web {

class PageDialog;

// A button after the dialog's element, outside its frame, captioned with the
// menu entry's string without its mnemonic ("잠재능력 비교(&P)..." shows
// "잠재능력 비교..."); a click is the dialog's command `commandId`, as a
// click on one of its controls is.
void AddMenuAction(const PageDialog& dialog, int commandId, int stringId);

// Copies the page's address, the setup link, to the clipboard and says so
// beside the buttons; where the browser refuses, shows the link selected in
// a field with a note, for the reader to copy.
void CopySetupLink();

} // namespace tarvel::web

extern "C" {

// Appends a button to the bar that follows the element of `dialog` (a
// handle of tarvel_page_create_dialog, built from template `templateId`).
void tarvel_page_add_action(int dialog, int templateId, int commandId, const char16_t* text, int textLength);
// Copies the address to the clipboard, then shows `copied` after the bar of
// the main window's buttons; where the browser refuses, shows the address
// selected in a field with `refused`.
void tarvel_page_copy_link(const char16_t* copied, int copiedLength, const char16_t* refused, int refusedLength);
}
