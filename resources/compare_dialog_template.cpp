// The comparison window: the player's nine lines as a grid of lists (rows
// weapon, secondary, emblem; columns first line, trailing 1, trailing 2) with
// the best layout's lines beside each row, then the comparison's results: the
// plain answer on top, the gains, and one row of options per re-rolled item;
// under them the button that opens the re-roll plan for the lines shown. The
// window logic fills the lists from the main
// window's magnitudes and writes every result label.

#include "resource_ids.h"
#include "template_registry.h"

namespace tarvel {

namespace {

using K = ControlKind;
constexpr std::uint32_t D = kTabStop | kGroupStart;                    // drop-down list, reached by Tab
constexpr std::uint32_t V = kCenterVertical | kGroupStart;             // one line, centred vertically
constexpr std::uint32_t B = kCenterVertical | kNoPrefix | kGroupStart; // such a line, shown as it is
constexpr std::uint32_t L = kWordWrap | kGroupStart;                   // wrapping label
constexpr std::uint32_t N = kNoPrefix | kGroupStart;                   // result text, shown as it is
constexpr std::uint32_t G = kNoStyle;                                  // group box

// A list's name for screen readers is the label just before it, on its row
// and to its left. The row's title alone would give the three lists of a row
// one name, so each list has a label of its own that names row and column:
// no width, so it shows nothing, and right at the list's left edge, so that
// it is the nearest.
constexpr ControlTemplate kControls[] = {
    {K::Label, IDC_STATIC, "", "선두", 52, 7, 60, 8, L},
    {K::Label, IDC_STATIC, "", "후미 1", 116, 7, 60, 8, L},
    {K::Label, IDC_STATIC, "", "후미 2", 180, 7, 60, 8, L},
    {K::Label, IDC_STATIC, "", "최적 배치", 246, 7, 157, 8, L},
    {K::Label, IDC_STATIC, "", "무기", 7, 18, 42, 12, V},
    {K::Label, IDC_STATIC, "", "무기 선두", 52, 18, 0, 12, V},
    {K::DropDownList, IDC_CURRENT_WEAPON_LINE_1, "IDC_CURRENT_WEAPON_LINE_1", "", 52, 18, 60, 50, D},
    {K::Label, IDC_STATIC, "", "무기 후미 1", 116, 18, 0, 12, V},
    {K::DropDownList, IDC_CURRENT_WEAPON_LINE_2, "IDC_CURRENT_WEAPON_LINE_2", "", 116, 18, 60, 50, D},
    {K::Label, IDC_STATIC, "", "무기 후미 2", 180, 18, 0, 12, V},
    {K::DropDownList, IDC_CURRENT_WEAPON_LINE_3, "IDC_CURRENT_WEAPON_LINE_3", "", 180, 18, 60, 50, D},
    {K::Label, IDC_BEST_WEAPON_LINES, "IDC_BEST_WEAPON_LINES", "", 246, 18, 157, 12, B},
    {K::Label, IDC_STATIC, "", "보조 무기", 7, 34, 42, 12, V},
    {K::Label, IDC_STATIC, "", "보조 무기 선두", 52, 34, 0, 12, V},
    {K::DropDownList, IDC_CURRENT_SECONDARY_LINE_1, "IDC_CURRENT_SECONDARY_LINE_1", "", 52, 34, 60, 50, D},
    {K::Label, IDC_STATIC, "", "보조 무기 후미 1", 116, 34, 0, 12, V},
    {K::DropDownList, IDC_CURRENT_SECONDARY_LINE_2, "IDC_CURRENT_SECONDARY_LINE_2", "", 116, 34, 60, 50, D},
    {K::Label, IDC_STATIC, "", "보조 무기 후미 2", 180, 34, 0, 12, V},
    {K::DropDownList, IDC_CURRENT_SECONDARY_LINE_3, "IDC_CURRENT_SECONDARY_LINE_3", "", 180, 34, 60, 50, D},
    {K::Label, IDC_BEST_SECONDARY_LINES, "IDC_BEST_SECONDARY_LINES", "", 246, 34, 157, 12, B},
    {K::Label, IDC_STATIC, "", "엠블렘", 7, 50, 42, 12, V},
    {K::Label, IDC_STATIC, "", "엠블렘 선두", 52, 50, 0, 12, V},
    {K::DropDownList, IDC_CURRENT_EMBLEM_LINE_1, "IDC_CURRENT_EMBLEM_LINE_1", "", 52, 50, 60, 50, D},
    {K::Label, IDC_STATIC, "", "엠블렘 후미 1", 116, 50, 0, 12, V},
    {K::DropDownList, IDC_CURRENT_EMBLEM_LINE_2, "IDC_CURRENT_EMBLEM_LINE_2", "", 116, 50, 60, 50, D},
    {K::Label, IDC_STATIC, "", "엠블렘 후미 2", 180, 50, 0, 12, V},
    {K::DropDownList, IDC_CURRENT_EMBLEM_LINE_3, "IDC_CURRENT_EMBLEM_LINE_3", "", 180, 50, 60, 50, D},
    {K::Label, IDC_BEST_EMBLEM_LINES, "IDC_BEST_EMBLEM_LINES", "", 246, 50, 157, 12, B},
    {K::GroupBox, IDC_STATIC, "", "비교 결과", 7, 70, 396, 129, G},
    {K::Label, IDC_REROLL_ANSWER, "IDC_REROLL_ANSWER", "", 13, 82, 384, 24, N | kWordWrap},
    {K::Label, IDC_CURRENT_GAIN, "IDC_CURRENT_GAIN", "", 13, 110, 384, 8, N},
    {K::Label, IDC_BEST_GAIN, "IDC_BEST_GAIN", "", 13, 121, 384, 8, N},
    {K::Label, IDC_BEST_OVER_CURRENT, "IDC_BEST_OVER_CURRENT", "", 13, 132, 384, 8, N},
    {K::Label, IDC_STATIC, "", "아이템별 옵션", 13, 148, 55, 8, L},
    {K::Label, IDC_STATIC, "", "지금 옵션의 순위", 70, 148, 62, 8, L},
    {K::Label, IDC_STATIC, "", "가장 좋은 옵션", 134, 148, 199, 8, L},
    {K::Label, IDC_STATIC, "", "지금보다 나은 옵션", 335, 148, 62, 8, L},
    {K::Label, IDC_REROLL_ITEM_1, "IDC_REROLL_ITEM_1", "", 13, 160, 55, 8, N},
    {K::Label, IDC_REROLL_RANK_1, "IDC_REROLL_RANK_1", "", 70, 160, 62, 8, N},
    {K::Label, IDC_REROLL_BEST_1, "IDC_REROLL_BEST_1", "", 134, 160, 199, 8, N},
    {K::Label, IDC_REROLL_BETTER_1, "IDC_REROLL_BETTER_1", "", 335, 160, 62, 8, N},
    {K::Label, IDC_REROLL_ITEM_2, "IDC_REROLL_ITEM_2", "", 13, 172, 55, 8, N},
    {K::Label, IDC_REROLL_RANK_2, "IDC_REROLL_RANK_2", "", 70, 172, 62, 8, N},
    {K::Label, IDC_REROLL_BEST_2, "IDC_REROLL_BEST_2", "", 134, 172, 199, 8, N},
    {K::Label, IDC_REROLL_BETTER_2, "IDC_REROLL_BETTER_2", "", 335, 172, 62, 8, N},
    {K::Label, IDC_REROLL_ITEM_3, "IDC_REROLL_ITEM_3", "", 13, 184, 55, 8, N},
    {K::Label, IDC_REROLL_RANK_3, "IDC_REROLL_RANK_3", "", 70, 184, 62, 8, N},
    {K::Label, IDC_REROLL_BEST_3, "IDC_REROLL_BEST_3", "", 134, 184, 199, 8, N},
    {K::Label, IDC_REROLL_BETTER_3, "IDC_REROLL_BETTER_3", "", 335, 184, 62, 8, N},
    {K::PushButton, IDC_FILL_FROM_GAME, "IDC_FILL_FROM_GAME", "게임 능력치로 채우기...", 7, 206, 90, 14,
     kGroupStart | kTabStop},
    {K::PushButton, IDC_OPEN_REROLL_PLAN, "IDC_OPEN_REROLL_PLAN", "재설정 계획...", 283, 206, 64, 14,
     kGroupStart | kTabStop},
    {K::PushButton, IDOK, "IDOK", "확인", 353, 206, 50, 14, kDefaultButton | kGroupStart | kTabStop},
};

} // namespace

const DialogTemplate kCompareDialogTemplate{
    IDD_COMPARE_DIALOG,
    "잠재능력 비교",
    0, 0, 410, 227,
    {"맑은 고딕", 9, 400},
    kWindowSystemMenu,
    kControls,
    {},
};

} // namespace tarvel
