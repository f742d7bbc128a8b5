#include "win32_dialog_window.h"

#include "message_box.h"
#include "wide_text.h"

#include <string>

namespace tarvel::win32 {

std::u16string Win32DialogWindow::GetItemText(int id) const
{
    const HWND control = GetDlgItem(Dialog(), id);
    if (!control)
        return {};
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return Utf16(text);
}

void Win32DialogWindow::SetItemText(int id, std::u16string_view text)
{
    SetDlgItemTextW(Dialog(), id, Wide(text).c_str());
}

bool Win32DialogWindow::AddListEntry(int id, std::u16string_view text)
{
    if (!GetDlgItem(Dialog(), id))
        return false;
    const LRESULT index =
        SendDlgItemMessageW(Dialog(), id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
    return index != CB_ERR && index != CB_ERRSPACE;
}

// CB_SETCURSEL sends no selection-change notification.
void Win32DialogWindow::SelectListEntry(int id, int index)
{
    SendDlgItemMessageW(Dialog(), id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

std::u16string Win32DialogWindow::SelectedListText(int id) const
{
    const LRESULT index = SendDlgItemMessageW(Dialog(), id, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR)
        return {};
    const LRESULT length = SendDlgItemMessageW(Dialog(), id, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendDlgItemMessageW(Dialog(), id, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return Utf16(text);
}

void Win32DialogWindow::CheckRadio(int id) { CheckDlgButton(Dialog(), id, BST_CHECKED); }

void Win32DialogWindow::EnableItem(int id, bool enabled)
{
    if (const HWND control = GetDlgItem(Dialog(), id))
        EnableWindow(control, enabled ? TRUE : FALSE);
}

void Win32DialogWindow::ShowWarningMessage(std::u16string_view text) { win32::ShowWarningMessage(Dialog(), text); }

void Win32DialogWindow::FocusAndSelectAll(int id)
{
    const HWND control = GetDlgItem(Dialog(), id);
    if (!control)
        return;
    // The dialog manager's own way to move the focus, so that it remembers
    // the control; it selects an edit field's text as Tab does.
    SendMessageW(Dialog(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    SendMessageW(control, EM_SETSEL, 0, -1);
}

} // namespace tarvel::win32
