// The re-roll plan window: the chances the player copies from the game's
// published rates (rows weapon, secondary, emblem, each with its first and
// its trailing lines; columns boss, attack, ignore defense, and the cost of
// one re-roll on each item's first row), the target, and the plan's results.
// The window logic reads every field at each change and writes the results.

#include "resource_ids.h"
#include "template_registry.h"

namespace tarvel {

namespace {

using K = ControlKind;
constexpr std::uint32_t E = kTabStop | kGroupStart;                    // edit field
constexpr std::uint32_t V = kCenterVertical | kGroupStart;             // one line, centred vertically
constexpr std::uint32_t L = kWordWrap | kGroupStart;                   // wrapping label
constexpr std::uint32_t W = kWordWrap | kNoPrefix | kGroupStart;       // result text, shown as it is
constexpr std::uint32_t G = kNoStyle;                                  // group box

// A field's name for screen readers is the label nearest to its left on its
// row. The row's titles alone would give a row's fields one name, so each
// field has a label of its own that names row and column: no width, so it
// shows nothing, and right at the field's left edge, so that it is the
// nearest. The emblem never rolls a boss line and has no such field. The
// target is named by the text before it; a label of its own would make its
// line one more row of the table on the page.
constexpr ControlTemplate kControls[] = {
    {K::Label, IDC_STATIC, "", "게임이 공개한 확률표에서 내 아이템과 쓰려는 재설정 수단의 표를 찾아, 줄마다 보공·공퍼·방무가 나올 확률(%)을 옮겨 적으십시오. 비워 둔 칸은 0%입니다.", 7, 7, 346, 24, L},
    {K::Label, IDC_STATIC, "", "보공", 96, 36, 44, 8, L},
    {K::Label, IDC_STATIC, "", "공퍼", 144, 36, 44, 8, L},
    {K::Label, IDC_STATIC, "", "방무", 192, 36, 44, 8, L},
    {K::Label, IDC_STATIC, "", "1회 비용", 246, 36, 50, 8, L},
    {K::Label, IDC_STATIC, "", "무기", 7, 48, 44, 12, V},
    {K::Label, IDC_STATIC, "", "선두", 52, 48, 40, 12, V},
    {K::Label, IDC_STATIC, "", "무기 선두 보공", 96, 48, 0, 12, V},
    {K::Edit, IDC_PLAN_WEAPON_FIRST_BOSS, "IDC_PLAN_WEAPON_FIRST_BOSS", "", 96, 48, 44, 12, E},
    {K::Label, IDC_STATIC, "", "무기 선두 공퍼", 144, 48, 0, 12, V},
    {K::Edit, IDC_PLAN_WEAPON_FIRST_ATTACK, "IDC_PLAN_WEAPON_FIRST_ATTACK", "", 144, 48, 44, 12, E},
    {K::Label, IDC_STATIC, "", "무기 선두 방무", 192, 48, 0, 12, V},
    {K::Edit, IDC_PLAN_WEAPON_FIRST_IGNORE_DEFENSE, "IDC_PLAN_WEAPON_FIRST_IGNORE_DEFENSE", "", 192, 48, 44, 12, E},
    {K::Label, IDC_STATIC, "", "무기 1회 비용", 246, 48, 0, 12, V},
    {K::Edit, IDC_PLAN_COST_WEAPON, "IDC_PLAN_COST_WEAPON", "1", 246, 48, 50, 12, E},
    {K::Label, IDC_STATIC, "", "후미", 52, 62, 40, 12, V},
    {K::Label, IDC_STATIC, "", "무기 후미 보공", 96, 62, 0, 12, V},
    {K::Edit, IDC_PLAN_WEAPON_TRAILING_BOSS, "IDC_PLAN_WEAPON_TRAILING_BOSS", "", 96, 62, 44, 12, E},
    {K::Label, IDC_STATIC, "", "무기 후미 공퍼", 144, 62, 0, 12, V},
    {K::Edit, IDC_PLAN_WEAPON_TRAILING_ATTACK, "IDC_PLAN_WEAPON_TRAILING_ATTACK", "", 144, 62, 44, 12, E},
    {K::Label, IDC_STATIC, "", "무기 후미 방무", 192, 62, 0, 12, V},
    {K::Edit, IDC_PLAN_WEAPON_TRAILING_IGNORE_DEFENSE, "IDC_PLAN_WEAPON_TRAILING_IGNORE_DEFENSE", "", 192, 62, 44, 12, E},
    {K::Label, IDC_STATIC, "", "보조 무기", 7, 78, 44, 12, V},
    {K::Label, IDC_STATIC, "", "선두", 52, 78, 40, 12, V},
    {K::Label, IDC_STATIC, "", "보조 무기 선두 보공", 96, 78, 0, 12, V},
    {K::Edit, IDC_PLAN_SECONDARY_FIRST_BOSS, "IDC_PLAN_SECONDARY_FIRST_BOSS", "", 96, 78, 44, 12, E},
    {K::Label, IDC_STATIC, "", "보조 무기 선두 공퍼", 144, 78, 0, 12, V},
    {K::Edit, IDC_PLAN_SECONDARY_FIRST_ATTACK, "IDC_PLAN_SECONDARY_FIRST_ATTACK", "", 144, 78, 44, 12, E},
    {K::Label, IDC_STATIC, "", "보조 무기 선두 방무", 192, 78, 0, 12, V},
    {K::Edit, IDC_PLAN_SECONDARY_FIRST_IGNORE_DEFENSE, "IDC_PLAN_SECONDARY_FIRST_IGNORE_DEFENSE", "", 192, 78, 44, 12, E},
    {K::Label, IDC_STATIC, "", "보조 무기 1회 비용", 246, 78, 0, 12, V},
    {K::Edit, IDC_PLAN_COST_SECONDARY, "IDC_PLAN_COST_SECONDARY", "1", 246, 78, 50, 12, E},
    {K::Label, IDC_STATIC, "", "후미", 52, 92, 40, 12, V},
    {K::Label, IDC_STATIC, "", "보조 무기 후미 보공", 96, 92, 0, 12, V},
    {K::Edit, IDC_PLAN_SECONDARY_TRAILING_BOSS, "IDC_PLAN_SECONDARY_TRAILING_BOSS", "", 96, 92, 44, 12, E},
    {K::Label, IDC_STATIC, "", "보조 무기 후미 공퍼", 144, 92, 0, 12, V},
    {K::Edit, IDC_PLAN_SECONDARY_TRAILING_ATTACK, "IDC_PLAN_SECONDARY_TRAILING_ATTACK", "", 144, 92, 44, 12, E},
    {K::Label, IDC_STATIC, "", "보조 무기 후미 방무", 192, 92, 0, 12, V},
    {K::Edit, IDC_PLAN_SECONDARY_TRAILING_IGNORE_DEFENSE, "IDC_PLAN_SECONDARY_TRAILING_IGNORE_DEFENSE", "", 192, 92, 44, 12, E},
    {K::Label, IDC_STATIC, "", "엠블렘", 7, 108, 44, 12, V},
    {K::Label, IDC_STATIC, "", "선두", 52, 108, 40, 12, V},
    {K::Label, IDC_STATIC, "", "엠블렘 선두 공퍼", 144, 108, 0, 12, V},
    {K::Edit, IDC_PLAN_EMBLEM_FIRST_ATTACK, "IDC_PLAN_EMBLEM_FIRST_ATTACK", "", 144, 108, 44, 12, E},
    {K::Label, IDC_STATIC, "", "엠블렘 선두 방무", 192, 108, 0, 12, V},
    {K::Edit, IDC_PLAN_EMBLEM_FIRST_IGNORE_DEFENSE, "IDC_PLAN_EMBLEM_FIRST_IGNORE_DEFENSE", "", 192, 108, 44, 12, E},
    {K::Label, IDC_STATIC, "", "엠블렘 1회 비용", 246, 108, 0, 12, V},
    {K::Edit, IDC_PLAN_COST_EMBLEM, "IDC_PLAN_COST_EMBLEM", "1", 246, 108, 50, 12, E},
    {K::Label, IDC_STATIC, "", "후미", 52, 122, 40, 12, V},
    {K::Label, IDC_STATIC, "", "엠블렘 후미 공퍼", 144, 122, 0, 12, V},
    {K::Edit, IDC_PLAN_EMBLEM_TRAILING_ATTACK, "IDC_PLAN_EMBLEM_TRAILING_ATTACK", "", 144, 122, 44, 12, E},
    {K::Label, IDC_STATIC, "", "엠블렘 후미 방무", 192, 122, 0, 12, V},
    {K::Edit, IDC_PLAN_EMBLEM_TRAILING_IGNORE_DEFENSE, "IDC_PLAN_EMBLEM_TRAILING_IGNORE_DEFENSE", "", 192, 122, 44, 12, E},
    {K::Label, IDC_STATIC, "", "목표 : 최적 배치 대미지의", 7, 140, 86, 12, V},
    {K::Edit, IDC_PLAN_TARGET, "IDC_PLAN_TARGET", "99", 96, 140, 44, 12, E},
    {K::Label, IDC_STATIC, "", "% 이상", 144, 140, 60, 12, V},
    {K::Label, IDC_PLAN_ZERO_NOTE, "IDC_PLAN_ZERO_NOTE", "", 7, 156, 346, 16, W},
    {K::GroupBox, IDC_STATIC, "", "재설정 계획", 7, 174, 346, 136, G},
    {K::Label, IDC_PLAN_SUMMARY, "IDC_PLAN_SUMMARY", "", 13, 186, 334, 16, W},
    {K::Label, IDC_PLAN_SPREAD, "IDC_PLAN_SPREAD", "", 13, 204, 334, 8, W},
    {K::Label, IDC_PLAN_FIRST_ITEM, "IDC_PLAN_FIRST_ITEM", "", 13, 214, 334, 8, W},
    {K::Label, IDC_PLAN_KEEP, "IDC_PLAN_KEEP", "", 13, 224, 334, 24, W},
    {K::Label, IDC_PLAN_ODDS_1, "IDC_PLAN_ODDS_1", "", 13, 252, 334, 16, W},
    {K::Label, IDC_PLAN_ODDS_2, "IDC_PLAN_ODDS_2", "", 13, 270, 334, 16, W},
    {K::Label, IDC_PLAN_ODDS_3, "IDC_PLAN_ODDS_3", "", 13, 288, 334, 16, W},
    {K::PushButton, IDOK, "IDOK", "확인", 303, 316, 50, 14, kDefaultButton | kGroupStart | kTabStop},
};

} // namespace

const DialogTemplate kRerollPlanTemplate{
    IDD_REROLL_PLAN_DIALOG,
    "재설정 계획",
    0, 0, 360, 337,
    {"맑은 고딕", 9, 400},
    kWindowSystemMenu,
    kControls,
    {},
};

} // namespace tarvel
