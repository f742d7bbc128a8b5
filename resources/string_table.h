#pragma once
// The program's strings, in UTF-8, looked up by identifier.

#include <string>
#include <string_view>

namespace tarvel {

// The text of a string resource; empty for an unknown identifier.
std::string_view LoadStringText(int id);

// The pattern with "%1" replaced by low and "%2" by high, as the range
// messages need.
std::string FormatRangeMessage(std::string_view pattern, std::string_view low, std::string_view high);

} // namespace tarvel
