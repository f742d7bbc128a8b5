// The Windows comparison window driven through real window messages by
// control identifier: opened from the main window's system menu, its lists
// picked from the keyboard, its labels read, its keys and ways out.

#include "compare_dlg.h"
#include "comparison_grid.h"
#include "comparison_texts.h"
#include "dialog_driver.h"
#include "layout_notation.h"
#include "longest_comparison_texts.h"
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

// This text stands for a gain that rounds to zero at three decimals. The pick test expects it
// while the lists show the best layout and expects something else at the end, so each target
// layout in its suite must do measurably worse than the best one.
const std::wstring kSameAsBest = L"최적 배치가 지금보다 대미지가 0.000% 높습니다";

// Fields not set here keep the defaults of CalculationInputs.
CalculationInputs Inputs(JobKind job)
{
    CalculationInputs inputs;
    inputs.nBossDamage = 120;
    inputs.nAttackPercent = 40;
    inputs.nJob = job;
    return inputs;
}

// GetWindowTextW also writes a terminating null, so the buffer is one character longer than the
// reported length. The second resize cuts the string to the count actually copied, which keeps
// that null out of comparisons; an empty window gives L"".
std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The comparison window on its own, at the best layout for the inputs.
class Win32CompareTest : public testing::Test {
protected:
    // Must run before any other member of the fixture is used, because the helpers go through
    // `driver`, which is null until then. `best` is computed here from the same inputs and values
    // the dialog gets, so the expectations and the window start from the same layout.
    void Open(JobKind job, const LineValues& values = {})
    {
        inputs = Inputs(job);
        this->values = values;
        best = FindBestLayout(inputs, values).aBestLayout;
        auto dialog = std::make_unique<CCompareDlg>(inputs, values, best, nullptr, nullptr);
        // The raw pointer has to be taken before the move, which leaves `dialog` null.
        compare = dialog.get();
        driver = std::make_unique<DialogDriver>(std::move(dialog));
    }

    // Every result label against what the shared logic says for a layout.
    void ExpectTextsFor(const PotentialLayout& current)
    {
        // The labels checked are the ones the shared logic returns, so a control it does not list
        // is not looked at here. The control identifier is printed on failure because the loop
        // gives no other hint of which label differed.
        for (const LabelText& label : ComposeComparisonTexts(inputs, values, current, best))
            EXPECT_EQ(driver->Text(label.controlId), Wide(Utf16Text(label.text))) << label.controlId;
    }

    // CB_GETCURSEL answers CB_ERR, which is -1, when no entry is selected, so an empty list cannot
    // be mistaken for entry 0.
    int Selection(int id) const { return static_cast<int>(SendMessageW(driver->Item(id), CB_GETCURSEL, 0, 0)); }

    CalculationInputs inputs;
    LineValues values;
    PotentialLayout best{};
    // Not owned: it points into the dialog that `driver` holds and is valid only as long as
    // `driver` is.
    CCompareDlg* compare = nullptr;
    std::unique_ptr<DialogDriver> driver;
};

// --- picks and results -----------------------------------------------------

struct PickCase {
    std::string name;
    JobKind job;
    // Three digits for each item, in the order weapon, secondary, emblem, first line first: 1 is
    // 보공, 2 is 공퍼, 3 is 방무 and 0 is 기타. So "230/131/003" leaves the weapon's last line and the
    // emblem's first two on 기타.
    std::string layout; // picked list by list; Zero's secondary left to follow
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const PickCase& row, std::ostream* out) { *out << row.name; }

class Win32ComparePickTest : public Win32CompareTest, public testing::WithParamInterface<PickCase> {};

