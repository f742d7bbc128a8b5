#pragma once
// The comparison window's grid of the player's lines: which list stands for
// which line, what each list offers, and the layout a choice gives. Plain
// functions of the template's identifiers, for every front-end.

#include "potential_layout.h"
#include "resource_ids.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvel {

// The list of a line: IDC_CURRENT_WEAPON_LINE_1 + its layout index.
constexpr int GridListId(int layoutIndex) { return IDC_CURRENT_WEAPON_LINE_1 + layoutIndex; }
// The layout index a list stands for, or nullopt for any other control.
std::optional<int> GridIndexOf(int listId);

// The kinds an item's lists offer, in entry order, 기타 last: the emblem has
// no boss line.
std::span<const PotentialLineKind> OfferedKinds(ItemKind item);
// The entry of a kind in the item's lists, or nullopt when they do not offer it.
std::optional<int> EntryOfKind(ItemKind item, PotentialLineKind kind);

// Entry texts of the list at a layout index, named with the main window's
// magnitudes: "보공 40%", "공퍼 12%", "방무 40%", "기타" on a first line.
std::vector<std::string> GridEntryTexts(int layoutIndex, const LineValues& values);

// For Zero the secondary copies the weapon: its lists follow the weapon's and
// take no input.
bool FollowsWeapon(int layoutIndex, JobKind job);

// Whether the lists can show the layout: every entry offered by its list, and
// for Zero the secondary equal to the weapon. Such a layout may still break
// a rule (three boss lines on the weapon).
bool GridCanShow(const PotentialLayout& layout, JobKind job);

// The layout after the player picked `entry` in the list at a layout index;
// for Zero a weapon line carries its secondary line along. Unchanged for an
// entry the list does not have, or a list that follows the weapon.
PotentialLayout WithEntryChosen(PotentialLayout layout, JobKind job, int layoutIndex, int entry);

} // namespace tarvel
