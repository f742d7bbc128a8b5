// The Windows calculator window driven through real window messages by
// control identifier: typing, clicks, list picks, keys, system commands,
// message boxes and the about box.

#include "dialog_driver.h"
#include "modal_watcher.h"
#include "resource_ids.h"
#include "system_command.h"
#include "tarvel_identity.h"
#include "wide_text.h"
#include "window_text.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tarvel;

using Texts = std::vector<std::wstring>;

// The line break and the blank after it are part of the label's text and are compared as they
// stand.
const std::wstring kBoss40 = L"보스 몬스터 공격 시 데미지 :\n +40%";
const std::wstring kBoss35 = L"보스 몬스터 공격 시 데미지 :\n +35%";
const std::wstring kBoss30 = L"보스 몬스터 공격 시 데미지 :\n +30%";
const std::wstring kBoss20 = L"보스 몬스터 공격 시 데미지 :\n +20%";
const std::wstring kIgnore40 = L"몬스터 방어율 무시 : +40%";
const std::wstring kIgnore30 = L"몬스터 방어율 무시 : +30%";
const std::wstring kAttack12 = L"공격력(마력) : +12%";
const std::wstring kAttack9 = L"공격력(마력) : +9%";

// What the nine line labels read while there is no result. Their order is that of the lines in a
// result: weapon, secondary, emblem, each with its first line before the two trailing ones.
const Texts kLineSlots{L"무기 선두 옵션", L"무기 후미 옵션 1", L"무기 후미 옵션 2",
                       L"보조 선두 옵션", L"보조 후미 옵션 1", L"보조 후미 옵션 2",
                       L"엠블 선두 옵션", L"엠블 후미 옵션 1", L"엠블 후미 옵션 2"};

// Takes the first list by value, so it can be extended without touching the caller's. The
// constants below call it while they are initialised, in the order they are defined, so kLineSlots
// has to stay above them.
Texts Join(Texts results, const Texts& lines)
{
    results.insert(results.end(), lines.begin(), lines.end());
    return results;
}

// The resource's own texts, with a blank before "%" in three of them. The reset texts below have
// none, and that difference lets a test tell a window that has not calculated from one that
// refused its input.
const Texts kTemplateLabels = Join(
    {L"대미지 상승률 : 0.000%", L"최적 보공+댐퍼 : 0 %", L"최적 공(마력)퍼 : 0 %", L"최적 실질 방무 : 0.000000 %"},
    kLineSlots);
const Texts kResetLabels = Join(
    {L"대미지 상승률 : 0.000%", L"최적 보공+댐퍼 : 0%", L"최적 공(마력)퍼 : 0%", L"최적 실질 방무 : 0.000000%"},
    kLineSlots);
// Boss lines add up: 40 + 30 + 40 + 30 = 140. Ignore lines multiply what is left: 33.33 x 0.7 x
// 0.7 x 0.6 x 0.7 = 6.859314, so 93.140686. The gain is so large because 33.33% of defense 300 is
// 99.99%, which lets only 0.01% of the damage through before the lines are added.
const Texts kDefaultResult = Join(
    {L"대미지 상승률 : 2077581.037%", L"최적 보공+댐퍼 : 140%", L"최적 공(마력)퍼 : 9%",
     L"최적 실질 방무 : 93.140686%"},
    {kBoss40, kIgnore30, kBoss30, kBoss40, kIgnore30, kBoss30, kIgnore40, kIgnore30, kAttack9});

// In the order of CalculationCase::fields, which is matched to it by index.
const int kEditIds[] = {IDC_BOSS_DAMAGE_EDIT, IDC_ATTACK_EDIT, IDC_IGNORE_DEFENSE_EDIT, IDC_MONSTER_DEFENSE_EDIT};

class Win32DialogTest : public testing::Test {
protected:
    // Built anew for each test, so no typed text, click or result carries over from another test.
    DialogDriver dialog;
};

// --- the window as it opens -----------------------------------------------

TEST_F(Win32DialogTest, OpensWithTheDefaults)
{
    EXPECT_EQ(dialog.Labels(), kTemplateLabels);
    EXPECT_EQ(dialog.Text(IDC_BOSS_DAMAGE_EDIT), L"0");
    EXPECT_EQ(dialog.Text(IDC_ATTACK_EDIT), L"0");
    EXPECT_EQ(dialog.Text(IDC_IGNORE_DEFENSE_EDIT), L"66.67");
    EXPECT_EQ(dialog.Text(IDC_MONSTER_DEFENSE_EDIT), L"300");
    EXPECT_EQ(dialog.Text(IDC_IED_FIRST_COMBO), L"40");
    EXPECT_EQ(dialog.Text(IDC_BOSS_FIRST_COMBO), L"40");
    EXPECT_EQ(dialog.Text(IDC_BOSS_TRAILING_COMBO), L"30");
    EXPECT_EQ(IsDlgButtonChecked(dialog.Window(), IDC_JOB_OTHER), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog.Window(), IDC_JOB_ZERO), BST_UNCHECKED);
    EXPECT_EQ(dialog.FocusId(), IDC_BOSS_DAMAGE_EDIT);
    // With the text selected, the first key typed replaces the default value.
    EXPECT_TRUE(dialog.HasWholeTextSelected(IDC_BOSS_DAMAGE_EDIT));
    wchar_t caption[16] = {};
    GetWindowTextW(dialog.Window(), caption, 16);
    EXPECT_EQ(std::wstring(caption), L"타르벨");
    // The handles are only compared with null: this shows that both sizes of icon were set, not
    // which picture they hold.
    EXPECT_NE(SendMessageW(dialog.Window(), WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(dialog.Window(), WM_GETICON, ICON_SMALL, 0), 0);
}

