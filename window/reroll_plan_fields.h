#pragma once
// The re-roll plan window's fields: which field holds which chance, cost or
// the target, and what their texts give, read with the program's field rules.

#include "layout_search.h"
#include "potential_layout.h"
#include "reroll_odds.h"
#include "reroll_plan.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace tarvel {

struct PlanField {
    int id;
    std::string_view name; // row and column, as the field's label names it: "무기 선두 보공"
};

// Every field in template order: the sixteen chances with each item's cost
// after its first row, then the target.
std::span<const PlanField> PlanFields();
bool IsPlanField(int id);

// Fields that take no input for the job: for Zero the secondary's, since
// the pair re-rolls with the weapon's chances and cost.
bool PlanFieldUnused(int id, JobKind job);

struct PlanReading {
    // No chance typed yet; nothing else is looked at.
    bool bNoChance = true;
    // The first field that does not convert, or the first rule the values
    // break, in plain words; empty when the inputs are ready.
    std::string problem;
    RerollOdds odds;       // an empty chance field counts as 0 %
    PlanSettings settings; // costs in the order of RerollItemsFor(job)
};

// The inputs the fields hold; `textOf` gives a field's text by identifier.
PlanReading ReadPlanFields(const std::function<std::u16string(int)>& textOf, JobKind job);

} // namespace tarvel
