#pragma once
// The comparison's plain answer, in one or two sentences: which item to
// re-roll first, how much it can gain, and which results to keep, written
// as the player reads lines in the game ("보공 40% / 기타 / 보공 30%").

#include "potential_layout.h"
#include "reroll_options.h"

#include <optional>
#include <string>

namespace tarvel {

// At most this many results to keep are named; the rest are counted.
inline constexpr int kNamedResults = 5;

// The row of the item to re-roll first: the one whose best option beats the
// current lines by the most (by score); ties go to the one with more better
// options, then to display order. nullopt when no option of any item beats
// the current lines.
std::optional<std::size_t> FirstRerollRow(const CurrentLinesComparison& comparison);

// "무기부터 다시 돌리세요. 대미지가 최대 4.614% 오릅니다. 남길 결과: 보공 40% /
// 방무 30% / 보공 30%, ... 외 2가지", or, when nothing beats the current lines,
// "지금 옵션이 이미 가장 좋습니다. 어느 아이템을 다시 돌려도 대미지가 오르지
// 않습니다."
std::string FormatRerollAnswer(const CurrentLinesComparison& comparison, const LineValues& values);

} // namespace tarvel
