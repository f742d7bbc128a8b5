#include "plan_link.h"

#include "decimal_text.h"
#include "field_text.h"
#include "reroll_options.h"
#include "reroll_plan_fields.h"
#include "resource_ids.h"
#include "window_text.h"

#include <string>

namespace tarvel::web {

namespace {

bool IsCostField(int id)
{
    return id == IDC_PLAN_COST_WEAPON || id == IDC_PLAN_COST_SECONDARY || id == IDC_PLAN_COST_EMBLEM;
}

// The chance fields in the link's order, the window's reading order.
std::vector<int> ChanceFieldIds()
{
    std::vector<int> ids;
    for (const PlanField& field : PlanFields()) {
        if (!IsCostField(field.id) && field.id != IDC_PLAN_TARGET)
            ids.push_back(field.id);
    }
    return ids;
}

// The cost fields of the job's items, in the order of RerollItemsFor.
std::vector<int> CostFieldIds(JobKind job)
{
    if (IsZeroJob(job))
        return {IDC_PLAN_COST_WEAPON, IDC_PLAN_COST_EMBLEM};
    return {IDC_PLAN_COST_WEAPON, IDC_PLAN_COST_SECONDARY, IDC_PLAN_COST_EMBLEM};
}

PlanReading Read(const PlanFieldTexts& kept, JobKind job)
{
    return ReadPlanFields([&](int id) { return PlanFieldText(kept, id); }, job);
}

std::string Joined(const std::vector<std::string>& entries)
{
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i)
        text += (i == 0 ? "" : "/") + entries[i];
    return text;
}

} // namespace

std::optional<std::vector<LinkValue>> PlanLinkValues(const PlanFieldTexts& kept, JobKind job)
{
    const PlanReading reading = Read(kept, job);
    if (reading.bNoChance)
        return std::vector<LinkValue>{};
    if (!reading.problem.empty())
        return std::nullopt;
    // Each chance as the field reads it, in the fewest digits that give its
    // bits back; blank where the field is, or where the job reads none.
    std::vector<std::string> chances;
    for (const int id : ChanceFieldIds()) {
        const std::optional<double> value = ParseRealField(PlanFieldText(kept, id));
        chances.push_back(value && !PlanFieldUnused(id, job) ? ShortestDecimalText(*value) : std::string());
    }
    std::vector<std::string> costs;
    for (std::size_t i = 0; i < RerollItemsFor(job).size(); ++i)
        costs.push_back(ShortestDecimalText(reading.settings.aCosts[i]));
    return std::vector<LinkValue>{
        {IDC_PLAN_WEAPON_FIRST_BOSS, LinkTarget::Odds, Joined(chances)},
        {IDC_PLAN_COST_WEAPON, LinkTarget::Costs, Joined(costs)},
        {IDC_PLAN_TARGET, LinkTarget::Real, ShortestDecimalText(reading.settings.dTargetPercent)}};
}

bool TakePlanLinkValue(const LinkValue& value, JobKind job, PlanFieldTexts& kept)
{
    std::vector<int> ids;
    if (value.target == LinkTarget::Odds)
        ids = ChanceFieldIds();
    else if (value.target == LinkTarget::Costs)
        ids = CostFieldIds(job);
    else if (value.controlId == IDC_PLAN_TARGET)
        ids = {IDC_PLAN_TARGET};
    const std::vector<std::string_view> entries =
        value.target == LinkTarget::Odds || value.target == LinkTarget::Costs ? SplitLinkList(value.text)
                                                                              : std::vector{std::string_view(value.text)};
    if (ids.empty() || entries.size() != ids.size())
        return false;

    // Taken with the other fields as they would start: a value is judged on
    // its own, not on what another one of the link brings.
    PlanFieldTexts trial;
    for (std::size_t i = 0; i < ids.size(); ++i)
        trial[ids[i]] = Utf16Text(entries[i]);
    if (value.target != LinkTarget::Odds) {
        // Some chance, so that the costs and the target are read at all.
        trial.emplace(IDC_PLAN_WEAPON_FIRST_ATTACK, u"1");
    }
    const PlanReading reading = Read(trial, job);
    if (reading.bNoChance || !reading.problem.empty())
        return false;
    for (std::size_t i = 0; i < ids.size(); ++i)
        kept[ids[i]] = trial[ids[i]];
    return true;
}

} // namespace tarvel::web
