/*
 * Turns the steps of a test into window messages for one dialog it owns, and reads the outcome
 * back from the real controls. Construction creates the window and drains the queue, so a test
 * starts from a settled state. Clicks are sent and handled at once, while keys are posted and take
 * effect only when Pump passes them to the dialog. All calls belong on the thread that created the
 * window, because focus and message queue are per thread.
 */
#include "dialog_driver.h"

#include "resource_ids.h"

DialogDriver::DialogDriver() : DialogDriver(std::make_unique<CTarvelDlg>()) {}

DialogDriver::DialogDriver(std::unique_ptr<tarvel::win32::ModalDialog> dialog) : m_dialog(std::move(dialog))
{
    m_dialog->Create();
    SetForegroundWindow(Window());
    Pump();
}

std::wstring DialogDriver::Text(int id) const
{
    const HWND item = Item(id);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

void DialogDriver::SetText(int id, const std::wstring& text) { SetWindowTextW(Item(id), text.c_str()); }

void DialogDriver::Click(int id)
{
    SendMessageW(Item(id), BM_CLICK, 0, 0);
    Pump();
}

void DialogDriver::PickListEntry(int id, int index)
{
    SendMessageW(Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(id)), TRUE);
    // Home goes to entry 0 whatever was selected, so the count of Down presses equals the index:
    // entry 2 is Home, Down, Down.
    PressKey(id, VK_HOME);
    for (int i = 0; i < index; ++i)
        PressKey(id, VK_DOWN);
}

void DialogDriver::PressKey(int id, WORD virtualKey)
{
    // Identifier 0 stands for the dialog window itself.
    const HWND item = id ? Item(id) : Window();
    SetFocus(item);
    PostMessageW(item, WM_KEYDOWN, virtualKey, 1);
    PostMessageW(item, WM_KEYUP, virtualKey, 0xC0000001);
    Pump();
}

void DialogDriver::Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        m_dialog->PumpMessage(msg);
}

std::vector<std::wstring> DialogDriver::Labels() const
{
    std::vector<std::wstring> labels;
    for (int id = tarvel::IDC_RESULT_GAIN; id <= tarvel::IDC_EMBLEM_LINE_3; ++id)
        labels.push_back(Text(id));
    return labels;
}

int DialogDriver::FocusId() const { return GetDlgCtrlID(GetFocus()); }

bool DialogDriver::HasWholeTextSelected(int id) const
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Item(id), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return GetFocus() == Item(id) && start == 0 && end == static_cast<DWORD>(GetWindowTextLengthW(Item(id)));
}
