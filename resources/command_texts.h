#pragma once
// Texts of the commands that the main window offers twice: as entries of its
// menu (the string table) and as buttons of its strip (the template). Each
// mnemonic is a letter that no standard system-menu entry uses (복원 R,
// 이동 M, 크기 조정 S, 최소화 N, 최대화 X, 닫기 C) and that the about entry's
// A leaves free, so that Alt+Space and the letter never reach the system's
// entry instead.

#include <string_view>

namespace tarvel {

inline constexpr std::string_view kCompareBoxText = "잠재능력 비교(&P)...";
inline constexpr std::string_view kSweepBoxText = "방어율별 최적 배치(&D)...";

} // namespace tarvel
