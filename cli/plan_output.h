#pragma once
// The section "재설정 계획" of the text report: with --plan the plan from the
// current lines, and with the odds each item's chances of doing better.

#include "cli_report.h"

#include <string>

namespace tarvel::cli {

// Appends nothing when the report holds no odds.
void AppendPlanSection(std::string& out, const CliReport& report);

} // namespace tarvel::cli
