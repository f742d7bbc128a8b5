// The Windows comparison window driven through real window messages by
// control identifier: opened from the main window's system menu, its lists
// picked from the keyboard, its labels read, its keys and ways out.

#include "compare_dlg.h"
#include "comparison_grid.h"
#include "comparison_texts.h"
#include "dialog_driver.h"
#include "layout_notation.h"
#include "modal_watcher.h"
#include "resource_ids.h"
#include "system_command.h"
#include "wide_text.h"
#include "window_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tarvel;
using tarvel::win32::Wide;

const std::wstring kSameAsBest = L"최적 배치가 지금보다 대미지가 0.000% 높습니다";

CalculationInputs Inputs(JobKind job)
{
    CalculationInputs inputs;
    inputs.nBossDamage = 120;
    inputs.nAttackPercent = 40;
    inputs.nJob = job;
    return inputs;
}

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The comparison window on its own, at the best layout for the inputs.
class Win32CompareTest : public testing::Test {
protected:
    void Open(JobKind job, const LineValues& values = {})
    {
        inputs = Inputs(job);
        this->values = values;
        best = FindBestLayout(inputs, values).aBestLayout;
        auto dialog = std::make_unique<CCompareDlg>(inputs, values, best, nullptr);
        compare = dialog.get();
        driver = std::make_unique<DialogDriver>(std::move(dialog));
    }

    // Every result label against what the shared logic says for a layout.
    void ExpectTextsFor(const PotentialLayout& current)
    {
        for (const LabelText& label : ComposeComparisonTexts(inputs, values, current, best))
            EXPECT_EQ(driver->Text(label.controlId), Wide(Utf16Text(label.text))) << label.controlId;
    }

    int Selection(int id) const { return static_cast<int>(SendMessageW(driver->Item(id), CB_GETCURSEL, 0, 0)); }

    CalculationInputs inputs;
    LineValues values;
    PotentialLayout best{};
    CCompareDlg* compare = nullptr;
    std::unique_ptr<DialogDriver> driver;
};

// --- picks and results -----------------------------------------------------

struct PickCase {
    std::string name;
    JobKind job;
    std::string layout; // picked list by list; Zero's secondary left to follow
};

void PrintTo(const PickCase& row, std::ostream* out) { *out << row.name; }

class Win32ComparePickTest : public Win32CompareTest, public testing::WithParamInterface<PickCase> {};

TEST_P(Win32ComparePickTest, EveryPickRewritesTheResults)
{
    Open(GetParam().job, LineValues{35, 20, 35});
    ExpectTextsFor(best);
    EXPECT_EQ(driver->Text(IDC_BEST_OVER_CURRENT), kSameAsBest);
    EXPECT_EQ(driver->Text(IDC_CURRENT_WEAPON_LINE_1).substr(0, 2), L"보공");

    const PotentialLayout target = *ParseLayout(GetParam().layout);
    PotentialLayout picked = best;
    for (int index = 0; index < kLayoutSize; ++index) {
        if (FollowsWeapon(index, GetParam().job) || picked[index] == target[index])
            continue;
        const auto item = static_cast<ItemKind>(index / kLinesPerItem);
        const int entry = *EntryOfKind(item, target[index]);
        driver->PickListEntry(GridListId(index), entry);
        ASSERT_EQ(Selection(GridListId(index)), entry);
        picked = WithEntryChosen(picked, GetParam().job, index, entry);
        ExpectTextsFor(picked);
    }
    EXPECT_EQ(FormatLayout(compare->CurrentLayout()), GetParam().layout);
    EXPECT_NE(driver->Text(IDC_BEST_OVER_CURRENT), kSameAsBest);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Win32ComparePickTest,
                         testing::Values(PickCase{"AttackEverywhere", JobKind::OtherJob, "222/222/222"},
                                         PickCase{"MixedLines", JobKind::OtherJob, "131/121/332"},
                                         PickCase{"ZeroMixedLines", JobKind::Zero, "312/312/223"}),
                         [](const testing::TestParamInfo<PickCase>& info) { return info.param.name; });

