#pragma once
// Win32 key messages in the terms of the shared key rules.

#include "dialog_keys.h"

#include <windows.h>

#include <optional>

namespace tarvel::win32 {

// The key press that `msg` is; nothing for any other message. Keys pressed
// with Alt arrive as system keys (WM_SYSKEYDOWN) and are no key press here:
// they belong to the system menu and the window manager.
std::optional<KeyDown> KeyDownOf(const MSG& msg);

} // namespace tarvel::win32
