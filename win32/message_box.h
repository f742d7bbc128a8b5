#pragma once
// The program's message box on Windows.

#include <windows.h>

#include <string_view>

namespace tarvel::win32 {

// Warning with a single "확인" button, captioned with the application title,
// owned by and modal to `owner`; returns once the user has closed it.
void ShowWarningMessage(HWND owner, std::u16string_view text);

} // namespace tarvel::win32