// Walks from the best layout to the target one list at a time and checks all results after each
// pick, so the mixed layouts on the way are tested as well as the last one. `picked` is the layout
// the window should have at each step, kept up to date by the shared logic and not read from the
// window.
TEST_P(Win32ComparePickTest, EveryPickRewritesTheResults)
{
    Open(GetParam().job, LineValues{35, 20, 35});
    ExpectTextsFor(best);
    EXPECT_EQ(driver->Text(IDC_BEST_OVER_CURRENT), kSameAsBest);
    // Compares just the first two characters, the kind of line; the magnitude after them is
    // checked by ListsOfferTheMainWindowsMagnitudes.
    EXPECT_EQ(driver->Text(IDC_CURRENT_WEAPON_LINE_1).substr(0, 2), L"보공");

    // The parsed result is dereferenced unchecked, so every layout in the suite must be valid
    // notation.
    const PotentialLayout target = *ParseLayout(GetParam().layout);
    PotentialLayout picked = best;
    for (int index = 0; index < kLayoutSize; ++index) {
        // Zero's secondary lists cannot be picked, since they follow the weapon, and a list
        // already on its target would give no change to check.
        if (FollowsWeapon(index, GetParam().job) || picked[index] == target[index])
            continue;
        const auto item = static_cast<ItemKind>(index / kLinesPerItem);
        // The entry number depends on the item as well as the kind, because the emblem's list has
        // no 보공. Kind 2 is entry 1 in a weapon list but entry 0 in an emblem list: index 7 gives
        // item 7 / 3 = 2, the emblem.
        const int entry = *EntryOfKind(item, target[index]);
        driver->PickListEntry(GridListId(index), entry);
        // Stops the test here, because after a missed pick `picked` and the window would disagree
        // and every later comparison would fail for the same reason.
        ASSERT_EQ(Selection(GridListId(index)), entry);
        picked = WithEntryChosen(picked, GetParam().job, index, entry);
        ExpectTextsFor(picked);
    }
    // Asks the dialog for its own layout, so for Zero this also proves that the secondary lists,
    // never picked above, ended up equal to the weapon's.
    EXPECT_EQ(FormatLayout(compare->CurrentLayout()), GetParam().layout);
    EXPECT_NE(driver->Text(IDC_BEST_OVER_CURRENT), kSameAsBest);
}

// The Zero case has to repeat the weapon's digits for the secondary, as in 312/312, because no
// other layout can be reached. The names become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, Win32ComparePickTest,
                         testing::Values(PickCase{"AttackEverywhere", JobKind::OtherJob, "222/222/222"},
                                         PickCase{"MixedLines", JobKind::OtherJob, "131/121/332"},
                                         PickCase{"ZeroMixedLines", JobKind::Zero, "312/312/223"},
                                         PickCase{"OtherLines", JobKind::OtherJob, "230/131/003"}),
                         [](const testing::TestParamInfo<PickCase>& info) { return info.param.name; });

