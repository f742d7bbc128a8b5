#pragma once
// The window logic's UTF-16 texts as the wide strings of the Windows API:
// on Windows wchar_t is a UTF-16 code unit, so only the type changes.

#include <string>
#include <string_view>

namespace tarvel::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows keeps text in UTF-16 code units");

inline std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

inline std::u16string Utf16(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }

} // namespace tarvel::win32
