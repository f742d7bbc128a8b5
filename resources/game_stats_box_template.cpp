// The game-stats window: the three stats as the game's character sheet shows
// them, the player's lines included, each field after its label, then
// "확인" and "취소".

#include "resource_ids.h"
#include "template_registry.h"

namespace tarvel {

namespace {

using K = ControlKind;
constexpr std::uint32_t E = kTabStop | kGroupStart; // edit field
constexpr std::uint32_t V = kCenterVertical | kGroupStart; // its label, on the field's line

// Screen readers name each field after the label just before it.
constexpr ControlTemplate kControls[] = {
    {K::Label, IDC_STATIC, "", "게임에 보이는 보공+댐퍼(%)", 7, 7, 100, 12, V},
    {K::Edit, IDC_GAME_BOSS_DAMAGE_EDIT, "IDC_GAME_BOSS_DAMAGE_EDIT", "", 110, 7, 60, 12, E},
    {K::Label, IDC_STATIC, "", "공(마력)퍼(%)", 7, 24, 100, 12, V},
    {K::Edit, IDC_GAME_ATTACK_EDIT, "IDC_GAME_ATTACK_EDIT", "", 110, 24, 60, 12, E},
    {K::Label, IDC_STATIC, "", "실질 방무(%)", 7, 41, 100, 12, V},
    {K::Edit, IDC_GAME_IGNORE_DEFENSE_EDIT, "IDC_GAME_IGNORE_DEFENSE_EDIT", "", 110, 41, 60, 12, E},
    {K::PushButton, IDOK, "IDOK", "확인", 66, 62, 50, 14, kDefaultButton | kGroupStart | kTabStop},
    {K::PushButton, IDCANCEL, "IDCANCEL", "취소", 120, 62, 50, 14, kGroupStart | kTabStop},
};

} // namespace

const DialogTemplate kGameStatsBoxTemplate{
    IDD_GAME_STATS_DIALOG,
    "게임 능력치로 채우기",
    0, 0, 177, 83,
    {"맑은 고딕", 9, 400},
    kWindowSystemMenu,
    kControls,
    {},
};

} // namespace tarvel
