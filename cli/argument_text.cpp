/*
 * Passes over the bytes once, alternating between stretches of valid UTF-8, which go character by
 * character through AppendCharacter, and single bytes that fit no character, which are escaped
 * here.
 */
#include "argument_text.h"

#include <utf8.h>

#include <cstdint>

namespace tarvel::cli {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHex(std::string& shown, std::uint32_t value, int digits)
{
    // Highest digit first: 0x1b with two digits takes shifts 4 and 0 and gives "1b".
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        shown += kHexDigits[(value >> shift) & 0xF];
}

// One valid character; `encoded` is its UTF-8.
void AppendCharacter(std::string& shown, std::uint32_t c, std::string_view encoded)
{
    switch (c) {
    case '\\':
        shown += "\\\\";
        return;
    case '\n':
        shown += "\\n";
        return;
    case '\r':
        shown += "\\r";
        return;
    case '\t':
        shown += "\\t";
        return;
    }
    if (c < 0x20 || c == 0x7F) {
        shown += "\\x";
        AppendHex(shown, c, 2);
    } else if (c >= 0x80 && c <= 0x9F) {
        // C1 controls: some terminals take U+009B as the start of a sequence.
        shown += "\\u";
        AppendHex(shown, c, 4);
    } else {
        shown += encoded;
    }
}

} // namespace

std::string ShownArgument(std::string_view argument)
{
    std::string shown;
    std::size_t characters = 0;
    auto at = argument.begin();
    const auto end = argument.end();
    while (at != end) {
        // Valid UTF-8 up to `invalid`, whose byte begins no character.
        const auto invalid = utf8::find_invalid(at, end);
        while (at != end) {
            // Tested before each character, so exactly 40 are shown whole and only a 41st brings
            // the "…".
            if (characters == kShownArgumentLength)
                return shown + "…";
            ++characters;
            if (at == invalid) {
                shown += "\\x";
                AppendHex(shown, static_cast<unsigned char>(*at++), 2);
                // Leaves only the inner loop, so that the search for valid text starts again after
                // the bad byte.
                break;
            }
            const auto start = at;
            // Needs no check of its own: find_invalid has already validated everything before
            // `invalid`.
            const std::uint32_t c = utf8::unchecked::next(at);
            AppendCharacter(shown, c, std::string_view(start, at));
        }
    }
    return shown;
}

} // namespace tarvel::cli