TEST_F(Win32CompareTest, ListsOfferTheMainWindowsMagnitudes)
{
    // The 20 is the magnitude of a trailing 보공 line, while the two 35s are those of the first 보공
    // and first 방무 lines. The 공퍼 magnitudes and the trailing 방무 of 30 do not come from these three
    // values.
    Open(JobKind::OtherJob, LineValues{35, 20, 35});
    const std::pair<int, std::vector<std::wstring>> lists[] = {
        {IDC_CURRENT_WEAPON_LINE_1, {L"보공 35%", L"공퍼 12%", L"방무 35%", L"기타"}},
        {IDC_CURRENT_SECONDARY_LINE_3, {L"보공 20%", L"공퍼 9%", L"방무 30%", L"기타"}},
        {IDC_CURRENT_EMBLEM_LINE_1, {L"공퍼 12%", L"방무 35%", L"기타"}},
    };
    for (const auto& [id, expected] : lists) {
        std::vector<std::wstring> entries;
        const auto count = SendMessageW(driver->Item(id), CB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; ++i) {
            // CB_GETLBTEXT takes no buffer size and writes the whole entry with its null, so this
            // array must stay longer than the longest entry. Those expected here have at most six
            // characters.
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
    // Created before the picks so that a message box raised by any of them would be recorded; the
    // test expects the rule to appear in a label and no window to open.
    const ModalWatcher watcher;
    for (const int id : {IDC_CURRENT_WEAPON_LINE_1, IDC_CURRENT_WEAPON_LINE_2, IDC_CURRENT_WEAPON_LINE_3})
        driver->PickListEntry(id, 0); // 보공
    EXPECT_EQ(driver->Text(IDC_CURRENT_GAIN), L"무기의 세 줄을 모두 보공으로 둘 수 없습니다");
    // Visits the direct children in z-order and demands that every static label with an identifier
    // of its own is blank. Labels without one report -1, or 0xFFFF when just 16 bits are kept, and
    // hold fixed captions, so they are skipped along with the label that shows the rule.
    for (HWND child = GetWindow(driver->Window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        wchar_t className[16] = {};
        GetClassNameW(child, className, 16);
        if (std::wstring(className) == L"Static" && id != IDC_CURRENT_GAIN && id != -1 && id != 0xFFFF) {
            EXPECT_EQ(TextOf(child), L"") << id;
        }
    }
    // Lets anything still queued run first, so that a message box or a close that was merely
    // posted would show up in the two checks below.
    driver->Pump();
    EXPECT_TRUE(watcher.Seen().empty());
    EXPECT_FALSE(driver->HasEnded());

    // Entry 1 is 공퍼, so the weapon becomes 보공, 공퍼, 보공. That is legal again, and the numbers must
    // come back without reopening the window.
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
        // Steps to another of the first three entries, wrapping from 2 to 0, so the weapon's
        // selection really changes and the secondary has something to follow. 기타, entry 3, is not
        // reached.
        driver->PickListEntry(weapon, (Selection(weapon) + 1) % 3);
        EXPECT_EQ(Selection(secondary), Selection(weapon));
        EXPECT_EQ(driver->Text(secondary), driver->Text(weapon));
    }
    // For Zero the two weapons are ranked as one item, which leaves two rows to fill and the third
    // one empty.
    EXPECT_EQ(driver->Text(IDC_REROLL_ITEM_1), L"무기+보조 무기");
    EXPECT_EQ(driver->Text(IDC_REROLL_ITEM_3), L"");
}

// --- keys and names --------------------------------------------------------

struct TabCase {
    std::string name;
    JobKind job;
    // Each entry is the control that must hold the focus after one more Tab, so the last one has
    // to be 1101 to prove that the cycle closes.
    std::vector<int> cycle; // the tab stops after list 1101, back round to it
};

void PrintTo(const TabCase& row, std::ostream* out) { *out << row.name; }

class Win32CompareTabTest : public Win32CompareTest, public testing::WithParamInterface<TabCase> {};

TEST_P(Win32CompareTabTest, TabReachesEveryControl)
{
    Open(GetParam().job);
    EXPECT_EQ(driver->FocusId(), IDC_CURRENT_WEAPON_LINE_1);
    int from = IDC_CURRENT_WEAPON_LINE_1;
    // Every Tab is pressed on the control the previous one reached. A wrong stop ends the test at
    // once, as the rest of the chain would start from the wrong place.
    for (const int id : GetParam().cycle) {
        driver->PressKey(from, VK_TAB);
        ASSERT_EQ(driver->FocusId(), id) << "Tab from " << from;
        from = id;
    }
    // A list takes a new line from the keyboard alone.
    const int first = IDC_CURRENT_WEAPON_LINE_1;
    // Chooses the direction that has room within the first three entries: from 0 or 1 it goes
    // down, from 2 it goes up. A key pressed at the end of a list would change nothing and fail
    // the check below for the wrong reason.
    driver->PressKey(first, Selection(first) + 1 < 3 ? VK_DOWN : VK_UP);
    EXPECT_NE(compare->CurrentLayout(), best);
}

// 1101 to 1109 are the nine lists row by row: weapon, secondary, emblem. Zero's secondary lists,
// 1104 to 1106, are disabled, so Tab goes from 1103 straight to 1107.
INSTANTIATE_TEST_SUITE_P(
    Jobs, Win32CompareTabTest,
    testing::Values(TabCase{"OtherJob", JobKind::OtherJob,
                            {1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109, IDC_FILL_FROM_GAME, IDC_OPEN_REROLL_PLAN,
                             IDOK, 1101}},
                    TabCase{"ZeroSkipsTheSecondary", JobKind::Zero,
                            {1102, 1103, 1107, 1108, 1109, IDC_FILL_FROM_GAME, IDC_OPEN_REROLL_PLAN, IDOK, 1101}}),
    [](const testing::TestParamInfo<TabCase>& info) { return info.param.name; });

class Win32CompareNameTest : public Win32CompareTest, public testing::WithParamInterface<int> {};

// Windows' screen readers name a list after the static text just before it
// in z-order: its row and column.
TEST_P(Win32CompareNameTest, LabelStandsJustBeforeItsList)
{
    Open(JobKind::OtherJob);
    const wchar_t* rows[] = {L"무기", L"보조 무기", L"엠블렘"};
    const wchar_t* columns[] = {L"선두", L"후미 1", L"후미 2"};
    // The index counts row by row, so dividing by 3 gives the item and the remainder gives the
    // line. List 1106 has index 5, which is row 1 and column 2, and needs the label "보조 무기 후미 2".
    const int index = *GridIndexOf(GetParam());
    const HWND previous = GetWindow(driver->Item(GetParam()), GW_HWNDPREV);
    ASSERT_NE(previous, nullptr);
    wchar_t className[16] = {};
    GetClassNameW(previous, className, 16);
    EXPECT_EQ(std::wstring(className), L"Static");
    EXPECT_EQ(TextOf(previous), std::wstring(rows[index / 3]) + L" " + columns[index % 3]);
}

// testing::Range leaves out its end, so 1110 gives the lists 1101 to 1109.
INSTANTIATE_TEST_SUITE_P(Grid, Win32CompareNameTest, testing::Range(1101, 1110),
                         [](const testing::TestParamInfo<int>& info) { return "List" + std::to_string(info.param); });

struct WayOutCase {
    std::string name;
    // Receives the driver of an open window and must have handled all messages by the time it
    // returns, because the test checks HasEnded() straight afterwards.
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
                                   // Sent directly to the window and not through one of the
                                   // driver's own actions, so the messages it leaves behind need
                                   // the explicit Pump.
                                   SendMessageW(d.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
                                   d.Pump();
                               }}),
    [](const testing::TestParamInfo<WayOutCase>& info) { return info.param.name; });

