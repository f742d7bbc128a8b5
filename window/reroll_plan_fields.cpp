/*
 * Turns the plan window's field texts into odds and settings, or into one sentence about the first
 * problem. ReadPlanFields goes over kFields twice: first to see whether a chance has been typed at
 * all, then to convert each used field and store it by identifier. Rule checks come last, on the
 * complete values. Chances are placed by arithmetic on their identifiers, so the numbering of
 * those identifiers has to match ChanceOf.
 */
#include "reroll_plan_fields.h"

#include "field_text.h"
#include "reroll_plan_texts.h"
#include "resource_ids.h"

#include <array>
#include <optional>

namespace tarvel {

namespace {

// This order also decides which field is reported when several do not convert.
constexpr PlanField kFields[] = {
    {IDC_PLAN_WEAPON_FIRST_BOSS, "무기 선두 보공"},
    {IDC_PLAN_WEAPON_FIRST_ATTACK, "무기 선두 공퍼"},
    {IDC_PLAN_WEAPON_FIRST_IGNORE_DEFENSE, "무기 선두 방무"},
    {IDC_PLAN_COST_WEAPON, "무기 1회 비용"},
    {IDC_PLAN_WEAPON_TRAILING_BOSS, "무기 후미 보공"},
    {IDC_PLAN_WEAPON_TRAILING_ATTACK, "무기 후미 공퍼"},
    {IDC_PLAN_WEAPON_TRAILING_IGNORE_DEFENSE, "무기 후미 방무"},
    {IDC_PLAN_SECONDARY_FIRST_BOSS, "보조 무기 선두 보공"},
    {IDC_PLAN_SECONDARY_FIRST_ATTACK, "보조 무기 선두 공퍼"},
    {IDC_PLAN_SECONDARY_FIRST_IGNORE_DEFENSE, "보조 무기 선두 방무"},
    {IDC_PLAN_COST_SECONDARY, "보조 무기 1회 비용"},
    {IDC_PLAN_SECONDARY_TRAILING_BOSS, "보조 무기 후미 보공"},
    {IDC_PLAN_SECONDARY_TRAILING_ATTACK, "보조 무기 후미 공퍼"},
    {IDC_PLAN_SECONDARY_TRAILING_IGNORE_DEFENSE, "보조 무기 후미 방무"},
    {IDC_PLAN_EMBLEM_FIRST_ATTACK, "엠블렘 선두 공퍼"},
    {IDC_PLAN_EMBLEM_FIRST_IGNORE_DEFENSE, "엠블렘 선두 방무"},
    {IDC_PLAN_COST_EMBLEM, "엠블렘 1회 비용"},
    {IDC_PLAN_EMBLEM_TRAILING_ATTACK, "엠블렘 후미 공퍼"},
    {IDC_PLAN_EMBLEM_TRAILING_IGNORE_DEFENSE, "엠블렘 후미 방무"},
    {IDC_PLAN_TARGET, "목표"},
};

constexpr int kCostIds[kItemCount] = {IDC_PLAN_COST_WEAPON, IDC_PLAN_COST_SECONDARY, IDC_PLAN_COST_EMBLEM};

// The cost identifiers must lie outside this range, or a cost would be stored as a chance.
bool IsChanceField(int id) { return id >= IDC_PLAN_WEAPON_FIRST_BOSS && id <= IDC_PLAN_EMBLEM_TRAILING_IGNORE_DEFENSE; }

// The chance a field holds, by its place in the 6-a-item numbering.
double& ChanceOf(RerollOdds& odds, int id)
{
    // Offset 10, for example, is item 1 (10 / 6), trailing (10 % 6 = 4) and attack (10 % 3 = 1).
    // An identifier outside the chance range could index outside the items, so the caller checks
    // IsChanceField first.
    const int offset = id - IDC_PLAN_WEAPON_FIRST_BOSS;
    ItemChances& item = odds.items[static_cast<std::size_t>(offset / 6)];
    LineChances& line = (offset % 6) < 3 ? item.first : item.trailing;
    switch (offset % 3) {
    case 0:
        return line.dBoss;
    case 1:
        return line.dAttack;
    default:
        return line.dIgnoreDefense;
    }
}

bool IsBlank(std::u16string_view text)
{
    return text.find_first_not_of(u" \t\r\n") == std::u16string_view::npos;
}

std::string NotANumberText(const PlanField& field)
{
    return std::string(field.name) + " 칸에는 숫자를 입력하십시오.";
}

} // namespace

std::span<const PlanField> PlanFields() { return kFields; }

bool IsPlanField(int id)
{
    for (const PlanField& field : kFields) {
        if (field.id == id)
            return true;
    }
    return false;
}

bool PlanFieldUnused(int id, JobKind job)
{
    return IsZeroJob(job) &&
           (id == IDC_PLAN_COST_SECONDARY || (id >= IDC_PLAN_SECONDARY_FIRST_BOSS && id <= IDC_PLAN_SECONDARY_TRAILING_IGNORE_DEFENSE));
}

PlanReading ReadPlanFields(const std::function<std::u16string(int)>& textOf, JobKind job)
{
    PlanReading reading;
    // Any non-blank chance counts, even "0" or text that is not a number.
    for (const PlanField& field : kFields) {
        if (IsChanceField(field.id) && !PlanFieldUnused(field.id, job) && !IsBlank(textOf(field.id)))
            reading.bNoChance = false;
    }
    // Returning here keeps an empty cost or target from being reported before a chance is typed.
    if (reading.bNoChance)
        return reading;

    std::array<double, kItemCount> costs{1.0, 1.0, 1.0};
    for (const PlanField& field : kFields) {
        if (PlanFieldUnused(field.id, job))
            continue;
        const std::u16string text = textOf(field.id);
        // A blank cost or target is not skipped: it fails to convert and becomes the problem.
        if (IsChanceField(field.id) && IsBlank(text))
            continue; // 0 %, as the odds start
        const std::optional<double> value = ParseRealField(text);
        if (!value) {
            reading.problem = NotANumberText(field);
            return reading;
        }
        if (IsChanceField(field.id))
            ChanceOf(reading.odds, field.id) = *value;
        else if (field.id == IDC_PLAN_TARGET)
            reading.settings.dTargetPercent = *value;
        // A chance or the target matches no cost identifier and leaves costs alone. For Zero, 5
        // for the weapon and 3 for the emblem end up as {5, 3, 1}, and costs[1] is not read.
        for (int item = 0; item < kItemCount; ++item) {
            if (field.id == kCostIds[item])
                costs[static_cast<std::size_t>(item)] = *value;
        }
    }
    // Zero's pair costs what the weapon's field says.
    if (IsZeroJob(job))
        reading.settings.aCosts = {costs[0], costs[2], 1.0};
    else
        reading.settings.aCosts = costs;

    // One problem is reported at a time: the settings are checked once the odds pass.
    reading.problem = OddsRuleSentence(CheckOdds(reading.odds, job));
    if (reading.problem.empty())
        reading.problem = PlanRuleSentence(CheckPlanSettings(reading.settings, job));
    return reading;
}

} // namespace tarvel
