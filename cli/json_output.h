#pragma once
// The report as one JSON object. Doubles are written in the shortest form
// that reads back to the same bits; a non-finite value (the gain over a zero
// baseline) is written as null.

#include "cli_report.h"

#include <string>

namespace tarvel::cli {

std::string FormatJsonReport(const CliReport& report);

} // namespace tarvel::cli
