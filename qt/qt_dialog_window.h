#pragma once
// The window logic's view of a Qt dialog built from a template: controls by
// identifier, the program's message box.

#include "dialog_window.h"

class QDialog;

class QtDialogWindow : public tarvel::DialogWindow {
public:
    explicit QtDialogWindow(QDialog& dialog) : m_dialog(dialog) {}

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
    QDialog& m_dialog;
};
