#pragma once
// The window logic's view of a dialog on the page: its controls by
// identifier and the program's message box.
//
// A page cannot block while a message is shown, so the message box is a
// modal <dialog> that leaves the page behind it inert, as a message box
// disables its owner, and whatever the window logic does after
// ShowWarningMessage (focusing the failing field, rewriting labels) waits
// until the message has closed and then happens in order. What the user
// sees is what a blocking message box gives.

#include "dialog_window.h"

#include <functional>
#include <vector>

namespace tarvel::web {

class PageDialog;

class PageDialogWindow : public DialogWindow {
public:
    explicit PageDialogWindow(const PageDialog& dialog) : m_dialog(dialog) {}

    std::u16string GetItemText(int id) const override;
    void SetItemText(int id, std::u16string_view text) override;
    bool AddListEntry(int id, std::u16string_view text) override;
    void SelectListEntry(int id, int index) override;
    std::u16string SelectedListText(int id) const override;
    void CheckRadio(int id) override;
    void EnableItem(int id, bool enabled) override;
    void ShowWarningMessage(std::u16string_view text) override;
    void FocusAndSelectAll(int id) override;

    // The message box has closed: what waited for it happens now.
    static void OnMessageClosed();
    static bool MessageShown();

private:
    // Runs now, or after the message box has closed.
    static void AfterMessage(std::function<void()> step);

    const PageDialog& m_dialog;
};

} // namespace tarvel::web
