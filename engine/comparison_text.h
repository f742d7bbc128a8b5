#pragma once
// Texts about the player's own lines and the defense sweep, shared by the
// command line and the windows; UTF-8, "." as the decimal point whatever the
// C locale says.

#include "defense_sweep.h"
#include "reroll_options.h"

#include <cstddef>
#include <span>
#include <string>

namespace tarvel {

// "무기", "보조 무기", "엠블렘", or for Zero "무기+보조 무기".
std::string RerollItemName(RerollItem item);

// The re-rolled item's three lines in the layout notation, "131"; for Zero
// the weapon's, which the secondary copies.
std::string RerolledLines(const PotentialLayout& layout, RerollItem item);

// Where the current lines stand among an item's options: "25가지 중 3번째".
std::string FormatRankText(int rank, std::size_t optionCount);

// A gain as "12.345%"; above a million percent in the units of ten thousand
// with one decimal, "6349.5만%", "93.6경%"; one that is no number (a score of
// 0 below it) as "무한대", or "정의되지 않음" when both scores are 0. Every gain
// the windows show beside the main window's own labels is written so.
std::string FormatGainPercent(double gain);

// "최적 배치가 지금보다 대미지가 12.345% 높습니다"
std::string FormatBestOverCurrentText(double gain);

// A line as the player's lists name it, kind and magnitude: "보공 40%",
// "공퍼 9%", "방무 30%".
std::string FormatLineEntryText(PotentialLineKind kind, int position, const LineValues& values);

// An item's three lines in that form: "보공 40%, 보공 30%, 공퍼 9%".
std::string FormatItemLinesText(std::span<const PotentialLineKind, kLinesPerItem> lines, const LineValues& values);

// The first item whose lines the layout's rule breaks (for Zero's mirrored
// secondary, the secondary), in plain words: "무기의 세 줄을 모두 보공으로 둘
// 수 없습니다".
std::string FormatBrokenRuleText(LayoutRule rule, ItemKind item);

// "지금 옵션의 대미지 상승률 : 12.345%": the player's lines over the stats alone.
// The gains in these texts are FormatGainPercent's.
std::string FormatCurrentGainText(double gain);
// "최적 배치의 대미지 상승률 : 12.345%"
std::string FormatBestGainText(double gain);
// An option's lines and its gain over the player's lines:
// "보공 40%, 보공 30%, 공퍼 9% (지금보다 +1.234%)", "(지금보다 +무한대)".
std::string FormatRerollOptionText(std::span<const PotentialLineKind, kLinesPerItem> lines, const LineValues& values,
                                   double gainOverCurrent);
// A number of options, for how many beat the player's lines: "2가지".
std::string FormatOptionCountText(int count);

// One row per interval: "방어율 258~317%  131/131/322  상승률 137.482~169.405%",
// the gains at the interval's first and last point; where either is no
// number or above a million percent, each as FormatGainPercent writes it
// ("상승률 427.330%~무한대", "상승률 737.848%~93.6경%").
std::string FormatIntervalRow(const DefenseSweep& sweep, const DefenseInterval& interval);

} // namespace tarvel
