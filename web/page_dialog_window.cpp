/*
 * Gives the window logic its controls by id and keeps its actions in order around a message box
 * that cannot block. Changes to texts, selections, enabling and focus pass through AfterMessage,
 * which runs them at once or queues them while a message is open. OnMessageClosed then works the
 * queue off. Reading a text and adding a list entry skip the queue. The queue is shared by the
 * windows of all dialogs.
 */
#include "page_dialog_window.h"

#include "dialog_template.h"
#include "page_dialog.h"
#include "page_functions.h"
#include "resource_ids.h"
#include "window_text.h"

#include <deque>

namespace tarvel::web {

namespace {

// Steps that wait for the open message box; a message shown while another is
// open waits there too.
struct MessageQueue {
    bool shown = false;
    std::deque<std::function<void()>> steps;
};

MessageQueue& Queue()
{
    static MessageQueue queue;
    return queue;
}

int Length(std::u16string_view text) { return static_cast<int>(text.size()); }

} // namespace

void PageDialogWindow::AfterMessage(std::function<void()> step)
{
    if (Queue().shown)
        Queue().steps.push_back(std::move(step));
    else
        step();
}

bool PageDialogWindow::MessageShown() { return Queue().shown; }

void PageDialogWindow::OnMessageClosed()
{
    // Cleared first, so that a step which calls AfterMessage itself runs at once.
    Queue().shown = false;
    // A step may open the next message. With focus, message, set text waiting, the focus runs, the
    // message opens and the loop stops; the text waits for that message to close.
    while (!Queue().shown && !Queue().steps.empty()) {
        const std::function<void()> step = std::move(Queue().steps.front());
        // Removed before it runs, so the next closing starts with the step after it.
        Queue().steps.pop_front();
        step();
    }
}

std::u16string PageDialogWindow::GetItemText(int id) const
{
    // Gives what the page holds now; a text still queued is not seen.
    std::u16string text(static_cast<std::size_t>(tarvel_page_text_length(m_dialog.Handle(), id)), u'\0');
    tarvel_page_copy_text(m_dialog.Handle(), id, text.data(), Length(text));
    return text;
}

void PageDialogWindow::SetItemText(int id, std::u16string_view text)
{
    // The step owns a copy, because the caller's view may be gone when it runs. It keeps the
    // handle, not this object.
    AfterMessage([handle = m_dialog.Handle(), id, copy = std::u16string(text)] {
        tarvel_page_set_text(handle, id, copy.data(), Length(copy));
    });
}

bool PageDialogWindow::AddListEntry(int id, std::u16string_view text)
{
    // False, with nothing added, when the template has no drop-down list of this id.
    for (const ControlTemplate& control : m_dialog.Template().controls) {
        if (control.id == id && control.kind == ControlKind::DropDownList) {
            tarvel_page_add_option(m_dialog.Handle(), id, text.data(), Length(text));
            return true;
        }
    }
    return false;
}

// Setting the selection from the program fires no change event, so this
// notifies nobody.
void PageDialogWindow::SelectListEntry(int id, int index)
{
    AfterMessage([handle = m_dialog.Handle(), id, index] { tarvel_page_select_option(handle, id, index); });
}

// The page's list holds its selected entry as its text.
std::u16string PageDialogWindow::SelectedListText(int id) const { return GetItemText(id); }

void PageDialogWindow::CheckRadio(int id)
{
    AfterMessage([handle = m_dialog.Handle(), id] { tarvel_page_check_radio(handle, id); });
}

void PageDialogWindow::EnableItem(int id, bool enabled)
{
    AfterMessage([handle = m_dialog.Handle(), id, enabled] { tarvel_page_enable(handle, id, enabled ? 1 : 0); });
}

void PageDialogWindow::ShowWarningMessage(std::u16string_view text)
{
    AfterMessage([copy = std::u16string(text)] {
        // Set inside the step: set before AfterMessage, it would make the message wait for its own
        // closing.
        Queue().shown = true;
        const std::u16string caption = LoadWindowString(AFX_IDS_APP_TITLE);
        const std::u16string button = LoadWindowString(IDS_MESSAGE_OK);
        tarvel_page_show_message(caption.data(), Length(caption), copy.data(), Length(copy), button.data(),
                                 Length(button));
    });
}

void PageDialogWindow::FocusAndSelectAll(int id)
{
    AfterMessage([handle = m_dialog.Handle(), id] { tarvel_page_focus(handle, id, 1); });
}

} // namespace tarvel::web
