/*
 * Writes the re-roll odds and the plan into a JSON object that already holds its "rerolls"
 * entries. AddOddsAndPlan is the way in: it pairs odds with those entries, then adds the plan if
 * the report has one. ordered_json keeps keys in the order they are written here, so moving a line
 * changes the output.
 */
#include "plan_json.h"

#include "plan_text.h"
#include "reroll_item_key.h"

#include <cmath>
#include <optional>

namespace tarvel::cli {

namespace {

using Json = nlohmann::ordered_json;

// Tests for presence, not for zero: an optional holding 0 is written as 0.
template <typename T>
Json OrNull(const std::optional<T>& value)
{
    return value ? Json(*value) : Json(nullptr);
}

// The plan's costs are infinite where no plan reaches the target.
Json CostOrNull(double cost)
{
    return std::isfinite(cost) ? Json(cost) : Json(nullptr);
}

Json OddsJson(const ItemOdds& odds)
{
    return {
        {"p_better", odds.dBetter},
        {"expected_rerolls", OrNull(odds.expectedRerolls)},
        {"rerolls_for_50", OrNull(odds.rerollsFor50)},
        {"rerolls_for_90", OrNull(odds.rerollsFor90)},
        {"p_best", odds.dBest},
        {"expected_rerolls_best", OrNull(odds.expectedRerollsBest)},
        {"rerolls_best_for_50", OrNull(odds.rerollsBestFor50)},
        {"rerolls_best_for_90", OrNull(odds.rerollsBestFor90)},
    };
}

Json PlanJson(const RerollPlan& plan, const PlanSettings& settings)
{
    // Nothing to re-roll when the target is met, and no plan when it cannot be.
    const bool planned = !plan.bTargetMet && plan.bReachable;
    // Starts as an array so that an empty list prints as [] rather than null.
    Json keep = Json::array();
    for (const ItemLines& lines : plan.keep)
        keep.push_back(FormatItemLinesDigits(lines));
    Json startWith = Json::array();
    for (const ItemStart& start : plan.startWith)
        startWith.push_back({{"item", RerollItemKey(start.item)}, {"expected_cost", CostOrNull(start.dExpectedCost)}});
    return {
        {"target_percent", settings.dTargetPercent},
        {"target_met", plan.bTargetMet},
        {"reachable", plan.bReachable},
        {"expected_cost", CostOrNull(plan.dExpectedCost)},
        {"expected_rerolls", CostOrNull(plan.dExpectedRerolls)},
        {"median_cost", CostOrNull(plan.dMedianCost)},
        {"p90_cost", CostOrNull(plan.dP90Cost)},
        {"first_item", planned ? Json(RerollItemKey(plan.firstItem)) : Json(nullptr)},
        {"keep", keep},
        {"start_with", startWith},
        {"simulation", {{"runs", settings.nRuns}, {"seed", settings.nSeed}}},
    };
}

} // namespace

void AddOddsAndPlan(nlohmann::ordered_json& current, const CliReport& report)
{
    Json& rerolls = current["rerolls"];
    // Both lists must hold the items in the same order, as only the index pairs them. With two
    // odds and three entries, the third entry gets no "odds".
    for (std::size_t i = 0; i < report.itemOdds.size() && i < rerolls.size(); ++i)
        rerolls[i]["odds"] = OddsJson(report.itemOdds[i]);
    // ordered_json keeps its members in a vector, so adding "plan" can move them and leave
    // `rerolls` dangling; this has to stay after its last use.
    if (report.plan)
        current["plan"] = PlanJson(*report.plan, report.planSettings);
}

} // namespace tarvel::cli
