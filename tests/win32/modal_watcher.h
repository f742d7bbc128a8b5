#pragma once
// Acts on the windows that open modally while the test is held in the call
// that opened them (a click that shows a message box, a system command that
// runs the about box). A timer of the test's thread, whose messages the
// nested modal loop dispatches, finds the newest dialog window of the thread,
// records what it shows and closes it the way the test asked.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct SeenWindow {
    std::wstring caption;
    std::vector<std::wstring> texts; // its static texts, in child order
    std::wstring okButton;           // the text of its IDOK button
    bool ownerWasDisabled = false;
    RECT rect{};
    RECT ownerRect{};
};

class ModalWatcher {
public:
    // Closes a seen window; the default sends it the accept command.
    using Closer = std::function<void(HWND)>;

    explicit ModalWatcher(std::vector<Closer> closers = {});
    ~ModalWatcher();
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    // Every window seen, in the order it opened.
    const std::vector<SeenWindow>& Seen() const { return m_seen; }

    static void CloseWithOk(HWND window);

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Poll();

    UINT_PTR m_timer = 0;
    std::vector<Closer> m_closers;
    std::vector<HWND> m_handled;
    std::vector<SeenWindow> m_seen;
};
