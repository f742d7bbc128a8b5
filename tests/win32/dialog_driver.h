#pragma once
// Drives a real Win32 window of the program by control identifier, with the
// messages a user's actions produce: the calculator window unless told
// otherwise.

#include "tarvel_dlg.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class DialogDriver {
public:
    DialogDriver();
    // Creates `dialog`'s window and drives it.
    explicit DialogDriver(std::unique_ptr<tarvel::win32::ModalDialog> dialog);

    HWND Window() const { return m_dialog->GetSafeHwnd(); }
    HWND Item(int id) const { return GetDlgItem(Window(), id); }
    bool HasEnded() const { return m_dialog->IsEnded(); }

    std::wstring Text(int id) const;
    void SetText(int id, const std::wstring& text);
    void Click(int id);
    // Picks an entry of a drop-down list from the keyboard, as a user does.
    void PickListEntry(int id, int index);
    // A key pressed and released with the focus on the control, handled as
    // the modal loop handles it.
    void PressKey(int id, WORD virtualKey);
    // Handles every message waiting for this thread as the modal loop would.
    void Pump();

    // The calculator window's labels: results first (1012-1015), then the
    // nine line labels (1016-1024).
    std::vector<std::wstring> Labels() const;
    int FocusId() const;
    // Whether the control holds the focus with its whole text selected.
    bool HasWholeTextSelected(int id) const;

private:
    std::unique_ptr<tarvel::win32::ModalDialog> m_dialog;
};
