#pragma once
// The window logic's view of a Win32 dialog: controls by identifier through
// the dialog functions and messages, the program's message box.

#include "dialog_window.h"
#include "modal_dialog.h"

#include <windows.h>

namespace tarvel::win32 {

class Win32DialogWindow : public DialogWindow {
public:
    // Reaches the dialog's controls once its window exists.
    explicit Win32DialogWindow(const ModalDialog& dialog) : m_dialog(dialog) {}

    std::u16string GetItemText(int id) const override;
    void SetItemText(int id, std::u16string_view text) override;
    bool AddListEntry(int id, std::u16string_view text) override;
    void SelectListEntry(int id, int index) override;
    std::u16string SelectedListText(int id) const override;
    void CheckRadio(int id) override;
    void EnableItem(int id, bool enabled) override;
    void ShowWarningMessage(std::u16string_view text) override;
    void FocusAndSelectAll(int id) override;

private:
    HWND Dialog() const { return m_dialog.GetSafeHwnd(); }

    const ModalDialog& m_dialog;
};

} // namespace tarvel::win32
