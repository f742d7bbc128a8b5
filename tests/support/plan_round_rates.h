#pragma once
// Made-up round chances for the re-roll plan window's tests, as the player
// would type them into its fields, and the odds they stand for.

#include "reroll_odds.h"
#include "resource_ids.h"

namespace tarvel {

struct TypedChance {
    int fieldId;
    const char* text; // ASCII
};

// Every chance field, in the order the window reads them.
inline constexpr TypedChance kRoundRates[] = {
    {IDC_PLAN_WEAPON_FIRST_BOSS, "10"},          {IDC_PLAN_WEAPON_FIRST_ATTACK, "20"},
    {IDC_PLAN_WEAPON_FIRST_IGNORE_DEFENSE, "5"},  {IDC_PLAN_WEAPON_TRAILING_BOSS, "6"},
    {IDC_PLAN_WEAPON_TRAILING_ATTACK, "15"},      {IDC_PLAN_WEAPON_TRAILING_IGNORE_DEFENSE, "4"},
    {IDC_PLAN_SECONDARY_FIRST_BOSS, "8"},         {IDC_PLAN_SECONDARY_FIRST_ATTACK, "20"},
    {IDC_PLAN_SECONDARY_FIRST_IGNORE_DEFENSE, "6"}, {IDC_PLAN_SECONDARY_TRAILING_BOSS, "5"},
    {IDC_PLAN_SECONDARY_TRAILING_ATTACK, "15"},   {IDC_PLAN_SECONDARY_TRAILING_IGNORE_DEFENSE, "5"},
    {IDC_PLAN_EMBLEM_FIRST_ATTACK, "20"},         {IDC_PLAN_EMBLEM_FIRST_IGNORE_DEFENSE, "6"},
    {IDC_PLAN_EMBLEM_TRAILING_ATTACK, "15"},      {IDC_PLAN_EMBLEM_TRAILING_IGNORE_DEFENSE, "5"},
};

inline RerollOdds RoundRates()
{
    RerollOdds odds;
    odds.items[0] = {{10, 20, 5}, {6, 15, 4}};
    odds.items[1] = {{8, 20, 6}, {5, 15, 5}};
    odds.items[2] = {{0, 20, 6}, {0, 15, 5}};
    return odds;
}

} // namespace tarvel
