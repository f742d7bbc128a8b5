#pragma once
// What the page's script (page_library.js) does for the program: it draws
// elements and reports events, nothing more. Texts travel as UTF-16 with
// their length; elements are named by the handles that the drawing calls
// return.

extern "C" {

// The element of a whole dialog: the page's main window (modal 0) or a modal
// <dialog> (modal 1); `kind` names it in data-dialog ("main", "about").
int tarvel_page_create_dialog(int templateId, int modal, const char* kind, const char16_t* caption,
                              int captionLength, int cx, int cy);
// One element inside `parent` (a handle, or the dialog's own handle), of a
// web::PageElement kind, at a position in dialog units from the parent's
// corner. `controlId` goes into data-control-id, except for a radio set.
int tarvel_page_add_element(int dialog, int parent, int element, int controlId, const char16_t* text,
                            int textLength, int x, int y, int cx, int cy, int style, int labelFor, int live);
void tarvel_page_remove_dialog(int dialog);
void tarvel_page_show_modal(int dialog);
void tarvel_page_close_modal(int dialog);

void tarvel_page_set_text(int dialog, int controlId, const char16_t* text, int textLength);
// Length of what the control holds (a field its text, a list its selected
// entry, a label its text), then that text into a buffer of that length.
int tarvel_page_text_length(int dialog, int controlId);
void tarvel_page_copy_text(int dialog, int controlId, char16_t* buffer, int length);
void tarvel_page_add_option(int dialog, int controlId, const char16_t* text, int textLength);
void tarvel_page_select_option(int dialog, int controlId, int index);
// The index of a list's selected entry, -1 for none.
int tarvel_page_selected_index(int dialog, int controlId);
void tarvel_page_check_radio(int dialog, int controlId);
void tarvel_page_enable(int dialog, int controlId, int enabled);
void tarvel_page_focus(int dialog, int controlId, int selectAll);
// A field that takes numbers: the phone's number keyboard (decimal 1 with a
// decimal point), whose Enter key reads "go".
void tarvel_page_set_number_field(int dialog, int controlId, int decimal);
// Marks a field as holding what it cannot take (aria-invalid), or not.
void tarvel_page_set_invalid(int dialog, int controlId, int invalid);
// Scrolls the group box that holds the control into view, where the page's
// layout wants that after a calculation (the narrow one).
void tarvel_page_reveal_group(int dialog, int controlId);
// Where a window is one column (narrow screens), scrolls the control just
// into view, as little as it takes.
void tarvel_page_reveal_control(int dialog, int controlId);

// The message box: a modal <dialog role="alertdialog">; tarvel_web_message_closed follows its closing.
void tarvel_page_show_message(const char16_t* caption, int captionLength, const char16_t* text, int textLength,
                              const char16_t* button, int buttonLength);

void tarvel_page_set_title(const char16_t* text, int textLength);
// The address's fragment, without "#": its length, and the text into the
// buffer when it fits.
int tarvel_page_read_fragment(char16_t* buffer, int capacity);
// Replaces the fragment without a new history entry, when it differs.
void tarvel_page_replace_fragment(const char* ascii);
// The page is ready for its user; marked for measurements and tests.
void tarvel_page_ready();
}
