#pragma once
// The report as text for a terminal: the result texts and line texts the
// window shows, grouped by item, then the ties and the evaluated layout.
// Unlike the window, a boss-damage line stays on one line, and a gain that
// is no number (infinite or 0 / 0) is said in words.

#include "cli_report.h"
#include "potential_layout.h"

#include <string>

namespace tarvel::cli {

std::string FormatTextReport(const CliReport& report, const LineValues& values);

} // namespace tarvel::cli
