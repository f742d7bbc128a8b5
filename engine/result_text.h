#pragma once
// The texts the calculator shows for a result, in UTF-8, formatted the same
// way whatever the C locale says ("." as the decimal point, no grouping).

#include "layout_search.h"
#include "potential_layout.h"

#include <array>
#include <string>

namespace tarvel {

// The four result texts: gain, boss total, attack total, ignore-defense.
inline constexpr int kResultTextCount = 4;
using ResultTexts = std::array<std::string, kResultTextCount>;

ResultTexts FormatResultTexts(const CalculationResult& result);
// What the result labels show after rejected stats.
ResultTexts ResetResultTexts();

// Text of one line of a layout; a boss-damage line holds a line feed.
std::string FormatLineText(PotentialLineKind kind, int position, const LineValues& values);
// Placeholder naming the line slot, e.g. "무기 선두 옵션".
std::string ResetLineText(ItemKind item, int position);

} // namespace tarvel
