/*
 * Converts UTF-8 text, string resources included, to UTF-16.
 */
#include "window_text.h"

#include "string_table.h"

#include <utf8.h>

namespace tarvel {

// The checked conversion throws on malformed input.
std::u16string Utf16Text(std::string_view utf8) { return utf8::utf8to16(utf8); }

std::u16string LoadWindowString(int id) { return Utf16Text(LoadStringText(id)); }

} // namespace tarvel