// --- room ------------------------------------------------------------------

// The width a label's own font gives a text, in pixels.
long TextWidth(HWND label, const std::wstring& text)
{
    HDC dc = GetDC(label);
    // A fresh device context holds the system font, so the label's own font must be selected
    // before measuring or the width would belong to another font.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // The old font goes back before the context is released; the label's font still belongs to the
    // window and is not deleted.
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    return size.cx;
}

// Each result label given the widest of the texts it may have to hold shows
// it whole: a label shows one line and cuts what does not fit.
TEST_F(Win32CompareTest, ResultLabelsHoldTheirLongestTexts)
{
    Open(JobKind::OtherJob);
    for (const LabelCandidates& candidates : LongestComparisonTexts()) {
        const HWND label = driver->Item(candidates.controlId);
        ASSERT_NE(label, nullptr) << candidates.controlId;
        // Starts empty with a width of zero, so the first candidate that has any width replaces
        // it. On a tie the earlier text stays.
        std::string widest;
        for (const std::string& text : candidates.texts) {
            // Compares pixels and not character counts, because the font is proportional and a
            // longer text can be narrower.
            if (TextWidth(label, Wide(Utf16Text(text))) > TextWidth(label, Wide(Utf16Text(widest))))
                widest = text;
        }
        driver->SetText(candidates.controlId, Wide(Utf16Text(widest)));
        RECT client{};
        GetClientRect(label, &client);
        // Measures the text read back from the label, so what is compared with the client width is
        // what the control really holds.
        EXPECT_LE(TextWidth(label, TextOf(label)), client.right - client.left) << candidates.controlId << ": " << widest;
    }
}

// --- opened from the main window -------------------------------------------

// What the comparison window showed when the system menu opened it.
std::vector<int> g_selections;

// Runs while the comparison window is open, as its lists can no longer be read once the test
// regains control. The selections go into a global because a closer receives nothing but the
// window handle. The click on OK ends the modal loop, without which the command that opened the
// window would not finish.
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
    // The closer must be in place before the command is sent: the window runs its own modal loop,
    // and the test goes on only after something has closed it.
    const ModalWatcher watcher({RecordSelectionsAndClose});
    SendMessageW(main.Window(), WM_SYSCOMMAND, IDM_COMPAREBOX, 0);
    main.Pump();

    ASSERT_EQ(watcher.Seen().size(), 1u);
    const SeenWindow& seen = watcher.Seen()[0];
    EXPECT_EQ(seen.caption, L"잠재능력 비교");
    EXPECT_EQ(seen.okButton, L"확인");
    EXPECT_TRUE(seen.ownerWasDisabled);
    const long width = seen.rect.right - seen.rect.left;
    // Centred horizontally over its owner, in whole pixels: an owner from 100 to 700 and a width
    // of 400 give 400 - 200 = 200 as the left edge. The vertical position is not checked.
    EXPECT_EQ(seen.rect.left, (seen.ownerRect.left + seen.ownerRect.right) / 2 - width / 2);

    // Only the boss damage was typed, so the main window's untouched fields must start at the same
    // defaults as CalculationInputs for this expectation to hold.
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

