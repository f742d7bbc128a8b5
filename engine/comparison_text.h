#pragma once
// Texts about the player's own lines and the defense sweep, shared by the
// command line and the windows; UTF-8, "." as the decimal point whatever the
// C locale says.

#include "defense_sweep.h"
#include "reroll_options.h"

#include <cstddef>
#include <string>

namespace tarvel {

// "무기", "보조 무기", "엠블렘", or for Zero "무기+보조 무기".
std::string RerollItemName(RerollItem item);

// The re-rolled item's three lines in the layout notation, "131"; for Zero
// the weapon's, which the secondary copies.
std::string RerolledLines(const PotentialLayout& layout, RerollItem item);

// Where the current lines stand among an item's options: "25가지 중 3번째".
std::string FormatRankText(int rank, std::size_t optionCount);

// A gain as "12.345%"; one that is no number (a score of 0 below it) as
// "무한대", or "정의되지 않음" when both scores are 0.
std::string FormatGainPercent(double gain);

// "최적 배치가 지금보다 대미지가 12.345% 높습니다"
std::string FormatBestOverCurrentText(double gain);

// One row per interval: "방어율 258~317%  131/131/322  상승률 137.482~169.405%",
// the gains at the interval's first and last point; a gain that is no number
// as FormatGainPercent writes it ("상승률 427.330%~무한대").
std::string FormatIntervalRow(const DefenseSweep& sweep, const DefenseInterval& interval);

} // namespace tarvel
