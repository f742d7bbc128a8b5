#pragma once
// What --help and --version print.

#include <string>

namespace tarvel::cli {

// The options of the option table with their ranges and defaults, and the
// rules by which the command line is read.
std::string HelpText();
// The project version and a line feed.
std::string VersionText();

} // namespace tarvel::cli
