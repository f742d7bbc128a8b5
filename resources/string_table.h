#pragma once
// The program's strings, in UTF-8, looked up by identifier.

#include <string_view>

namespace tarvel {

// The text of a string resource; empty for an unknown identifier.
std::string_view LoadStringText(int id);

} // namespace tarvel
