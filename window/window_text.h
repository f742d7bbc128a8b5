#pragma once
// Texts as the windows hold them: UTF-16, the form of both toolkits. The
// program's own texts are kept in UTF-8 and converted here.

#include <string>
#include <string_view>

namespace tarvel {

// `utf8` must be valid UTF-8; the program's own texts always are.
std::u16string Utf16Text(std::string_view utf8);

// The string resource with this identifier, empty for an unknown one.
std::u16string LoadWindowString(int id);

// A menu or button text as it reads without its mnemonic, for a page, which
// has none, and for a screen reader's name of a control: "(&P)" goes, "&&"
// reads "&" and a lone "&x" reads "x" ("잠재능력 비교(&P)..." reads
// "잠재능력 비교...").
std::u16string WithoutMnemonic(std::u16string text);

} // namespace tarvel
