/*
 * Turns a key-down message into the platform-neutral KeyDown that the key rules judge: the key,
 * the modifiers held and the kind of control it goes to.
 */
#include "key_messages.h"

#include <string_view>

namespace tarvel::win32 {

namespace {

DialogKey KeyOf(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_ESCAPE:
        return DialogKey::Escape;
    case VK_RETURN:
        return DialogKey::Enter;
    case VK_F1:
        return DialogKey::F1;
    default:
        return DialogKey::Other;
    }
}

// GetKeyState sets the high bit of its short for a held key, which makes it negative.
bool IsHeld(int virtualKey) { return GetKeyState(virtualKey) < 0; }

KeyTarget TargetOf(HWND window)
{
    // Asks the control itself, so a push button is recognised whether or not it is currently the
    // default one.
    if (SendMessageW(window, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
        return KeyTarget::PushButton;
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring_view(className) == L"ComboBox" && SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0))
        return KeyTarget::OpenList;
    return KeyTarget::Other;
}

} // namespace

std::optional<KeyDown> KeyDownOf(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN)
        return std::nullopt;
    KeyDown key;
    key.key = KeyOf(msg.wParam);
    key.shift = IsHeld(VK_SHIFT);
    key.control = IsHeld(VK_CONTROL);
    key.alt = IsHeld(VK_MENU);
    key.target = TargetOf(msg.hwnd);
    return key;
}

} // namespace tarvel::win32