// Picks 기타 on the emblem's last line from the keyboard, as the list takes
// keys while it has the focus, and closes.
void PickOtherOnTheEmblemAndClose(HWND window)
{
    const HWND list = GetDlgItem(window, IDC_CURRENT_EMBLEM_LINE_3);
    // The messages that follow are sent straight to the list, so the focus a user's click or Tab
    // would have given it has to be set by hand.
    SetFocus(list);
    SendMessageW(list, WM_KEYDOWN, VK_END, 1); // 기타, the last entry
    SendMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
}

// A reopened window starts from the lines chosen last time.
TEST(Win32CompareFromMenuTest, ReopenStartsFromTheChosenLines)
{
    DialogDriver main;
    // The closers are used in the order the windows open: the first window changes a line, the
    // second one reports what it started with.
    const ModalWatcher watcher({PickOtherOnTheEmblemAndClose, RecordSelectionsAndClose});
    SendMessageW(main.Window(), WM_SYSCOMMAND, IDM_COMPAREBOX, 0);
    main.Pump();
    SendMessageW(main.Window(), WM_SYSCOMMAND, IDM_COMPAREBOX, 0);
    main.Pump();

    ASSERT_EQ(watcher.Seen().size(), 2u);
    PotentialLayout chosen = FindBestLayout(CalculationInputs{}, LineValues{}).aBestLayout;
    // The defaults give 131/131/332 as the best layout, so the reopened window should show
    // 131/131/330. As list entries that is 0, 2, 0 for each weapon and 1, 1, 2 for the emblem.
    chosen[LayoutIndex(ItemKind::Emblem, 2)] = PotentialLineKind::OtherLine;
    std::vector<int> expected;
    for (int index = 0; index < kLayoutSize; ++index)
        expected.push_back(*EntryOfKind(static_cast<ItemKind>(index / kLinesPerItem), chosen[index]));
    EXPECT_EQ(g_selections, expected);
}

TEST_F(Win32CompareTest, AnswerNamesTheItemToRerollFirst)
{
    Open(JobKind::OtherJob, LineValues{35, 20, 35});
    EXPECT_EQ(driver->Text(IDC_REROLL_ANSWER),
              L"지금 옵션이 이미 가장 좋습니다. 어느 아이템을 다시 돌려도 대미지가 오르지 않습니다.");
    // The first line goes from 보공 to 공퍼, which makes the weapon the one item that differs from the
    // best layout and so the one the answer must name.
    driver->PickListEntry(IDC_CURRENT_WEAPON_LINE_1, 1); // 공퍼 12%
    const std::wstring answer = driver->Text(IDC_REROLL_ANSWER);
    // rfind with position 0 looks at the very start only, so this is a prefix test. The percentage
    // that follows is left to ExpectTextsFor.
    EXPECT_EQ(answer.rfind(L"무기부터 다시 돌리세요. 대미지가 최대 ", 0), 0u);
    EXPECT_NE(answer.find(L"남길 결과: 보공 35% / 방무 30% / 방무 30%"), std::wstring::npos);
    ExpectTextsFor(compare->CurrentLayout());
}

TEST(Win32CompareFromMenuTest, FailedCalculationKeepsItClosed)
{
    DialogDriver main;
    main.SetText(IDC_ATTACK_EDIT, L"abc");
    // Given no closers, yet the message box still gets recorded and dismissed. Being the single
    // window seen, it also proves that the comparison did not open.
    const ModalWatcher watcher;
    SendMessageW(main.Window(), WM_SYSCOMMAND, IDM_COMPAREBOX, 0);
    main.Pump();

    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].caption, L"타르벨");
    EXPECT_EQ(watcher.Seen()[0].texts, std::vector<std::wstring>{L"정수를 입력하십시오."});
    // The refused field gets the focus back with its text selected, so typing replaces the bad
    // value.
    EXPECT_EQ(main.FocusId(), IDC_ATTACK_EDIT);
    EXPECT_TRUE(main.HasWholeTextSelected(IDC_ATTACK_EDIT));
}

