/*
 * Puts a template's elements into the page and turns the page's clicks and keys into calls of the
 * dialog's handlers. Two maps keyed by template id hold the shared state: one finds the dialog an
 * event is for, the other owns the modal ones. A dialog registers in its constructor and gets its
 * page handle in Create. A modal one closes in two steps: EndDialog asks the page to close it, and
 * the object goes when OnModalClosed hears of it.
 */
#include "page_dialog.h"

#include "page_functions.h"
#include "page_layout.h"
#include "resource_ids.h"
#include "window_text.h"

#include <map>

namespace tarvel::web {

namespace {

// One dialog per template is on the page at a time.
std::map<int, PageDialog*>& LiveDialogs()
{
    static std::map<int, PageDialog*> dialogs;
    return dialogs;
}

DialogKey DialogKeyOf(std::u16string_view key)
{
    if (key == u"Escape")
        return DialogKey::Escape;
    if (key == u"Enter")
        return DialogKey::Enter;
    if (key == u"F1")
        return DialogKey::F1;
    return DialogKey::Other;
}

// Modal dialogs on the page, by template.
std::map<int, std::unique_ptr<PageDialog>>& ModalDialogs()
{
    static std::map<int, std::unique_ptr<PageDialog>> dialogs;
    return dialogs;
}

} // namespace

void RunModal(std::unique_ptr<PageDialog> dialog)
{
    PageDialog& shown = *dialog;
    // The map owns the dialog before Create runs. A dialog still in this slot is destroyed here;
    // the new one has already registered in LiveDialogs, so the old destructor leaves that entry
    // alone.
    ModalDialogs()[shown.Template().id] = std::move(dialog);
    shown.Create(true);
}

void OnModalClosed(int templateId, int handle)
{
    const auto found = ModalDialogs().find(templateId);
    // If handle 3 is reported closed while the slot already holds handle 5, nothing is erased.
    if (found != ModalDialogs().end() && found->second->Handle() == handle)
        ModalDialogs().erase(found);
}

// `templateId` must name an existing template, since the other methods dereference it unchecked.
PageDialog::PageDialog(int templateId, const char* kind) : m_template(FindDialogTemplate(templateId)), m_kind(kind)
{
    LiveDialogs()[templateId] = this;
}

PageDialog::~PageDialog()
{
    // A newer dialog of the same template may have taken the entry over; erasing it would cut that
    // one off from its events.
    if (Find(m_template->id) == this)
        LiveDialogs().erase(m_template->id);
    if (m_handle >= 0)
        tarvel_page_remove_dialog(m_handle);
}

PageDialog* PageDialog::Find(int templateId)
{
    const auto found = LiveDialogs().find(templateId);
    return found == LiveDialogs().end() ? nullptr : found->second;
}

void PageDialog::Create(bool modal)
{
    m_modal = modal;
    const std::u16string caption = Utf16Text(m_template->caption);
    m_handle = tarvel_page_create_dialog(m_template->id, modal ? 1 : 0, m_kind, caption.data(),
                                         static_cast<int>(caption.size()), m_template->cx, m_template->cy);
    // A parent is listed before its children. Rows and radio sets have no control, so they go out
    // with empty text, id 0 and style 0.
    for (const PageNode& node : PageNodesOf(*m_template)) {
        const std::u16string text = node.control ? Utf16Text(node.control->text) : std::u16string();
        tarvel_page_add_element(m_handle, node.parent, static_cast<int>(node.element),
                                node.control ? node.control->id : 0, text.data(), static_cast<int>(text.size()),
                                node.x, node.y, node.cx, node.cy, node.control ? static_cast<int>(node.control->style) : 0,
                                node.labelFor, node.liveRegion ? 1 : 0);
    }
    if (modal)
        tarvel_page_show_modal(m_handle);
    // The first tab stop of the template takes the focus, as a dialog's
    // initialisation gives it.
    if (OnInitDialog()) {
        // This follows template order, which can differ from the order on the page.
        for (const ControlTemplate& control : m_template->controls) {
            if (control.style & kTabStop) {
                tarvel_page_focus(m_handle, control.id, 0);
                break;
            }
        }
    }
}

void PageDialog::EndDialog()
{
    if (m_modal)
        tarvel_page_close_modal(m_handle);
}

void PageDialog::OnOK()
{
    EndDialog();
}

void PageDialog::OnCancel()
{
    EndDialog();
}

void PageDialog::OnControlEvent(int id, Notification code)
{
    // A click on IDOK does not reach OnCommand.
    if (id == IDOK && code == Notification::Clicked) {
        OnOK();
        return;
    }
    OnCommand(id, code);
}

bool PageDialog::OnKeyDown(std::u16string_view key, bool shift, bool control, bool alt, int targetId)
{
    KeyDown down;
    down.key = DialogKeyOf(key);
    down.shift = shift;
    down.control = control;
    down.alt = alt;
    // An open list is a popup of the browser's own, whose keys never reach
    // the page, so no target here is one.
    down.target = KeyTarget::Other;
    for (const ControlTemplate& control : m_template->controls) {
        if (control.id == targetId && control.kind == ControlKind::PushButton)
            down.target = KeyTarget::PushButton;
    }
    switch (KeyActionOf(down)) {
    case KeyAction::Swallow:
        return true;
    case KeyAction::PressFocusedButton:
        // Takes the route of a click, so Enter on a focused IDOK button ends in OnOK too.
        OnControlEvent(targetId, Notification::Clicked);
        return true;
    case KeyAction::Accept:
        OnAcceptKey(targetId);
        return true;
    case KeyAction::Cancel:
        OnCancel();
        return true;
    case KeyAction::Help:
        // No help ships with the program, and F1 belongs to the browser's
        // own help: the page leaves it alone.
    case KeyAction::PassOn:
        break;
    }
    return false;
}

} // namespace tarvel::web
