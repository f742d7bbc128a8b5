#pragma once
// Made-up round chances for the re-roll plan window's tests, as the player
// would type them into its fields; RoundRates() is the odds they stand for.

#include "resource_ids.h"
#include "round_rates.h"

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

} // namespace tarvel
