/*
 * Lets a test observe and close modal windows while its own call is still blocked in opening them.
 * The constructor publishes the watcher in a thread-local pointer and starts a 20 ms timer; each
 * tick calls Poll, which takes the innermost dialog, skips it if it is ownerless or already
 * handled, records it and runs a closer on it. Closers and records pair up by position. One
 * watcher at a time can be active on a thread, and it has to exist before the call that opens the
 * window.
 */
#include "modal_watcher.h"

#include <algorithm>

namespace {

// A timer callback gets no pointer of the caller's, so OnTimer finds its watcher here.
thread_local ModalWatcher* t_watcher = nullptr;

std::wstring TextOf(HWND window)
{
    // The extra character is room for the terminating null; the resize then cuts the string to
    // what was really copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The enabled, visible dialog of this thread: while modal windows nest, only
// the innermost one takes input.
HWND InnermostDialog()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM result) -> BOOL {
            // #32770 is the window class of system dialogs, message boxes included.
            if (IsWindowVisible(window) && IsWindowEnabled(window) && ClassOf(window) == L"#32770") {
                *reinterpret_cast<HWND*>(result) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

SeenWindow Record(HWND window)
{
    SeenWindow seen;
    seen.caption = TextOf(window);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring text = TextOf(child);
        const bool icon = (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        if (ClassOf(child) == L"Static" && !icon && !text.empty())
            seen.texts.push_back(text);
    }
    if (const HWND ok = GetDlgItem(window, IDOK))
        seen.okButton = TextOf(ok);
    const HWND owner = GetWindow(window, GW_OWNER);
    // Read before the closer runs, because a modal window's owner is enabled again once the window
    // ends.
    seen.ownerWasDisabled = owner && !IsWindowEnabled(owner);
    GetWindowRect(window, &seen.rect);
    if (owner)
        GetWindowRect(owner, &seen.ownerRect);
    return seen;
}

} // namespace

ModalWatcher::ModalWatcher(std::vector<Closer> closers) : m_closers(std::move(closers))
{
    t_watcher = this;
    m_timer = SetTimer(nullptr, 0, 20, OnTimer);
}

ModalWatcher::~ModalWatcher()
{
    KillTimer(nullptr, m_timer);
    t_watcher = nullptr;
}

void ModalWatcher::CloseWithOk(HWND window) { SendMessageW(window, WM_COMMAND, IDOK, 0); }

void CALLBACK ModalWatcher::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (t_watcher)
        t_watcher->Poll();
}

// Only windows owned by another window count: the window under test itself
// has no owner.
void ModalWatcher::Poll()
{
    const HWND window = InnermostDialog();
    if (!window || !GetWindow(window, GW_OWNER) ||
        std::find(m_handled.begin(), m_handled.end(), window) != m_handled.end())
        return;
    // Noted before the closer runs: a closer may only post a key and leave the window open, and a
    // later tick would then record it twice.
    m_handled.push_back(window);
    m_seen.push_back(Record(window));
    // The first window has step 0. Windows beyond the given closers are accepted, so an unexpected
    // one does not block the test for good.
    const std::size_t step = m_seen.size() - 1;
    (step < m_closers.size() ? m_closers[step] : Closer(CloseWithOk))(window);
}
