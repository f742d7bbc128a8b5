#pragma once
// What the window logic needs from a toolkit: the controls of one dialog,
// reached by their identifiers, and its message box. Each front-end
// implements it over its own windows; nothing else of the toolkit leaks in.

#include <string>
#include <string_view>

namespace tarvel {

class DialogWindow {
public:
    virtual ~DialogWindow() = default;

    // Text of the control; empty when there is no such control.
    virtual std::u16string GetItemText(int id) const = 0;
    // Replaces the text of an edit field or a label.
    virtual void SetItemText(int id, std::u16string_view text) = 0;

    // Appends an entry to a drop-down list or a list box; false when there is
    // no such list.
    virtual bool AddListEntry(int id, std::u16string_view text) = 0;
    // Selects an entry without notifying the list's selection handler; in a
    // list box it becomes the current row.
    virtual void SelectListEntry(int id, int index) = 0;
    // Text of the selected entry; empty when none is selected.
    virtual std::u16string SelectedListText(int id) const = 0;

    // Checks a radio button.
    virtual void CheckRadio(int id) = 0;
    // A disabled control shows its state but takes no input and no focus.
    virtual void EnableItem(int id, bool enabled) = 0;

    // Warning with a single "확인" button, captioned with the application
    // title, modal to this window; returns once the user has closed it.
    virtual void ShowWarningMessage(std::u16string_view text) = 0;
    // Gives the control the keyboard focus and selects its whole text.
    virtual void FocusAndSelectAll(int id) = 0;
};

} // namespace tarvel
