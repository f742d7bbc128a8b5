/*
 * Carries out the window logic's requests, made by control identifier, through Win32 calls. Each
 * method looks its control up anew through the dialog's current handle, so the object can be built
 * before the window exists and keeps no control handles. List requests serve drop-down lists and
 * list boxes alike, with the message numbers picked by the control's window class. A missing
 * control gives an empty text, false or no action.
 */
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
    // One extra unit holds the terminating null. For a text of 5 units the buffer has 6, and
    // GetWindowTextW returns 5, the size the string is then cut to.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return Utf16(text);
}

void Win32DialogWindow::SetItemText(int id, std::u16string_view text)
{
    SetDlgItemTextW(Dialog(), id, Wide(text).c_str());
}

namespace {

// The messages of a drop-down list or of a list box; both answer an error
// with -1 and a full list with -2.
struct ListMessages {
    UINT add, setCurrent, getCurrent, getTextLength, getText;
};

constexpr ListMessages kDropDownList{CB_ADDSTRING, CB_SETCURSEL, CB_GETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT};
constexpr ListMessages kListBox{LB_ADDSTRING, LB_SETCURSEL, LB_GETCURSEL, LB_GETTEXTLEN, LB_GETTEXT};

// The comparison ignores case, and a class other than ListBox is treated as a drop-down list.
const ListMessages& MessagesOf(HWND list)
{
    wchar_t name[16] = {};
    GetClassNameW(list, name, 16);
    return CompareStringOrdinal(name, -1, L"ListBox", -1, TRUE) == CSTR_EQUAL ? kListBox : kDropDownList;
}

} // namespace

bool Win32DialogWindow::AddListEntry(int id, std::u16string_view text)
{
    const HWND list = GetDlgItem(Dialog(), id);
    if (!list)
        return false;
    // The temporary wide string lives until the end of this statement, which covers the whole
    // synchronous call.
    const LRESULT index = SendMessageW(list, MessagesOf(list).add, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
    return index != CB_ERR && index != CB_ERRSPACE;
}

// Setting the current entry sends no selection-change notification.
void Win32DialogWindow::SelectListEntry(int id, int index)
{
    const HWND list = GetDlgItem(Dialog(), id);
    if (list)
        SendMessageW(list, MessagesOf(list).setCurrent, static_cast<WPARAM>(index), 0);
}

std::u16string Win32DialogWindow::SelectedListText(int id) const
{
    const HWND list = GetDlgItem(Dialog(), id);
    if (!list)
        return {};
    const ListMessages& messages = MessagesOf(list);
    const LRESULT index = SendMessageW(list, messages.getCurrent, 0, 0);
    // With no entry selected the answer is CB_ERR, which equals LB_ERR, so one test serves both
    // kinds of list.
    if (index == CB_ERR)
        return {};
    const LRESULT length = SendMessageW(list, messages.getTextLength, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, messages.getText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return Utf16(text);
}

void Win32DialogWindow::CheckRadio(int id) { CheckDlgButton(Dialog(), id, BST_CHECKED); }

void Win32DialogWindow::EnableItem(int id, bool enabled)
{
    if (const HWND control = GetDlgItem(Dialog(), id))
        EnableWindow(control, enabled ? TRUE : FALSE);
}

// The qualifier is needed: inside the class the plain name finds this member instead of the free
// function.
void Win32DialogWindow::ShowWarningMessage(std::u16string_view text) { win32::ShowWarningMessage(Dialog(), text); }

void Win32DialogWindow::FocusAndSelectAll(int id)
{
    const HWND control = GetDlgItem(Dialog(), id);
    if (!control)
        return;
    // The dialog manager's own way to move the focus, so that it remembers
    // the control; it selects an edit field's text as Tab does.
    SendMessageW(Dialog(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    // The range 0 to -1 is the whole text, so the next typed character replaces it.
    SendMessageW(control, EM_SETSEL, 0, -1);
}

} // namespace tarvel::win32
