#include "window_text.h"

#include "string_table.h"

#include <utf8.h>

namespace tarvel {

// The checked conversion throws on malformed input.
std::u16string Utf16Text(std::string_view utf8) { return utf8::utf8to16(utf8); }

std::u16string LoadWindowString(int id) { return Utf16Text(LoadStringText(id)); }

std::u16string WithoutMnemonic(std::u16string text)
{
    if (const std::size_t open = text.find(u"(&"); open != std::u16string::npos) {
        if (const std::size_t close = text.find(u')', open); close != std::u16string::npos)
            text.erase(open, close - open + 1);
    }
    std::u16string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i; // "&&" shows one "&", "&x" shows "x"
        shown += text[i];
    }
    return shown;
}

} // namespace tarvel
