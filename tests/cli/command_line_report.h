#pragma once
// What tarvel-cli prints for a command line, read and reported in-process.

#include <string>
#include <vector>

namespace tarvel::cli {

// The text or JSON report, or for a refused command line "refused: " and
// the message.
std::string CommandLineReport(const std::vector<std::string>& arguments);

} // namespace tarvel::cli
