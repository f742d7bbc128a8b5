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

// Where the current lines stand among an item's options: "25가지 중 3번째".
std::string FormatRankText(int rank, std::size_t optionCount);

// "최적 배치가 지금보다 대미지가 12.345% 높습니다"
std::string FormatBestOverCurrentText(double gain);

// One row per interval: "방어율 258~317%  131/131/322  상승률 137.482~169.405%",
// the gains at the interval's first and last point.
std::string FormatIntervalRow(const DefenseSweep& sweep, const DefenseInterval& interval);

} // namespace tarvel