// --- the game-stats window ------------------------------------------------

std::wstring ItemText(HWND window, int id) { return TextOf(GetDlgItem(window, id)); }

// SendMessageW returns only when the click has been handled, including any modal window the button
// opens. The closers below rely on this to read results right after a click.
void Click(HWND window, int id) { SendMessageW(GetDlgItem(window, id), BM_CLICK, 0, 0); }

// In the same order as the `typed` values given to TypeIntoGameStats: 보공, 공퍼, 방무.
constexpr int kGameFields[] = {IDC_GAME_BOSS_DAMAGE_EDIT, IDC_GAME_ATTACK_EDIT, IDC_GAME_IGNORE_DEFENSE_EDIT};

// What the windows showed, recorded by the closers while they were open.
struct GameStatsRun {
    // Grows by three entries with each game-stats window, so `g_run` must be reset at the start of
    // a test or an earlier run's fields would remain in front.
    std::vector<std::wstring> opened; // the game-stats fields as they opened
    int pickedEntry = -1;             // the weapon's first list after the pick
    int keptEntry = -1;               // the same after "확인"
    std::wstring gainBefore;
    std::wstring gainAfter;
    int focusAfterMessage = 0;
};
GameStatsRun g_run;

// The comparison: picks the weapon's first line one entry down from the
// keyboard, fills from the game, reads its results again, closes.
void PickThenFillFromTheGame(HWND compare)
{
    const HWND first = GetDlgItem(compare, IDC_CURRENT_WEAPON_LINE_1);
    SetFocus(first);
    SendMessageW(first, WM_KEYDOWN, VK_DOWN, 0);
    // Read here as well as after the fill, so the test can tell a key that did nothing from a fill
    // that lost the pick.
    g_run.pickedEntry = static_cast<int>(SendMessageW(first, CB_GETCURSEL, 0, 0));
    g_run.gainBefore = ItemText(compare, IDC_CURRENT_GAIN);
    // Returns once the game-stats window, and any message box over it, has closed, so the values
    // read next are those after the fill.
    Click(compare, IDC_FILL_FROM_GAME);
    g_run.keptEntry = static_cast<int>(SendMessageW(first, CB_GETCURSEL, 0, 0));
    g_run.gainAfter = ItemText(compare, IDC_CURRENT_GAIN);
    Click(compare, IDOK);
}

// The game-stats window: types the stats and presses "확인". One that is
// refused stays open after its message: where the focus went, then "취소".
std::function<void(HWND)> TypeIntoGameStats(std::vector<std::wstring> typed, bool refused)
{
    // Captures copies, because the closer runs long after the arguments of the enclosing call are
    // gone. `typed` must have at least three elements.
    return [typed, refused](HWND stats) {
        for (std::size_t i = 0; i < 3; ++i) {
            // Reads the field before overwriting it; this is the only moment the value it opened
            // with can be seen.
            g_run.opened.push_back(ItemText(stats, kGameFields[i]));
            SetDlgItemTextW(stats, kGameFields[i], typed[i].c_str());
        }
        Click(stats, IDOK);
        if (refused) {
            // By now the message box has been dismissed, so the focus is where the window put it
            // afterwards. The window is still open and needs the cancel to let the comparison
            // continue.
            g_run.focusAfterMessage = GetDlgCtrlID(GetFocus());
            Click(stats, IDCANCEL);
        }
    };
}

