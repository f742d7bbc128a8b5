// The main window: instruction line, the three magnitude lists, the job, the
// four typed stats with the two buttons, the result box and one box per item;
// under them the strip with the comparison and sweep windows' buttons.

#include "command_texts.h"
#include "resource_ids.h"
#include "template_registry.h"

namespace tarvel {

namespace {

using K = ControlKind;
// Only the edit fields and the two buttons ask for a tab stop, so Tab follows their table order:
// the four stats from top to bottom, then IDC_CALCULATE, then IDC_ABOUT.
constexpr std::uint32_t E = kTabStop;                   // edit field
// Has no kDefaultButton, so this template names no button for Enter.
constexpr std::uint32_t P = kTabStop;                   // ordinary push button
constexpr std::uint32_t D = kNoStyle;                   // drop-down list, no tab stop
// The group runs up to the next control with kGroupStart, the label of field 5, so it holds just
// the two job buttons. With this style on the second button too, each would be a group of its own
// and both could be selected.
constexpr std::uint32_t R1 = kGroupStart;               // first radio button of a group
constexpr std::uint32_t R2 = kNoStyle;                  // further radio button
// Without kNoPrefix, an ampersand in such a label does not show as itself. The item labels are 17
// units high to leave room for a second line after wrapping.
constexpr std::uint32_t L = kWordWrap | kGroupStart;    // wrapping label
// The list captions share y 22 and height 12 with their lists, so centring puts both texts at one
// level.
constexpr std::uint32_t V = kCenterVertical | kGroupStart; // one line, centred vertically
constexpr std::uint32_t G = kNoStyle;                   // group box
// For the instruction line, which runs from 7 to 338 in a client area 345 wide: equal margins put
// its centred text in the middle of the window.
constexpr std::uint32_t H = kWordWrap | kCenterHorizontal | kGroupStart; // centred label

// Moving a row changes the Tab order or the radio group, not just the drawing. That is why the
// instruction line can stand last although it is at the top of the window.
constexpr ControlTemplate kControls[] = {
    {K::Edit, IDC_BOSS_DAMAGE_EDIT, "IDC_BOSS_DAMAGE_EDIT", "", 87, 55, 40, 12, E},
    {K::Edit, IDC_ATTACK_EDIT, "IDC_ATTACK_EDIT", "", 87, 72, 40, 12, E},
    {K::Edit, IDC_IGNORE_DEFENSE_EDIT, "IDC_IGNORE_DEFENSE_EDIT", "", 87, 89, 40, 12, E},
    {K::Edit, IDC_MONSTER_DEFENSE_EDIT, "IDC_MONSTER_DEFENSE_EDIT", "", 87, 105, 40, 12, E},
    {K::PushButton, IDC_CALCULATE, "IDC_CALCULATE", "계산하기", 175, 43, 50, 14, P},
    {K::PushButton, IDC_ABOUT, "IDC_ABOUT", "프로그램 정보", 257, 43, 50, 14, P},
    {K::Label, IDC_STATIC, "", "1. 방무 선두 옵션(%) :", 15, 22, 70, 12, V},
    {K::DropDownList, IDC_IED_FIRST_COMBO, "IDC_IED_FIRST_COMBO", "", 87, 22, 23, 30, D},
    {K::Label, IDC_STATIC, "", "2. 보공 선두 옵션(%) :", 119, 22, 69, 12, V},
    {K::DropDownList, IDC_BOSS_FIRST_COMBO, "IDC_BOSS_FIRST_COMBO", "", 190, 22, 23, 30, D},
    {K::Label, IDC_STATIC, "", "3. 보공 후미 옵션(%) :", 223, 22, 70, 12, V},
    {K::DropDownList, IDC_BOSS_TRAILING_COMBO, "IDC_BOSS_TRAILING_COMBO", "", 295, 22, 23, 30, D},
    {K::Label, IDC_STATIC, "", "4. 유저 직업 :", 15, 41, 46, 8, L},
    {K::RadioButton, IDC_JOB_ZERO, "IDC_JOB_ZERO", "제로", 64, 41, 28, 8, R1},
    {K::RadioButton, IDC_JOB_OTHER, "IDC_JOB_OTHER", "그 외 직업", 101, 41, 45, 8, R2},
    {K::Label, IDC_STATIC, "", "5. 보공+댐퍼(%) :", 15, 57, 59, 8, L},
    {K::Label, IDC_STATIC, "", "6. 공(마력)퍼(%) :", 15, 74, 61, 8, L},
    {K::Label, IDC_STATIC, "", "7. 실질 방무(%) :", 15, 91, 61, 8, L},
    {K::Label, IDC_STATIC, "", "8. 몬스터 방어율(%) :", 15, 107, 67, 8, L},
    {K::GroupBox, IDC_STATIC, "", "최적 스펙", 156, 65, 167, 55, G},
    {K::Label, IDC_RESULT_GAIN, "IDC_RESULT_GAIN", "대미지 상승률 : 0.000%", 161, 74, 154, 8, L},
    {K::Label, IDC_RESULT_BOSS, "IDC_RESULT_BOSS", "최적 보공+댐퍼 : 0 %", 161, 85, 154, 8, L},
    {K::Label, IDC_RESULT_ATTACK, "IDC_RESULT_ATTACK", "최적 공(마력)퍼 : 0 %", 161, 96, 154, 8, L},
    {K::Label, IDC_RESULT_IGNORE_DEFENSE, "IDC_RESULT_IGNORE_DEFENSE", "최적 실질 방무 : 0.000000 %", 161, 107, 154, 8, L},
    {K::GroupBox, IDC_STATIC, "", "무기", 15, 127, 98, 89, G},
    {K::GroupBox, IDC_STATIC, "", "보조 무기", 123, 127, 98, 89, G},
    {K::GroupBox, IDC_STATIC, "", "엠블렘", 230, 127, 98, 89, G},
    {K::Label, IDC_WEAPON_LINE_1, "IDC_WEAPON_LINE_1", "무기 선두 옵션", 19, 144, 89, 17, L},
    {K::Label, IDC_WEAPON_LINE_2, "IDC_WEAPON_LINE_2", "무기 후미 옵션 1", 19, 168, 89, 17, L},
    {K::Label, IDC_WEAPON_LINE_3, "IDC_WEAPON_LINE_3", "무기 후미 옵션 2", 19, 192, 89, 17, L},
    {K::Label, IDC_SECONDARY_LINE_1, "IDC_SECONDARY_LINE_1", "보조 선두 옵션", 127, 144, 89, 17, L},
    {K::Label, IDC_SECONDARY_LINE_2, "IDC_SECONDARY_LINE_2", "보조 후미 옵션 1", 127, 168, 89, 17, L},
    {K::Label, IDC_SECONDARY_LINE_3, "IDC_SECONDARY_LINE_3", "보조 후미 옵션 2", 127, 192, 89, 17, L},
    {K::Label, IDC_EMBLEM_LINE_1, "IDC_EMBLEM_LINE_1", "엠블 선두 옵션", 234, 144, 89, 17, L},
    {K::Label, IDC_EMBLEM_LINE_2, "IDC_EMBLEM_LINE_2", "엠블 후미 옵션 1", 234, 168, 89, 17, L},
    {K::Label, IDC_EMBLEM_LINE_3, "IDC_EMBLEM_LINE_3", "엠블 후미 옵션 2", 234, 192, 89, 17, L},
    {K::Label, IDC_STATIC, "", "무기류 잠재능력의 수치를 제외한 능력치를 입력해주세요.", 7, 7, 331, 8, H},
};

// The selection handlers read these texts back as the line magnitudes; the
// first entry of each list equals the matching member's default.
constexpr ListEntry kListEntries[] = {
    {IDC_IED_FIRST_COMBO, "40"},
    {IDC_IED_FIRST_COMBO, "35"},
    {IDC_BOSS_FIRST_COMBO, "40"},
    {IDC_BOSS_FIRST_COMBO, "35"},
    {IDC_BOSS_FIRST_COMBO, "30"},
    {IDC_BOSS_TRAILING_COMBO, "30"},
    {IDC_BOSS_TRAILING_COMBO, "20"},
};

// The two windows that the menu opens, right-aligned with the emblem's box.
constexpr ControlTemplate kStripControls[] = {
    {K::PushButton, IDC_COMPARE, "IDC_COMPARE", kCompareBoxText, 150, 0, 76, 14, P},
    {K::PushButton, IDC_SWEEP, "IDC_SWEEP", kSweepBoxText, 232, 0, 96, 14, P},
};

constexpr ControlStrip kStrip{21, kStripControls};

} // namespace

const DialogTemplate kMainWindowTemplate{
    IDD_TARVEL_DIALOG,
    "타르벨",
    0, 0, 345, 229,
    {"맑은 고딕", 9, 400},
    kWindowSystemMenu | kWindowMinimizeBox | kWindowAppWindow | kWindowVisible,
    kControls,
    kListEntries,
    &kStrip,
};

} // namespace tarvel
