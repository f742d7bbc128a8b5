/*
 * Runs a template dialog as a modeless window with its own message loop, which lets
 * PreTranslateMessage see key presses before the dialog manager does. DoModal creates the window,
 * and WM_INITDIALOG binds it to the object through DWLP_USER, so that DialogProc can pass later
 * messages to the virtual HandleMessage. EndDialog only records the result and sets m_bEnded; the
 * window lives until the loop has returned and DoModal destroys it.
 */
#include "modal_dialog.h"

#include "control_labels.h"
#include "dialog_template_image.h"
#include "help_command.h"
#include "key_messages.h"
#include "win32_dialog_window.h"
#include "window_placement.h"

#include <vector>

namespace tarvel::win32 {

namespace {

ScreenRect ToScreenRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

} // namespace

ModalDialog::ModalDialog(int templateId, HWND owner) : m_templateId(templateId), m_owner(owner) {}

ModalDialog::~ModalDialog() { DestroyDialogWindow(); }

// Runs at the end of DoModal and again from the destructor, where the null handle makes it do
// nothing. After Create alone the destructor does the work, when the derived part of the object is
// already gone.
void ModalDialog::DestroyDialogWindow()
{
    if (!m_hWnd)
        return;
    // Messages sent while the window goes away find no dialog object.
    SetWindowLongPtrW(m_hWnd, DWLP_USER, 0);
    DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

bool ModalDialog::Create()
{
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_templateId);
    if (!dialogTemplate)
        return false;
    const DialogTemplateImage image(*dialogTemplate);
    // The image is read during the call only; WM_INITDIALOG sets m_hWnd.
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), image.Get(), m_owner, DialogProc,
                                      reinterpret_cast<LPARAM>(this)) != nullptr;
}

INT_PTR ModalDialog::DoModal()
{
    // An owner that was already disabled is left so afterwards; only what this call disabled is
    // enabled again.
    const bool disableOwner = m_owner && IsWindowEnabled(m_owner);
    if (disableOwner)
        EnableWindow(m_owner, FALSE);
    if (!Create()) {
        if (disableOwner)
            EnableWindow(m_owner, TRUE);
        return -1;
    }
    if (!IsWindowVisible(m_hWnd))
        ShowWindow(m_hWnd, SW_SHOWNORMAL);

    RunModalLoop();

    // Before the window is destroyed: Windows cannot activate a disabled owner and would bring
    // some other window to the front.
    if (disableOwner)
        EnableWindow(m_owner, TRUE);
    if (m_owner && GetActiveWindow() == m_hWnd)
        SetActiveWindow(m_owner);
    DestroyDialogWindow();
    // Still -1 if the loop stopped on a quit request or an error before EndDialog was called.
    return m_nResult;
}

// Calling this from OnInitDialog also works: RunModalLoop then finds m_bEnded set and takes no
// message.
void ModalDialog::EndDialog(INT_PTR result)
{
    m_nResult = result;
    m_bEnded = true;
    // Wakes the loop even if this came from outside it.
    if (m_hWnd)
        PostMessageW(m_hWnd, WM_NULL, 0, 0);
}

BOOL ModalDialog::PreTranslateMessage(MSG& msg)
{
    const std::optional<KeyDown> key = KeyDownOf(msg);
    if (!key)
        return FALSE;
    switch (KeyActionOf(*key)) {
    case KeyAction::Swallow:
        return TRUE;
    case KeyAction::PressFocusedButton:
        // Key messages go to the window with the focus, so msg.hwnd is the focused button.
        SendMessageW(msg.hwnd, BM_CLICK, 0, 0);
        return TRUE;
    case KeyAction::Accept:
        OnOK();
        return TRUE;
    case KeyAction::Cancel:
        OnCancel();
        return TRUE;
    case KeyAction::Help:
        OnHelp();
        return TRUE;
    default:
        return FALSE;
    }
}

void ModalDialog::OnHelp()
{
    Win32DialogWindow window(*this);
    // Qualified, because the member of the same name hides the shared function.
    tarvel::OnHelp(window);
}