TEST(Win32GameStatsTest, TypedStatsFillTheMainWindowAndTheComparisonKeepsItsLines)
{
    g_run = {};
    DialogDriver main;
    // The game-stats window opens from inside the comparison's closer, so the comparison is first
    // in both the closers and Seen(), although it closes last.
    const ModalWatcher watcher({PickThenFillFromTheGame, TypeIntoGameStats({L"300", L"50", L"95"}, false)});
    SendMessageW(main.Window(), WM_SYSCOMMAND, IDM_COMPAREBOX, 0);
    main.Pump();

    ASSERT_EQ(watcher.Seen().size(), 2u);
    EXPECT_EQ(watcher.Seen()[1].caption, L"게임 능력치로 채우기");
    EXPECT_EQ(watcher.Seen()[1].texts,
              (std::vector<std::wstring>{L"게임에 보이는 보공+댐퍼(%)", L"공(마력)퍼(%)", L"실질 방무(%)"}));
    // The defaults with the lines 231/131/332: boss 30 + 40 + 30, attack
    // 12 + 9, one first ignore-defense line and three trailing ones.
    EXPECT_EQ(g_run.pickedEntry, 1);
    // Main-window stats plus the picked lines. 방무 multiplies what is left: (1 - 0.6667) × 0.6 ×
    // 0.7 × 0.7 × 0.7 = 0.06859314, which shows as 93.140686 apart from rounding in the last
    // digits.
    EXPECT_EQ(g_run.opened, (std::vector<std::wstring>{L"100", L"21", L"93.14068600000002"}));
    // The picked lines are taken back out of the typed stats: 300 - 100 = 200 and 50 - 21 = 29.
    // For 방무 the remainder is divided: 0.05 / (0.6 × 0.343) = 0.24295, which leaves 75.7046.
    EXPECT_EQ(main.Text(IDC_BOSS_DAMAGE_EDIT), L"200");
    EXPECT_EQ(main.Text(IDC_ATTACK_EDIT), L"29");
    EXPECT_EQ(main.Text(IDC_IGNORE_DEFENSE_EDIT), L"75.70456754130223");
    EXPECT_EQ(g_run.keptEntry, 1);
    // The comparison went on from the main window's new calculation.
    const CalculationInputs inputs{200, 29, 75.70456754130223, 300, JobKind::OtherJob};
    // The lines are still the ones picked before the fill, while the best layout beside them is
    // found anew for the filled inputs.
    const PotentialLayout lines = *ParseLayout("231/131/332");
    for (const LabelText& label :
         ComposeComparisonTexts(inputs, LineValues{}, lines, FindBestLayout(inputs, LineValues{}).aBestLayout)) {
        // The closer recorded just this label, so it is the one result that can be compared after
        // the window has closed.
        if (label.controlId == IDC_CURRENT_GAIN) {
            EXPECT_EQ(g_run.gainAfter, Wide(Utf16Text(label.text)));
        }
    }
    EXPECT_NE(g_run.gainAfter, g_run.gainBefore);
}

TEST(Win32GameStatsTest, AStatOutOfRangeWithoutTheLinesChangesNothing)
{
    g_run = {};
    DialogDriver main;
    // Less boss damage than the 100 the picked lines hold.
    const ModalWatcher watcher({PickThenFillFromTheGame, TypeIntoGameStats({L"99", L"21", L"95"}, true)});
    SendMessageW(main.Window(), WM_SYSCOMMAND, IDM_COMPAREBOX, 0);
    main.Pump();

    // The comparison, the game-stats window and the message box. Only the first two have closers;
    // the message box is dismissed without one.
    ASSERT_EQ(watcher.Seen().size(), 3u);
    EXPECT_EQ(watcher.Seen()[2].caption, L"타르벨");
    // 99 - 100 = -1 lies below the allowed 0, while the typed attack of 21 leaves exactly 0 and is
    // accepted. So the boss damage is the field that must get the focus.
    EXPECT_EQ(watcher.Seen()[2].texts, std::vector<std::wstring>{L"0에서 2000 사이의 정수를 입력하십시오."});
    EXPECT_EQ(g_run.focusAfterMessage, IDC_GAME_BOSS_DAMAGE_EDIT);
    EXPECT_EQ(g_run.gainAfter, g_run.gainBefore);
    EXPECT_EQ(g_run.keptEntry, 1);
    // The main window keeps its defaults: a refusal of one stat must not let the others through.
    EXPECT_EQ(main.Text(IDC_BOSS_DAMAGE_EDIT), L"0");
    EXPECT_EQ(main.Text(IDC_IGNORE_DEFENSE_EDIT), L"66.67");
}

} // namespace
