#pragma once
// A refused argument as a message quotes it: whatever bytes the argument
// holds, the message stays one line of valid UTF-8 that a terminal shows
// without acting on it, and stays short.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvel::cli {

// Characters of an argument that a message shows; a longer one is cut
// there and ends in "…".
inline constexpr std::size_t kShownArgumentLength = 40;

// The argument with "\" written "\\", line feed, carriage return and tab
// written "\n", "\r", "\t", other control characters "\x1b" (and "\u009b"
// for those beyond ASCII), and each byte that is not part of valid UTF-8
// "\xff". Every other character, Korean text included, is kept as it is.
// An escape counts as one character of kShownArgumentLength.
std::string ShownArgument(std::string_view argument);

} // namespace tarvel::cli