void ModalDialog::OrderControlsAfterTheirLabels()
{
    const DialogTemplate& dialogTemplate = *FindDialogTemplate(m_templateId);
    // The dialog manager created the controls in template order, the first
    // on top.
    // The strip's buttons come last and stay there.
    std::vector<HWND> controls;
    // Collected before anything moves, since each move changes the chain that GW_HWNDNEXT follows.
    // Position i here is control i of the template.
    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        controls.push_back(child);
    const std::size_t stripControls = dialogTemplate.strip ? dialogTemplate.strip->controls.size() : 0;
    // With another count the positions would not match the template's indexes, so the order stays
    // as created.
    if (controls.size() != dialogTemplate.controls.size() + stripControls)
        return;
    HWND previous = HWND_TOP;
    // Each control goes directly beneath the one before it: an order of 2, 0, 1 puts control 2 on
    // top, then 0, then 1.
    for (const std::size_t index : LabelledOrder(dialogTemplate)) {
        SetWindowPos(controls[index], previous, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        previous = controls[index];
    }
}

void ModalDialog::RestoreTemplateTabStops()
{
    for (const ControlTemplate& control : FindDialogTemplate(m_templateId)->controls) {
        const HWND window = GetDlgItem(m_hWnd, control.id);
        if (control.kind != ControlKind::RadioButton || !window)
            continue;
        const LONG style = GetWindowLongW(window, GWL_STYLE);
        const LONG tabStop = static_cast<LONG>(ControlStyleOf(control) & WS_TABSTOP);
        // Replaces the WS_TABSTOP bit alone; the other style bits keep their present values.
        SetWindowLongW(window, GWL_STYLE, (style & ~WS_TABSTOP) | tabStop);
    }
}

void ModalDialog::RunModalLoop()
{
    MSG msg;
    while (!m_bEnded) {
        // No window filter: the owner and the thread's other windows must still get their
        // messages, such as WM_PAINT, while the dialog runs.
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            // A quit request belongs to whoever runs the outer loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        // On an error msg holds no new message, so it must not be pumped.
        if (got == -1)
            return;
        PumpMessage(msg);
    }
}

void ModalDialog::PumpMessage(MSG& msg)
{
    if (IsOwnMessage(msg) && PreTranslateMessage(msg))
        return;
    // IsDialogMessageW translates and dispatches what it accepts, so going on would deliver the
    // message twice.
    if (IsDialogMessageW(m_hWnd, &msg))
        return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

bool ModalDialog::IsOwnMessage(const MSG& msg) const
{
    // IsChild is false for the window itself, hence the separate comparison. Thread messages have
    // no window and are not the dialog's.
    return msg.hwnd && (msg.hwnd == m_hWnd || IsChild(m_hWnd, msg.hwnd));
}

void ModalDialog::CentreWindow()
{
    RECT window;
    GetWindowRect(m_hWnd, &window);
    const bool overOwner = m_owner && IsWindowVisible(m_owner) && !IsIconic(m_owner);
    const HMONITOR monitor = MonitorFromWindow(overOwner ? m_owner : m_hWnd, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    // Without a usable owner the window is centred in the monitor's work area.
    RECT over = info.rcWork;
    if (overOwner)
        GetWindowRect(m_owner, &over);
    const ScreenPoint origin = CentredOrigin(window.right - window.left, window.bottom - window.top,
                                             ToScreenRect(over), ToScreenRect(info.rcWork));
    SetWindowPos(m_hWnd, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR ModalDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_COMMAND)
        return FALSE;
    // The notification code is not looked at, so a click on the button and the dialog manager's
    // command for Enter or Escape take the same path.
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK ModalDialog::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<ModalDialog*>(lParam);
        SetWindowLongPtrW(hWnd, DWLP_USER, lParam);
        // Set before the calls below, which all work on m_hWnd; CreateDialogIndirectParamW has not
        // returned yet.
        dialog->m_hWnd = hWnd;
        dialog->OrderControlsAfterTheirLabels();
        const BOOL setFocus = dialog->OnInitDialog();
        // After OnInitDialog, because checking a radio button there can give it a tab stop.
        dialog->RestoreTemplateTabStops();
        // The templates place the windows at 0, 0 without any centring
        // style: that asks for centring before the window is first shown.
        dialog->CentreWindow();
        return setFocus;
    }
    auto* dialog = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(hWnd, DWLP_USER));
    // Messages that arrive before WM_INITDIALOG, such as WM_SETFONT, or during destruction get the
    // default processing.
    if (!dialog)
        return FALSE;
    const INT_PTR handled = dialog->HandleMessage(message, wParam, lParam);
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && dialog->m_hWnd)
        dialog->RestoreTemplateTabStops();
    return handled;
}

} // namespace tarvel::win32
