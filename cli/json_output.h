#pragma once
// The report as one JSON object. Doubles are written in the shortest form
// that reads back to the same bits, -0 as "-0.0" so that it keeps its sign.
// JSON has no number for infinity or NaN: they are written as the strings
// "Infinity", "-Infinity" and "NaN". The gain over a zero baseline is
// "Infinity", that of a zero score over it (0 / 0) "NaN".

#include "cli_report.h"

#include <string>

namespace tarvel::cli {

std::string FormatJsonReport(const CliReport& report);

} // namespace tarvel::cli