// The entries stand from high to low. A list box style that sorts would put "35" before "40", and
// the entry picked by index in other tests would then be a different one.
TEST_F(Win32DialogTest, ListsHoldTheirEntriesUnsorted)
{
    const std::pair<int, Texts> lists[] = {
        {IDC_IED_FIRST_COMBO, {L"40", L"35"}},
        {IDC_BOSS_FIRST_COMBO, {L"40", L"35", L"30"}},
        {IDC_BOSS_TRAILING_COMBO, {L"30", L"20"}},
    };
    for (const auto& [id, expected] : lists) {
        Texts entries;
        const auto count = SendDlgItemMessageW(dialog.Window(), id, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; ++i) {
            // CB_GETLBTEXT is given no buffer size, so the buffer must be large enough for the
            // longest entry; these have two characters.
            wchar_t text[16] = {};
            SendDlgItemMessageW(dialog.Window(), id, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            entries.push_back(text);
        }
        EXPECT_EQ(entries, expected) << "list " << id;
    }
}

// The tab stops after field 1006, the strip's buttons after the template's,
// back round to it.
const int kTabCycle[] = {IDC_ATTACK_EDIT, IDC_IGNORE_DEFENSE_EDIT, IDC_MONSTER_DEFENSE_EDIT, IDC_CALCULATE,
                         IDC_ABOUT,       IDC_COMPARE,             IDC_SWEEP,                IDC_BOSS_DAMAGE_EDIT};

// The parameter lists the radio buttons to click, in order, before the walk; an empty list leaves
// the window as it opened.
class Win32TabOrderTest : public Win32DialogTest, public testing::WithParamInterface<std::vector<int>> {};

// Checking a radio button, at start or by a click, gives it no tab stop.
TEST_P(Win32TabOrderTest, TabVisitsTheTabStopsInOrder)
{
    for (const int id : GetParam())
        dialog.Click(id);
    int from = IDC_BOSS_DAMAGE_EDIT;
    for (const int id : kTabCycle) {
        // A real key press, so this also covers the handling of Tab in the message loop, and not
        // just the order of the controls.
        dialog.PressKey(from, VK_TAB);
        // Fatal, because the next step starts from the control that should have the focus now.
        ASSERT_EQ(dialog.FocusId(), id) << "Tab from " << from;
        from = id;
    }
    // Backwards from the first field lands on the last tab stop.
    EXPECT_EQ(GetDlgCtrlID(GetNextDlgTabItem(dialog.Window(), dialog.Item(IDC_BOSS_DAMAGE_EDIT), TRUE)), IDC_SWEEP);
}

// The dialog manager's own walk, which the labels put before the fields
// must not enter.
TEST_P(Win32TabOrderTest, NextTabItemRunsThroughTheTabStops)
{
    for (const int id : GetParam())
        dialog.Click(id);
    HWND item = dialog.Item(IDC_BOSS_DAMAGE_EDIT);
    for (const int id : kTabCycle) {
        // Only asks for the next stop and moves no focus, so the walk continues from the returned
        // control.
        const HWND next = GetNextDlgTabItem(dialog.Window(), item, FALSE);
        ASSERT_EQ(GetDlgCtrlID(next), id) << "after " << GetDlgCtrlID(item);
        item = next;
    }
}

// The third case goes to Zero and back, since a button that was checked once and then unchecked
// could have kept a tab stop.
INSTANTIATE_TEST_SUITE_P(AfterClicks, Win32TabOrderTest,
                         testing::Values(std::vector<int>{}, std::vector<int>{IDC_JOB_ZERO},
                                         std::vector<int>{IDC_JOB_ZERO, IDC_JOB_OTHER}));

struct LabelCase {
    std::string name;
    int control;
    std::wstring label;
};

void PrintTo(const LabelCase& row, std::ostream* out) { *out << row.name; }

const LabelCase kLabels[] = {
    {"BossDamageField", IDC_BOSS_DAMAGE_EDIT, L"5. 보공+댐퍼(%) :"},
    {"AttackField", IDC_ATTACK_EDIT, L"6. 공(마력)퍼(%) :"},
    {"IgnoreDefenseField", IDC_IGNORE_DEFENSE_EDIT, L"7. 실질 방무(%) :"},
    {"MonsterDefenseField", IDC_MONSTER_DEFENSE_EDIT, L"8. 몬스터 방어율(%) :"},
    {"IgnoreDefenseFirstList", IDC_IED_FIRST_COMBO, L"1. 방무 선두 옵션(%) :"},
    {"BossFirstList", IDC_BOSS_FIRST_COMBO, L"2. 보공 선두 옵션(%) :"},
    {"BossTrailingList", IDC_BOSS_TRAILING_COMBO, L"3. 보공 후미 옵션(%) :"},
};

class Win32LabelTest : public Win32DialogTest, public testing::WithParamInterface<LabelCase> {};

// Windows' screen readers name a field or list after the static text just
// before it in z-order.
TEST_P(Win32LabelTest, LabelStandsJustBeforeItsControl)
{
    const HWND previous = GetWindow(dialog.Item(GetParam().control), GW_HWNDPREV);
    // Fatal, because there would be no window whose class and text could be read.
    ASSERT_NE(previous, nullptr);
    wchar_t className[16] = {};
    GetClassNameW(previous, className, 16);
    EXPECT_EQ(std::wstring(className), L"Static");
    wchar_t text[64] = {};
    GetWindowTextW(previous, text, 64);
    EXPECT_EQ(std::wstring(text), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Controls, Win32LabelTest, testing::ValuesIn(kLabels),
                         [](const testing::TestParamInfo<LabelCase>& info) { return info.param.name; });

struct ArrowCase {
    std::string name;
    int from;
    WORD key;
    int to;
};

void PrintTo(const ArrowCase& row, std::ostream* out) { *out << row.name; }

// In a group of two, up and down both lead to the other button: the step past the end wraps round
// within the group.
const ArrowCase kJobArrows[] = {
    {"DownFromOther", IDC_JOB_OTHER, VK_DOWN, IDC_JOB_ZERO},
    {"UpFromOther", IDC_JOB_OTHER, VK_UP, IDC_JOB_ZERO},
    {"DownFromZero", IDC_JOB_ZERO, VK_DOWN, IDC_JOB_OTHER},
    {"UpFromZero", IDC_JOB_ZERO, VK_UP, IDC_JOB_OTHER},
};

class Win32JobArrowTest : public Win32DialogTest, public testing::WithParamInterface<ArrowCase> {};

// The two job buttons are one group, closed by the label after them: the
// arrow keys go from one to the other and select it, never further.
TEST_P(Win32JobArrowTest, ArrowKeysStayWithTheJobButtons)
{
    const ArrowCase& row = GetParam();
    // The click gives the starting button both the check mark and the focus, so the arrow key
    // starts from a known state whichever button was checked at first.
    dialog.Click(row.from);
    dialog.PressKey(row.from, row.key);
    EXPECT_EQ(dialog.FocusId(), row.to);
    EXPECT_EQ(IsDlgButtonChecked(dialog.Window(), row.to), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog.Window(), row.from), BST_UNCHECKED);
}

INSTANTIATE_TEST_SUITE_P(Keys, Win32JobArrowTest, testing::ValuesIn(kJobArrows),
                         [](const testing::TestParamInfo<ArrowCase>& info) { return info.param.name; });

// A separator, the about entry, the comparison entry, then the sweep entry.
TEST_F(Win32DialogTest, SystemMenuEndsWithTheProgramsEntries)
{
    // The ampersand is part of the stored menu text and marks the access key, so it belongs in the
    // comparison.
    const std::pair<UINT, std::wstring> entries[] = {
        {IDM_ABOUTBOX, L"타르벨 정보(&A)..."},
        {IDM_COMPAREBOX, L"잠재능력 비교(&P)..."},
        {IDM_SWEEPBOX, L"방어율별 최적 배치(&D)..."},
    };
    // FALSE returns the window's own copy with the added entries; TRUE would reset the menu to the
    // standard one and remove them.
    const HMENU menu = GetSystemMenu(dialog.Window(), FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    // The entries are counted from the end, so the number of standard entries above them does not
    // matter. In a menu of 10 the program's three would begin at position 7, with the separator at
    // 6.
    const int first = count - static_cast<int>(std::size(entries));
    // At least 1, so that there is a position before the first entry to look at for the separator.
    ASSERT_GE(first, 1);
    EXPECT_EQ(GetMenuState(menu, first - 1, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));
    for (int i = first; i < count; ++i) {
        EXPECT_EQ(GetMenuItemID(menu, i), entries[i - first].first);
        wchar_t text[64] = {};
        GetMenuStringW(menu, i, text, 64, MF_BYPOSITION);
        EXPECT_EQ(std::wstring(text), entries[i - first].second);
    }
}

// --- calculating ---------------------------------------------------------

struct CalculationCase {
    std::string name;
    Texts fields;                  // the four edit fields; empty: as they open
    std::vector<int> jobClicks;    // radio buttons clicked, in order
    // Counted from 0, so {1, 1, 1} picks the second entries: 35, 35 and 20.
    std::vector<int> listPicks;    // entry picked in lists 1001, 1002, 1003
    Texts expected;                // four results, then the nine lines if given
};

void PrintTo(const CalculationCase& row, std::ostream* out) { *out << row.name; }

// The worked example: 200 + 140 = 340, 50 + 9 + 9 = 68, and 15 x 0.7 x 0.7 x 0.6 = 4.41 left of
// the defense, so 95.59. Damage goes from 3 x 1.5 x 0.55 = 2.475 to 4.4 x 1.68 x 0.8677 = 6.414, a
// gain of 159.153%. With 60 against 300 the remaining defense is 120%, so the baseline is 0 and
// the gain infinite. At 100 nothing is left to ignore, and nine attack lines give 3 x (12 + 9 + 9)
// = 90.
const CalculationCase kCalculations[] = {
    {"Defaults", {}, {}, {}, kDefaultResult},
    {"DefaultsAsZero", {}, {IDC_JOB_ZERO}, {}, kDefaultResult},
    {"WorkedExample",
     {L"200", L"50", L"85", L"300"},
     {},
     {},
     Join({L"대미지 상승률 : 159.153%", L"최적 보공+댐퍼 : 340%", L"최적 공(마력)퍼 : 68%",
           L"최적 실질 방무 : 95.590000%"},
          {kBoss40, kIgnore30, kBoss30, kBoss40, kIgnore30, kBoss30, kIgnore40, kAttack9, kAttack9})},
    // After a number the fields take white space with one "%" in it.
    {"WorkedExampleWithBlanksAndPercent",
     {L"200 ", L"50%", L" 85 % ", L"300\t"},
     {},
     {},
     Join({L"대미지 상승률 : 159.153%", L"최적 보공+댐퍼 : 340%", L"최적 공(마력)퍼 : 68%",
           L"최적 실질 방무 : 95.590000%"},
          {kBoss40, kIgnore30, kBoss30, kBoss40, kIgnore30, kBoss30, kIgnore40, kAttack9, kAttack9})},
    {"ZeroJob",
     {L"300", L"60", L"90", L"300"},
     {IDC_JOB_ZERO},
     {},
     {L"대미지 상승률 : 97.001%", L"최적 보공+댐퍼 : 440%", L"최적 공(마력)퍼 : 87%", L"최적 실질 방무 : 95.800000%"}},
    {"ZeroThenOtherJob",
     {L"300", L"60", L"90", L"300"},
     {IDC_JOB_ZERO, IDC_JOB_OTHER},
     {},
     {L"대미지 상승률 : 97.335%", L"최적 보공+댐퍼 : 430%", L"최적 공(마력)퍼 : 87%", L"최적 실질 방무 : 96.400000%"}},
    {"PickedMagnitudes",
     {},
     {},
     {1, 1, 1},
     Join({L"대미지 상승률 : 1787241.272%", L"최적 보공+댐퍼 : 110%", L"최적 공(마력)퍼 : 12%",
           L"최적 실질 방무 : 91.997467%"},
          {kBoss35, kIgnore30, kBoss20, kBoss35, kIgnore30, kBoss20, kAttack12, kIgnore30, kIgnore30})},
    {"ZeroBaselineGivesAnInfiniteGain",
     {L"0", L"0", L"60", L"300"},
     {},
     {},
     {L"대미지 상승률 : inf%", L"최적 보공+댐퍼 : 130%", L"최적 공(마력)퍼 : 9%", L"최적 실질 방무 : 92.944000%"}},
    {"UpperBoundsEverywhereAreAttackLines",
     {L"2000", L"0", L"100", L"300"},
     {},
     {},
     Join({L"대미지 상승률 : 90.000%", L"최적 보공+댐퍼 : 2000%", L"최적 공(마력)퍼 : 90%",
           L"최적 실질 방무 : 100.000000%"},
          {kAttack12, kAttack9, kAttack9, kAttack12, kAttack9, kAttack9, kAttack12, kAttack9, kAttack9})},
    {"LowerBounds", {L"0", L"0", L"0", L"0"}, {}, {},
     {L"대미지 상승률 : 255.200%", L"최적 보공+댐퍼 : 140%", L"최적 공(마력)퍼 : 48%", L"최적 실질 방무 : 0.000000%"}},
};

class Win32CalculationTest : public Win32DialogTest, public testing::WithParamInterface<CalculationCase> {};

TEST_P(Win32CalculationTest, ShowsTheBestLayout)
{
    const CalculationCase& row = GetParam();
    // An empty list leaves all four fields at their defaults. More than four texts would run past
    // kEditIds.
    for (std::size_t i = 0; i < row.fields.size(); ++i)
        dialog.SetText(kEditIds[i], row.fields[i]);
    // The order counts: the radio buttons exclude each other, so the last click decides the job.
    for (const int id : row.jobClicks)
        dialog.Click(id);
    // The order of listPicks, which is matched to it by index.
    const int lists[] = {IDC_IED_FIRST_COMBO, IDC_BOSS_FIRST_COMBO, IDC_BOSS_TRAILING_COMBO};
    for (std::size_t i = 0; i < row.listPicks.size(); ++i)
        dialog.PickListEntry(lists[i], row.listPicks[i]);

    // Created before the click: an unexpected message box is then closed and reported instead of
    // holding the test.
    const ModalWatcher watcher;
    dialog.Click(IDC_CALCULATE);
    EXPECT_TRUE(watcher.Seen().empty()) << "a message box opened";
    const Texts labels = dialog.Labels();
    // Only as many labels are compared as the case gives: the four results alone, or all thirteen.
    // A case must not expect more texts than there are labels.
    EXPECT_EQ(Texts(labels.begin(), labels.begin() + static_cast<std::ptrdiff_t>(row.expected.size())), row.expected);
    // The fields keep what was typed.
    for (std::size_t i = 0; i < row.fields.size(); ++i)
        EXPECT_EQ(dialog.Text(kEditIds[i]), row.fields[i]);
}

INSTANTIATE_TEST_SUITE_P(Cases, Win32CalculationTest, testing::ValuesIn(kCalculations),
                         [](const testing::TestParamInfo<CalculationCase>& info) { return info.param.name; });

// --- refused input ---------------------------------------------------------

struct RefusedCase {
    std::string name;
    int field;
    std::wstring text;
    std::wstring message; // empty: refused without a message
};

void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

// Most cases lie just outside a limit or just outside the notation. In the decimal field "1e3" is
// read as the number 1000 and "inf" as infinity, so both get the range message, while an integer
// field takes "1e2" for no integer. "nan" gets no message, since comparisons of it with 0 and 100
// are both false, but the results are reset all the same.
const RefusedCase kRefused[] = {
    {"BossNotANumber", IDC_BOSS_DAMAGE_EDIT, L"abc", L"정수를 입력하십시오."},
    {"BossLoneMinus", IDC_BOSS_DAMAGE_EDIT, L"-", L"정수를 입력하십시오."},
    {"BossAboveRange", IDC_BOSS_DAMAGE_EDIT, L"2001", L"0에서 2000 사이의 정수를 입력하십시오."},
    {"BossNegative", IDC_BOSS_DAMAGE_EDIT, L"-5", L"0에서 2000 사이의 정수를 입력하십시오."},
    // Whatever follows the number but white space and one "%" makes it none.
    {"BossGroupedDigits", IDC_BOSS_DAMAGE_EDIT, L"1,250", L"정수를 입력하십시오."},
    {"BossExponent", IDC_BOSS_DAMAGE_EDIT, L"1e2", L"정수를 입력하십시오."},
    {"AttackTwoPercentSigns", IDC_ATTACK_EDIT, L"12%%", L"정수를 입력하십시오."},
    {"IgnoreDefenseDecimalComma", IDC_IGNORE_DEFENSE_EDIT, L"66,67", L"숫자를 입력하십시오."},
    {"MonsterFraction", IDC_MONSTER_DEFENSE_EDIT, L"90.5", L"정수를 입력하십시오."},
    {"AttackAboveRange", IDC_ATTACK_EDIT, L"1001", L"0에서 1000 사이의 정수를 입력하십시오."},
    {"AttackBlanksOnly", IDC_ATTACK_EDIT, L"   ", L"정수를 입력하십시오."},
    {"IgnoreDefenseEmpty", IDC_IGNORE_DEFENSE_EDIT, L"", L"숫자를 입력하십시오."},
    {"IgnoreDefenseWord", IDC_IGNORE_DEFENSE_EDIT, L"abc", L"숫자를 입력하십시오."},
    {"IgnoreDefenseExponent", IDC_IGNORE_DEFENSE_EDIT, L"1e3", L"0에서 100 사이의 숫자를 입력하십시오."},
    {"IgnoreDefenseInfinity", IDC_IGNORE_DEFENSE_EDIT, L"inf", L"0에서 100 사이의 숫자를 입력하십시오."},
    {"IgnoreDefenseJustAbove", IDC_IGNORE_DEFENSE_EDIT, L"100.5", L"0에서 100 사이의 숫자를 입력하십시오."},
    {"IgnoreDefenseNotANumberPassesTheTransfer", IDC_IGNORE_DEFENSE_EDIT, L"nan", L""},
    {"MonsterNegative", IDC_MONSTER_DEFENSE_EDIT, L"-1", L"0에서 1000 사이의 정수를 입력하십시오."},
    {"MonsterAboveRange", IDC_MONSTER_DEFENSE_EDIT, L"1001", L"0에서 1000 사이의 정수를 입력하십시오."},
};

class Win32RefusedInputTest : public Win32DialogTest, public testing::WithParamInterface<RefusedCase> {};

// A refused request after an accepted one: the message of the failing
// field, focus and selection back in it, and the reset texts instead of the
// old results.
TEST_P(Win32RefusedInputTest, WarnsAndResets)
{
    const RefusedCase& row = GetParam();
    // The accepted request puts real results on the labels first; otherwise the reset below would
    // have nothing to replace.
    dialog.Click(IDC_CALCULATE);
    ASSERT_EQ(dialog.Labels(), kDefaultResult);

    dialog.SetText(row.field, row.text);
    const ModalWatcher watcher;
    dialog.Click(IDC_CALCULATE);

    EXPECT_EQ(dialog.Labels(), kResetLabels);
    // Without a message no field is singled out, so the checks of focus and selection further down
    // do not apply.
    if (row.message.empty()) {
        EXPECT_TRUE(watcher.Seen().empty());
        return;
    }
    ASSERT_EQ(watcher.Seen().size(), 1u);
    const SeenWindow& box = watcher.Seen()[0];
    EXPECT_EQ(box.caption, L"타르벨");
    EXPECT_EQ(box.texts, Texts{row.message});
    EXPECT_EQ(box.okButton, L"확인");
    EXPECT_TRUE(box.ownerWasDisabled);
    EXPECT_EQ(dialog.FocusId(), row.field);
    EXPECT_TRUE(dialog.HasWholeTextSelected(row.field));
    // The refused text stays in the field, so the user can correct it instead of typing it again.
    EXPECT_EQ(dialog.Text(row.field), row.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, Win32RefusedInputTest, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(Win32DialogTest, OnlyTheFirstFailingFieldIsReported)
{
    dialog.SetText(IDC_BOSS_DAMAGE_EDIT, L"abc");
    // Also refused when it stands alone, as it is above 1000. The boss damage field is checked
    // first and ends the request, so this one's message must not follow.
    dialog.SetText(IDC_MONSTER_DEFENSE_EDIT, L"5000");
    const ModalWatcher watcher;
    dialog.Click(IDC_CALCULATE);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].texts, Texts{L"정수를 입력하십시오."});
    EXPECT_EQ(dialog.FocusId(), IDC_BOSS_DAMAGE_EDIT);
}

// Pasting far more than a field holds: the edit control keeps what fits,
// and the transfer reads its first 63 characters, a number beyond the range.
TEST_F(Win32DialogTest, HundredThousandPastedDigitsGiveTheRangeMessage)
{
    const std::wstring digits(100000, L'9');
    // Fatal, since opening fails while another program holds the clipboard, and the calls below
    // would then have no effect.
    ASSERT_TRUE(OpenClipboard(dialog.Window()));
    EmptyClipboard();
    // The clipboard takes movable memory only, and the text format needs its terminating null,
    // hence the one extra character here and in the copy.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (digits.size() + 1) * sizeof(wchar_t));
    std::copy(digits.c_str(), digits.c_str() + digits.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    // On success the memory belongs to the system, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();

    // Emptied first, so that the pasted digits are the whole text and are not put in beside the
    // default "0".
    dialog.SetText(IDC_BOSS_DAMAGE_EDIT, L"");
    SendMessageW(dialog.Item(IDC_BOSS_DAMAGE_EDIT), WM_PASTE, 0, 0);
    // Shows that more got into the field than is read from it; with fewer characters the test
    // would not cover the cut.
    EXPECT_GT(dialog.Text(IDC_BOSS_DAMAGE_EDIT).size(), 63u);

    const ModalWatcher watcher;
    dialog.Click(IDC_CALCULATE);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].texts, Texts{L"0에서 2000 사이의 정수를 입력하십시오."});
    EXPECT_EQ(dialog.Labels(), kResetLabels);
}

// --- the about box ---------------------------------------------------------

void ExpectAboutBox(const SeenWindow& about)
{
    EXPECT_EQ(about.caption, L"타르벨 정보");
    // The version is the build's, the one the version record carries.
    EXPECT_EQ(about.texts, (Texts{L"타르벨, 타르벨 개발팀", L"Copyright (C) 2026 타르벨 개발팀",
                                  L"버전 " + tarvel::win32::Wide(tarvel::Utf16Text(tarvel::kVersionText))}));
    // The checks here are not fatal, so a caller carries on after a mismatch. The caller must have
    // made sure that a window was seen before passing it in.
    EXPECT_EQ(about.okButton, L"확인");
    EXPECT_TRUE(about.ownerWasDisabled);
    // Centred over the main window.
    const long width = about.rect.right - about.rect.left;
    const long height = about.rect.bottom - about.rect.top;
    // The rounding is part of the check: the middle of the owner and half the width are each cut
    // to whole pixels before they are subtracted.
    EXPECT_EQ(about.rect.left, (about.ownerRect.left + about.ownerRect.right) / 2 - width / 2);
    EXPECT_EQ(about.rect.top, (about.ownerRect.top + about.ownerRect.bottom) / 2 - height / 2);
}

struct SystemCommandCase {
    std::string name;
    // Written as plain numbers in the cases, because the point is the bits around the entry's own
    // identifier.
    WPARAM command;
    std::wstring opens; // the caption of the window it opens; empty: none
};

void PrintTo(const SystemCommandCase& row, std::ostream* out) { *out << row.name; }

// Windows uses the low four bits of a system command itself, so a command is compared after
// masking with 0xFFF0. 0x0011, 0x001F and 0x10010 all become 0x0010 and open the about box, and
// 0x002F becomes 0x0020. 0x000F becomes 0 and 0x0040 stays as it is; neither belongs to an entry
// that opens a window.
const SystemCommandCase kSystemCommands[] = {
    {"About", 0x0010, L"타르벨 정보"},
    {"AboutWithLowFlagBit", 0x0011, L"타르벨 정보"},
    {"AboutWithAllLowFlagBits", 0x001F, L"타르벨 정보"},
    {"AboutWithBitAbove15", 0x10010, L"타르벨 정보"},
    {"JustBelowAbout", 0x000F, L""},
    {"Compare", 0x0020, L"잠재능력 비교"},
    {"CompareWithAllLowFlagBits", 0x002F, L"잠재능력 비교"},
    {"NoSuchEntry", 0x0040, L""},
};

class Win32SystemCommandTest : public Win32DialogTest, public testing::WithParamInterface<SystemCommandCase> {};

TEST_P(Win32SystemCommandTest, OnlyTheWindowsOwnCommandsOpenTheirWindows)
{
    const ModalWatcher watcher;
    // Returns only when the opened window has been closed, which the watcher's default closer
    // does.
    SendMessageW(dialog.Window(), WM_SYSCOMMAND, GetParam().command, 0);
    dialog.Pump();
    // Fatal, because the first window seen is read below whenever the case expects one.
    ASSERT_EQ(watcher.Seen().size(), GetParam().opens.empty() ? 0u : 1u);
    if (GetParam().opens == L"타르벨 정보") {
        ExpectAboutBox(watcher.Seen()[0]);
    } else if (!GetParam().opens.empty()) {
        EXPECT_EQ(watcher.Seen()[0].caption, GetParam().opens);
    }
    // A command the window does not know must leave it running and enabled, just like one that
    // opened and closed a box.
    EXPECT_FALSE(dialog.HasEnded());
    EXPECT_TRUE(IsWindowEnabled(dialog.Window()));
}

INSTANTIATE_TEST_SUITE_P(Commands, Win32SystemCommandTest, testing::ValuesIn(kSystemCommands),
                         [](const testing::TestParamInfo<SystemCommandCase>& info) { return info.param.name; });

// Posted to the button, so that the box's message loop can turn the key into a command. A sent key
// would reach only the button itself.
void PressIn(HWND box, WORD key)
{
    PostMessageW(GetDlgItem(box, IDOK), WM_KEYDOWN, key, 1);
    PostMessageW(GetDlgItem(box, IDOK), WM_KEYUP, key, 0xC0000001);
}

struct AboutWayOutCase {
    std::string name;
    ModalWatcher::Closer close;
};

void PrintTo(const AboutWayOutCase& row, std::ostream* out) { *out << row.name; }

// Only the click acts while the closer is still running. The other three wait in the queue and are
// handled by the box's own loop after the closer has returned.
const AboutWayOutCase kAboutWaysOut[] = {
    {"OkButton", [](HWND box) { SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); }},
    {"Enter", [](HWND box) { PressIn(box, VK_RETURN); }},
    {"Escape", [](HWND box) { PressIn(box, VK_ESCAPE); }},
    {"CloseCommand", [](HWND box) { PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

class Win32AboutWayOutTest : public Win32DialogTest, public testing::WithParamInterface<AboutWayOutCase> {};

TEST_P(Win32AboutWayOutTest, ButtonOpensTheBoxAndTheWayOutClosesIt)
{
    // The case's closer replaces the default one for the about box, so the box closes only if that
    // way out works; otherwise Click would not return.
    const ModalWatcher watcher({GetParam().close});
    dialog.Click(IDC_ABOUT);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    ExpectAboutBox(watcher.Seen()[0]);
    EXPECT_TRUE(IsWindowEnabled(dialog.Window()));
    EXPECT_FALSE(dialog.HasEnded());
    // The window is usable again.
    dialog.Click(IDC_CALCULATE);
    EXPECT_EQ(dialog.Labels(), kDefaultResult);
}

INSTANTIATE_TEST_SUITE_P(Ways, Win32AboutWayOutTest, testing::ValuesIn(kAboutWaysOut),
                         [](const testing::TestParamInfo<AboutWayOutCase>& info) { return info.param.name; });

// --- keys ----------------------------------------------------------------

class Win32EscapeTest : public Win32DialogTest, public testing::WithParamInterface<int> {};

// Escape is normally translated to the cancel command, which ends a dialog by default. Here it
// must have no effect from any kind of control.
TEST_P(Win32EscapeTest, NeverClosesTheWindow)
{
    const ModalWatcher watcher;
    dialog.PressKey(GetParam(), VK_ESCAPE);
    EXPECT_FALSE(dialog.HasEnded());
    EXPECT_TRUE(watcher.Seen().empty());
    // The template's texts, blanks included, show that the key started neither a calculation nor a
    // reset.
    EXPECT_EQ(dialog.Labels(), kTemplateLabels);
}

// One or two of each kind of control, since a button, a list and a field each answer the dialog
// manager differently about the keys they want.
INSTANTIATE_TEST_SUITE_P(Controls, Win32EscapeTest,
                         testing::Values(IDC_BOSS_DAMAGE_EDIT, IDC_MONSTER_DEFENSE_EDIT, IDC_CALCULATE, IDC_ABOUT,
                                         IDC_IED_FIRST_COMBO, IDC_JOB_ZERO));

TEST_F(Win32DialogTest, EnterInAFieldDoesNothingEvenWithInvalidText)
{
    // Text that a calculation would refuse with a message, so a request started by Enter could not
    // go unnoticed.
    dialog.SetText(IDC_ATTACK_EDIT, L"abc");
    const ModalWatcher watcher;
    dialog.PressKey(IDC_ATTACK_EDIT, VK_RETURN);
    EXPECT_TRUE(watcher.Seen().empty());
    EXPECT_FALSE(dialog.HasEnded());
    EXPECT_EQ(dialog.Labels(), kTemplateLabels);
}

TEST_F(Win32DialogTest, EnterPressesTheFocusedButton)
{
    dialog.PressKey(IDC_CALCULATE, VK_RETURN);
    EXPECT_EQ(dialog.Labels(), kDefaultResult);

    // Created only now, as the calculation above needs no closer, while the about box would hold
    // the test without one.
    const ModalWatcher watcher;
    dialog.PressKey(IDC_ABOUT, VK_RETURN);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].caption, L"타르벨 정보");
}

TEST_F(Win32DialogTest, HelpKeyShowsTheFailureMessage)
{
    const ModalWatcher watcher;
    dialog.PressKey(IDC_IGNORE_DEFENSE_EDIT, VK_F1);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    // The caption of the program's message boxes, not a help window: the key did reach the help
    // command, and that is what failed.
    EXPECT_EQ(watcher.Seen()[0].caption, L"타르벨");
    EXPECT_EQ(watcher.Seen()[0].texts, Texts{L"도움말을 시작하지 못했습니다."});
    EXPECT_EQ(watcher.Seen()[0].okButton, L"확인");
    EXPECT_EQ(dialog.Labels(), kTemplateLabels);
}

TEST_F(Win32DialogTest, HelpKeyInTheAboutBoxIsOwnedByIt)
{
    // The closers are used in the order the windows open. The first does not close the about box
    // but presses F1 in it, so the message opens on top; the second closes both. If the second
    // window did not come, the about box would stay open and Click would not return.
    const ModalWatcher watcher({
        [](HWND about) { PressIn(about, VK_F1); },
        [](HWND help) {
            // Asked for before the message box is closed, since a destroyed window no longer has
            // an owner to return.
            const HWND about = GetWindow(help, GW_OWNER);
            ModalWatcher::CloseWithOk(help);
            // Posted, because the about box is still waiting in the call that showed the message;
            // it takes the cancel command once that call has returned.
            PostMessageW(about, WM_COMMAND, IDCANCEL, 0);
        },
    });
    dialog.Click(IDC_ABOUT);
    ASSERT_EQ(watcher.Seen().size(), 2u);
    EXPECT_EQ(watcher.Seen()[0].caption, L"타르벨 정보");
    EXPECT_EQ(watcher.Seen()[1].texts, Texts{L"도움말을 시작하지 못했습니다."});
    // The owner meant here is the about box: it must be disabled while the message is open, or it
    // could be closed underneath it.
    EXPECT_TRUE(watcher.Seen()[1].ownerWasDisabled);
}

// --- closing ---------------------------------------------------------------

TEST_F(Win32DialogTest, CloseCommandEndsAtOnceDespiteInvalidText)
{
    // Text that a calculation would refuse. Closing must not read the fields, so no message may
    // come up and keep the window open.
    dialog.SetText(IDC_BOSS_DAMAGE_EDIT, L"abc");
    const ModalWatcher watcher;
    SendMessageW(dialog.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    // Lets the messages that the close command left in the queue run before the state is read.
    dialog.Pump();
    EXPECT_TRUE(dialog.HasEnded());
    EXPECT_TRUE(watcher.Seen().empty());
}

TEST_F(Win32DialogTest, MinimiseCommandMinimises)
{
    const ModalWatcher watcher;
    SendMessageW(dialog.Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    dialog.Pump();
    // The window is only reduced to an icon: it still exists and its dialog has not ended, as the
    // next check shows.
    EXPECT_TRUE(IsIconic(dialog.Window()));
    EXPECT_FALSE(dialog.HasEnded());
    EXPECT_TRUE(watcher.Seen().empty());
}

} // namespace
