#pragma once
// A dialog built from a template into the page: the main window as part of
// the page, any other as a modal <dialog>. Events of its elements arrive
// through the functions of page_events.cpp; the dialog carries out the key
// rules and routes clicks and selections to its handlers.

#include "dialog_keys.h"
#include "dialog_template.h"

#include <memory>
#include <string_view>

namespace tarvel::web {

// Notification codes of a control event.
enum class Notification {
    Clicked,          // a push button or radio button
    SelectionChanged, // a drop-down list
    TextChanged,      // a field, at each change the user makes
};

class PageDialog {
public:
    // `kind` names the dialog in the page's data-dialog attribute.
    PageDialog(int templateId, const char* kind);
    virtual ~PageDialog();
    PageDialog(const PageDialog&) = delete;
    PageDialog& operator=(const PageDialog&) = delete;

    // Builds the dialog and runs its initialisation; a modal one is shown
    // over the page until EndDialog.
    void Create(bool modal);
    void EndDialog();

    // Page events; true when the key press is consumed.
    void OnControlEvent(int id, Notification code);
    bool OnKeyDown(std::u16string_view key, bool shift, bool control, bool alt, int targetId);
    // The dialog built from this template, if it is on the page.
    static PageDialog* Find(int templateId);

    const DialogTemplate& Template() const { return *m_template; }
    int Handle() const { return m_handle; }

protected:
    virtual bool OnInitDialog() { return true; }
    virtual void OnCommand(int id, Notification code) = 0;
    virtual KeyAction KeyActionOf(const KeyDown& key) const = 0;
    // The accept command; a modal dialog closes.
    virtual void OnOK();
    virtual void OnCancel();
    // The accept command as Enter gives it outside the push buttons, with
    // the control that had the key.
    virtual void OnAcceptKey(int /*targetId*/) { OnOK(); }

private:
    const DialogTemplate* m_template;
    const char* m_kind;
    int m_handle = -1;
    bool m_modal = false;
};

// Shows a dialog modally over the page; it lives until it closes. The
// browser cannot wait for it, so this returns at once; nothing of the
// program waits for a modal dialog's result.
void RunModal(std::unique_ptr<PageDialog> dialog);
// The modal dialog with this page handle, built from this template, has
// closed: it goes. A later one of the same template, opened before the
// closing was reported, stays.
void OnModalClosed(int templateId, int handle);

} // namespace tarvel::web