TEST_F(Win32CompareTest, ListsOfferTheMainWindowsMagnitudes)
{
    Open(JobKind::OtherJob, LineValues{35, 20, 35});
    const std::pair<int, std::vector<std::wstring>> lists[] = {
        {IDC_CURRENT_WEAPON_LINE_1, {L"보공 35%", L"공퍼 12%", L"방무 35%"}},
        {IDC_CURRENT_SECONDARY_LINE_3, {L"보공 20%", L"공퍼 9%", L"방무 30%"}},
        {IDC_CURRENT_EMBLEM_LINE_1, {L"공퍼 12%", L"방무 35%"}},
    };
    for (const auto& [id, expected] : lists) {
        std::vector<std::wstring> entries;
        const auto count = SendMessageW(driver->Item(id), CB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; ++i) {
            wchar_t text[32] = {};
            SendMessageW(driver->Item(id), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            entries.push_back(text);
        }
        EXPECT_EQ(entries, expected) << id;
    }
}

TEST_F(Win32CompareTest, IllegalLayoutShowsTheRuleWithoutNumbers)
{
    Open(JobKind::OtherJob);
    const ModalWatcher watcher;
    for (const int id : {IDC_CURRENT_WEAPON_LINE_1, IDC_CURRENT_WEAPON_LINE_2, IDC_CURRENT_WEAPON_LINE_3})
        driver->PickListEntry(id, 0); // 보공
    EXPECT_EQ(driver->Text(IDC_CURRENT_GAIN), L"무기의 세 줄을 모두 보공으로 둘 수 없습니다");
    for (HWND child = GetWindow(driver->Window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        wchar_t className[16] = {};
        GetClassNameW(child, className, 16);
        if (std::wstring(className) == L"Static" && id != IDC_CURRENT_GAIN && id != -1 && id != 0xFFFF) {
            EXPECT_EQ(TextOf(child), L"") << id;
        }
    }
    driver->Pump();
    EXPECT_TRUE(watcher.Seen().empty());
    EXPECT_FALSE(driver->HasEnded());

    driver->PickListEntry(IDC_CURRENT_WEAPON_LINE_2, 1);
    EXPECT_NE(driver->Text(IDC_REROLL_RANK_1), L"");
}

TEST_F(Win32CompareTest, ZeroSecondaryFollowsTheWeapon)
{
    Open(JobKind::Zero);
    for (int position = 0; position < kLinesPerItem; ++position) {
        const int weapon = IDC_CURRENT_WEAPON_LINE_1 + position;
        const int secondary = IDC_CURRENT_SECONDARY_LINE_1 + position;
        EXPECT_FALSE(IsWindowEnabled(driver->Item(secondary)));
        driver->PickListEntry(weapon, (Selection(weapon) + 1) % 3);
        EXPECT_EQ(Selection(secondary), Selection(weapon));
        EXPECT_EQ(driver->Text(secondary), driver->Text(weapon));
    }
    EXPECT_EQ(driver->Text(IDC_REROLL_ITEM_1), L"무기+보조 무기");
    EXPECT_EQ(driver->Text(IDC_REROLL_ITEM_3), L"");
}

// --- keys and names --------------------------------------------------------

struct TabCase {
    std::string name;
    JobKind job;
    std::vector<int> cycle; // the tab stops after list 1101, back round to it
};

void PrintTo(const TabCase& row, std::ostream* out) { *out << row.name; }

class Win32CompareTabTest : public Win32CompareTest, public testing::WithParamInterface<TabCase> {};

TEST_P(Win32CompareTabTest, TabReachesEveryControl)
{
    Open(GetParam().job);
    EXPECT_EQ(driver->FocusId(), IDC_CURRENT_WEAPON_LINE_1);
    int from = IDC_CURRENT_WEAPON_LINE_1;
    for (const int id : GetParam().cycle) {
        driver->PressKey(from, VK_TAB);
        ASSERT_EQ(driver->FocusId(), id) << "Tab from " << from;
        from = id;
    }
    // A list takes a new line from the keyboard alone.
    const int first = IDC_CURRENT_WEAPON_LINE_1;
    driver->PressKey(first, Selection(first) + 1 < 3 ? VK_DOWN : VK_UP);
    EXPECT_NE(compare->CurrentLayout(), best);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, Win32CompareTabTest,
    testing::Values(TabCase{"OtherJob", JobKind::OtherJob,
                            {1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109, IDC_OPEN_REROLL_PLAN, IDOK, 1101}},
                    TabCase{"ZeroSkipsTheSecondary", JobKind::Zero,
                            {1102, 1103, 1107, 1108, 1109, IDC_OPEN_REROLL_PLAN, IDOK, 1101}}),
    [](const testing::TestParamInfo<TabCase>& info) { return info.param.name; });

class Win32CompareNameTest : public Win32CompareTest, public testing::WithParamInterface<int> {};

// Windows' screen readers name a list after the static text just before it
// in z-order: its row and column.
TEST_P(Win32CompareNameTest, LabelStandsJustBeforeItsList)
{
    Open(JobKind::OtherJob);
    const wchar_t* rows[] = {L"무기", L"보조 무기", L"엠블렘"};
    const wchar_t* columns[] = {L"선두", L"후미 1", L"후미 2"};
    const int index = *GridIndexOf(GetParam());
    const HWND previous = GetWindow(driver->Item(GetParam()), GW_HWNDPREV);
    ASSERT_NE(previous, nullptr);
    wchar_t className[16] = {};
    GetClassNameW(previous, className, 16);
    EXPECT_EQ(std::wstring(className), L"Static");
    EXPECT_EQ(TextOf(previous), std::wstring(rows[index / 3]) + L" " + columns[index % 3]);
}

INSTANTIATE_TEST_SUITE_P(Grid, Win32CompareNameTest, testing::Range(1101, 1110),
                         [](const testing::TestParamInfo<int>& info) { return "List" + std::to_string(info.param); });

struct WayOutCase {
    std::string name;
    std::function<void(DialogDriver&)> close;
};

void PrintTo(const WayOutCase& row, std::ostream* out) { *out << row.name; }

class Win32CompareWayOutTest : public Win32CompareTest, public testing::WithParamInterface<WayOutCase> {};

TEST_P(Win32CompareWayOutTest, Closes)
{
    Open(JobKind::OtherJob);
    GetParam().close(*driver);
    EXPECT_TRUE(driver->HasEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Win32CompareWayOutTest,
    testing::Values(WayOutCase{"OkButton", [](DialogDriver& d) { d.Click(IDOK); }},
                    WayOutCase{"EnterOnAList", [](DialogDriver& d) { d.PressKey(IDC_CURRENT_WEAPON_LINE_2, VK_RETURN); }},
                    WayOutCase{"EscapeOnAList", [](DialogDriver& d) { d.PressKey(IDC_CURRENT_EMBLEM_LINE_1, VK_ESCAPE); }},
                    WayOutCase{"CloseCommand",
                               [](DialogDriver& d) {
                                   SendMessageW(d.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
                                   d.Pump();
                               }}),
    [](const testing::TestParamInfo<WayOutCase>& info) { return info.param.name; });

// --- opened from the main window -------------------------------------------

// What the comparison window showed when the system menu opened it.
std::vector<int> g_selections;

void RecordSelectionsAndClose(HWND window)
{
    g_selections.clear();
    for (int index = 0; index < kLayoutSize; ++index)
        g_selections.push_back(static_cast<int>(SendDlgItemMessageW(window, GridListId(index), CB_GETCURSEL, 0, 0)));
    SendMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
}

TEST(Win32CompareFromMenuTest, CalculatesThenOpensAtTheBestLayout)
{
    DialogDriver main;
    main.SetText(IDC_BOSS_DAMAGE_EDIT, L"150");
    const ModalWatcher watcher({RecordSelectionsAndClose});
    SendMessageW(main.Window(), WM_SYSCOMMAND, IDM_COMPAREBOX, 0);
    main.Pump();

    ASSERT_EQ(watcher.Seen().size(), 1u);
    const SeenWindow& seen = watcher.Seen()[0];
    EXPECT_EQ(seen.caption, L"잠재능력 비교");
    EXPECT_EQ(seen.okButton, L"확인");
    EXPECT_TRUE(seen.ownerWasDisabled);
    const long width = seen.rect.right - seen.rect.left;
    EXPECT_EQ(seen.rect.left, (seen.ownerRect.left + seen.ownerRect.right) / 2 - width / 2);

    CalculationInputs inputs;
    inputs.nBossDamage = 150;
    const PotentialLayout best = FindBestLayout(inputs, LineValues{}).aBestLayout;
    std::vector<int> expected;
    for (int index = 0; index < kLayoutSize; ++index)
        expected.push_back(*EntryOfKind(static_cast<ItemKind>(index / kLinesPerItem), best[index]));
    EXPECT_EQ(g_selections, expected);
    // The main window calculated first, and is usable again.
    EXPECT_NE(main.Text(IDC_RESULT_GAIN), L"대미지 상승률 : 0.000%");
    EXPECT_TRUE(IsWindowEnabled(main.Window()));
    EXPECT_FALSE(main.HasEnded());
}

TEST(Win32CompareFromMenuTest, FailedCalculationKeepsItClosed)
{
    DialogDriver main;
    main.SetText(IDC_ATTACK_EDIT, L"abc");
    const ModalWatcher watcher;
    SendMessageW(main.Window(), WM_SYSCOMMAND, IDM_COMPAREBOX, 0);
    main.Pump();

    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].caption, L"타르벨");
    EXPECT_EQ(watcher.Seen()[0].texts, std::vector<std::wstring>{L"정수를 입력하십시오."});
    EXPECT_EQ(main.FocusId(), IDC_ATTACK_EDIT);
    EXPECT_TRUE(main.HasWholeTextSelected(IDC_ATTACK_EDIT));
}

} // namespace
