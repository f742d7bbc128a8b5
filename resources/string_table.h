#pragma once
// The program's strings, in UTF-8, looked up by identifier.

#include <string_view>

namespace tarvel {

// Shown when the help key finds no help to start.
inline constexpr int AFX_IDP_FAILED_TO_LAUNCH_HELP = 61703;

// The text of a string resource; empty for an unknown identifier.
std::string_view LoadStringText(int id);

} // namespace tarvel
