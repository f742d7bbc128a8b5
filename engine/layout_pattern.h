#pragma once
// A layout with some entries left open: the player's "keep these lines, find
// the rest". Written like a layout with '?' for an open entry, for example
// "13?/???/302". An open entry stands for one of the three effects, never
// for 기타: a line that adds nothing is never what a player looks for.

#include "potential_layout.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// Entry index as in PotentialLayout; an empty entry matches any of the three
// effects, a fixed one only its kind (OtherLine included).
using LayoutPattern = std::array<std::optional<PotentialLineKind>, kLayoutSize>;

// Every entry open: matches every layout without an OtherLine entry.
inline constexpr LayoutPattern kAnyLayout{};

// Every entry fixed to the layout's.
LayoutPattern PatternOf(const PotentialLayout& layout);

// The pattern with the item's three entries opened.
LayoutPattern WithItemOpen(LayoutPattern pattern, ItemKind item);

bool Matches(const LayoutPattern& pattern, const PotentialLayout& layout);

// For Zero, whose secondary copies the weapon: an entry fixed on one of the
// two and open on the other is fixed on both (a fixed 기타 included). Entries
// fixed to different kinds stay as they are.
LayoutPattern MirroredForZero(LayoutPattern pattern);

// Legal when at least one layout that is legal for the job matches;
// otherwise the rule that every match breaks (for Zero, a secondary entry
// fixed to another kind than the weapon's is ZeroSecondaryDiffers).
LayoutRule CheckPattern(const LayoutPattern& pattern, JobKind job);

std::string FormatPattern(const LayoutPattern& pattern);

// The layout notation's rules with '?' allowed in place of a digit; anything
// else gives nullopt. Legality is not checked here (see CheckPattern).
std::optional<LayoutPattern> ParsePattern(std::string_view text);

} // namespace tarvel
