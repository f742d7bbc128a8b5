#pragma once
// The re-roll odds and plan in the JSON report: each entry of
// "current".rerolls gains "odds", and "current" gains "plan". A figure that
// does not exist (the re-rolls to a chance of 0, the cost of a target no
// plan reaches) is null.

#include "cli_report.h"

#include <nlohmann/json.hpp>

namespace tarvel::cli {

// `current` is the report's "current" object; adds what the report holds.
void AddOddsAndPlan(nlohmann::ordered_json& current, const CliReport& report);

} // namespace tarvel::cli
