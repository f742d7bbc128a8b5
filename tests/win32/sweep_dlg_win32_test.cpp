// The Windows sweep window, opened through the main window's system menu
// command and read by what it shows: caption, label, the table's rows and its
// current row, the focus; left by 확인, Enter, Escape and the close command.

#include "dialog_driver.h"
#include "modal_watcher.h"
#include "resource_ids.h"
#include "system_command.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tarvel;

using Texts = std::vector<std::wstring>;

// 보공+댐퍼 200, 공(마력)퍼 50, 실질 방무 85 with the default magnitudes,
// typed defense 300.
const Texts kWorkedExampleRows{
    L"방어율 0~91%  121/121/222  상승률 93.600~93.600%",
    L"방어율 92~96%  131/121/222  상승률 93.676~94.126%",
    L"방어율 97~161%  121/121/322  상승률 94.254~105.029%",
    L"방어율 162~222%  131/121/322  상승률 105.289~123.181%",
    L"방어율 223~257%  311/121/322  상승률 123.541~137.040%",
    L"방어율 258~317%  131/131/322  상승률 137.482~169.405%  ◀ 입력한 방어율 300%",
    L"방어율 318~377%  311/131/322  상승률 170.051~216.816%",
    L"방어율 378~459%  311/311/322  상승률 217.775~328.511%",
    L"방어율 460~539%  311/131/332  상승률 330.454~580.233%",
    L"방어율 540~899%  311/311/332  상승률 585.396%~무한대",
    L"방어율 900~1000%  331/311/332  상승률 무한대~무한대",
};

std::wstring TextOf(HWND window)
{
    // The extra character takes the terminating null, which the returned count leaves out. A null
    // window has length 0 and gives an empty text, so a missing label shows up as a failed
    // comparison.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// What the table showed, read just before the window was closed.
struct SeenTable {
    Texts rows;
    // Equal to LB_ERR, the answer of a list box without a selection, so "not read" and "nothing
    // selected" look the same.
    int currentRow = -1;
    bool focusOnTable = false;
    std::wstring labelBefore; // the static just before the table in z-order
};

// Has to run in a closer, while the window exists, and on the thread that owns it, because
// GetFocus answers only for the calling thread.
SeenTable ReadTable(HWND box)
{
    SeenTable seen;
    const HWND table = GetDlgItem(box, IDC_SWEEP_TABLE);
    const auto count = SendMessageW(table, LB_GETCOUNT, 0, 0);
    // If the table were missing or the message failed, the count would not be above 0 and no row
    // would be read; the tests then fail on the rows.
    for (int i = 0; i < count; ++i) {
        // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes, hence the one
        // extra character, cut off again by the resize.
        std::wstring row(static_cast<std::size_t>(SendMessageW(table, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
        row.resize(static_cast<std::size_t>(SendMessageW(table, LB_GETTEXT, i, reinterpret_cast<LPARAM>(row.data()))));
        seen.rows.push_back(row);
    }
    seen.currentRow = static_cast<int>(SendMessageW(table, LB_GETCURSEL, 0, 0));
    seen.focusOnTable = GetFocus() == table;
    seen.labelBefore = TextOf(GetWindow(table, GW_HWNDPREV));
    return seen;
}

// The keys are posted, not sent: Enter and Escape are turned into dialog commands by the message
// loop, and a sent message would go past it straight to the control. The window therefore closes
// after the closer has returned.
void PressIn(HWND control, WORD key)
{
    PostMessageW(control, WM_KEYDOWN, key, 1);
    PostMessageW(control, WM_KEYUP, key, 0xC0000001);
}

struct WayOutCase {
    std::string name;
    ModalWatcher::Closer close;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a case would be printed as raw bytes.
void PrintTo(const WayOutCase& row, std::ostream* out) { *out << row.name; }

// The click is sent and acts before the closer returns; the other ways post their messages and act
// once the modal loop gets to them.
const WayOutCase kWaysOut[] = {
    {"OkButton", [](HWND box) { SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); }},
    {"EnterOnTheTable", [](HWND box) { PressIn(GetDlgItem(box, IDC_SWEEP_TABLE), VK_RETURN); }},
    {"EscapeOnTheTable", [](HWND box) { PressIn(GetDlgItem(box, IDC_SWEEP_TABLE), VK_ESCAPE); }},
    {"EscapeOnOk", [](HWND box) { PressIn(GetDlgItem(box, IDOK), VK_ESCAPE); }},
    {"CloseCommand", [](HWND box) { PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

class Win32SweepTest : public testing::Test {
protected:
    // The job and the three lists keep their defaults, on which the expected rows depend as much
    // as on these four fields.
    void TypeWorkedExample(const std::wstring& defense = L"300")
    {
        dialog.SetText(IDC_BOSS_DAMAGE_EDIT, L"200");
        dialog.SetText(IDC_ATTACK_EDIT, L"50");
        dialog.SetText(IDC_IGNORE_DEFENSE_EDIT, L"85");
        dialog.SetText(IDC_MONSTER_DEFENSE_EDIT, defense);
    }
    // The sweep command as the system menu sends it.
    void ChooseSweepEntry()
    {
        // The command runs the sweep window modally, so this call returns only after a closer has
        // closed it. A watcher must exist by then.
        SendMessageW(dialog.Window(), WM_SYSCOMMAND, IDM_SWEEPBOX, 0);
        dialog.Pump();
    }
    // The tables of the sweep windows the command opened, each closed with 확인.
    std::vector<SeenTable> TablesShown()
    {
        std::vector<SeenTable> tables;
        const ModalWatcher watcher({[&tables](HWND box) {
            // Reading comes first, since the rows and the focus are gone once the window closes.
            tables.push_back(ReadTable(box));
            ModalWatcher::CloseWithOk(box);
        }});
        ChooseSweepEntry();
        return tables;
    }

    // GoogleTest builds a new fixture for each test, so each one starts with a newly opened main
    // window.
    DialogDriver dialog;
};

class Win32SweepWayOutTest : public Win32SweepTest, public testing::WithParamInterface<WayOutCase> {};

TEST_P(Win32SweepWayOutTest, SystemMenuOpensTheTableAndTheWayOutClosesIt)
{
    TypeWorkedExample();
    std::vector<SeenTable> tables;
    const ModalWatcher watcher({[&tables](HWND box) {
        tables.push_back(ReadTable(box));
        // GetParam is static, so the lambda needs no capture for it.
        GetParam().close(box);
    }});
    ChooseSweepEntry();

    ASSERT_EQ(watcher.Seen().size(), 1u);
    const SeenWindow& box = watcher.Seen()[0];
    EXPECT_EQ(box.caption, L"방어율별 최적 배치");
    // Exactly one static text is expected; the table is a list box and does not count as one.
    EXPECT_EQ(box.texts, Texts{L"방어율 0~1000%의 구간마다 최적 배치와 대미지 상승률 :"});
    EXPECT_EQ(box.okButton, L"확인");
    EXPECT_TRUE(box.ownerWasDisabled);
    const long width = box.rect.right - box.rect.left;
    const long height = box.rect.bottom - box.rect.top;
    // The two halves are rounded down separately, as the window's own placement must do to agree.
    // An owner from 100 to 500 and a box 301 wide give 300 - 150 = 150, where (600 - 301) / 2
    // would give 149.
    EXPECT_EQ(box.rect.left, (box.ownerRect.left + box.ownerRect.right) / 2 - width / 2);
    EXPECT_EQ(box.rect.top, (box.ownerRect.top + box.ownerRect.bottom) / 2 - height / 2);

    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].rows, kWorkedExampleRows);
    // Counted from 0: the typed 300 lies in 258~317, the sixth interval, whose row carries the
    // mark.
    EXPECT_EQ(tables[0].currentRow, 5);
    EXPECT_TRUE(tables[0].focusOnTable);
    // Screen readers name the table after the static text before it.
    EXPECT_EQ(tables[0].labelBefore, box.texts[0]);

    // Opening it calculated, and the window is usable again.
    EXPECT_EQ(dialog.Text(IDC_RESULT_BOSS), L"최적 보공+댐퍼 : 340%");
    EXPECT_TRUE(IsWindowEnabled(dialog.Window()));
    EXPECT_FALSE(dialog.HasEnded());
    // The search covers the top-level windows of the whole desktop, visible or not, so a box that
    // was merely hidden would be found too.
    EXPECT_EQ(FindWindowW(nullptr, L"방어율별 최적 배치"), nullptr);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Ways, Win32SweepWayOutTest, testing::ValuesIn(kWaysOut),
                         [](const testing::TestParamInfo<WayOutCase>& info) { return info.param.name; });

struct MarkCase {
    std::string name;
    std::wstring defense;
    bool zero;
    std::size_t rowCount;
    // Counted from 0, and always below rowCount, since the test uses it as an index.
    int markedRow;
    std::wstring markedText;
};

void PrintTo(const MarkCase& row, std::ostream* out) { *out << row.name; }

// The cases sit on the edges of intervals: 0 is the lowest defense, 318 is one above the end of
// row 5 and so the first value of row 6, and 1000 is the highest, in the last row. The Zero job
// has only 8 rows, so its last one is row 7.
const MarkCase kMarks[] = {
    {"Defense0", L"0", false, 11, 0, L"방어율 0~91%  121/121/222  상승률 93.600~93.600%  ◀ 입력한 방어율 0%"},
    {"Defense318", L"318", false, 11, 6, L"방어율 318~377%  311/131/322  상승률 170.051~216.816%  ◀ 입력한 방어율 318%"},
    {"ZeroDefense1000", L"1000", true, 8, 7, L"방어율 493~1000%  311/311/332  상승률 405.977%~무한대  ◀ 입력한 방어율 1000%"},
};

class Win32SweepMarkTest : public Win32SweepTest, public testing::WithParamInterface<MarkCase> {};

TEST_P(Win32SweepMarkTest, MarksTheTypedDefensesInterval)
{
    TypeWorkedExample(GetParam().defense);
    if (GetParam().zero)
        dialog.Click(IDC_JOB_ZERO);
    const std::vector<SeenTable> tables = TablesShown();
    ASSERT_EQ(tables.size(), 1u);
    const SeenTable& table = tables[0];
    // Fatal, because the marked row is read by index below.
    ASSERT_EQ(table.rows.size(), GetParam().rowCount);
    EXPECT_EQ(table.currentRow, GetParam().markedRow);
    EXPECT_EQ(table.rows[static_cast<std::size_t>(GetParam().markedRow)], GetParam().markedText);
    // The mark must stand in one row only, so each other row is searched for its wording.
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        if (static_cast<int>(i) != GetParam().markedRow) {
            EXPECT_EQ(table.rows[i].find(L"입력한 방어율"), std::wstring::npos) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Defenses, Win32SweepMarkTest, testing::ValuesIn(kMarks),
                         [](const testing::TestParamInfo<MarkCase>& info) { return info.param.name; });

// 실질 방무 90 against defense 1000 leaves a score without the lines of a few
// units in the last place: the last row's gain of about 10^17 % reads short.
TEST_F(Win32SweepTest, AGainNearAZeroBaselineReadsShort)
{
    dialog.SetText(IDC_BOSS_DAMAGE_EDIT, L"0");
    dialog.SetText(IDC_ATTACK_EDIT, L"0");
    dialog.SetText(IDC_IGNORE_DEFENSE_EDIT, L"90");
    dialog.SetText(IDC_MONSTER_DEFENSE_EDIT, L"1000");
    const std::vector<SeenTable> tables = TablesShown();
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].rows.size(), 6u);
    // The unit 경 is 10^16, so the upper end reads 9.36 x 10^17 percent.
    EXPECT_EQ(tables[0].rows.back(), L"방어율 735~1000%  131/131/332  상승률 737.848%~93.6경%  ◀ 입력한 방어율 1000%");
}

// Tab goes from the table to 확인 and back.
TEST_F(Win32SweepTest, TabGoesBetweenTheTableAndOk)
{
    TypeWorkedExample();
    std::vector<int> focus;
    const ModalWatcher watcher({[&focus](HWND box) {
        const HWND table = GetDlgItem(box, IDC_SWEEP_TABLE);
        HWND item = table;
        // Two steps are enough: the second comes back to the table, so these two controls are the
        // whole cycle. GetNextDlgTabItem only looks up the order and leaves the focus alone.
        for (int i = 0; i < 2; ++i) {
            item = GetNextDlgTabItem(box, item, FALSE);
            focus.push_back(GetDlgCtrlID(item));
        }
        ModalWatcher::CloseWithOk(box);
    }});
    ChooseSweepEntry();
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma within the braces.
    EXPECT_EQ(focus, (std::vector<int>{IDOK, IDC_SWEEP_TABLE}));
}

struct RefusedCase {
    std::string name;
    int field;
    std::wstring typed;
    std::wstring message;
};

void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

// Each case spoils one field and leaves the others at their defaults, so the message can only come
// from that field. 1001 is one above the highest defense.
const RefusedCase kRefused[] = {
    {"NoIntegerIn1006", IDC_BOSS_DAMAGE_EDIT, L"abc", L"정수를 입력하십시오."},
    {"GroupedDigitsIn1007", IDC_ATTACK_EDIT, L"1,250", L"정수를 입력하십시오."},
    {"OutOfRangeIn1009", IDC_MONSTER_DEFENSE_EDIT, L"1001", L"0에서 1000 사이의 정수를 입력하십시오."},
};

class Win32SweepRefusedTest : public Win32SweepTest, public testing::WithParamInterface<RefusedCase> {};

// The command shows its message, and the table never opens.
TEST_P(Win32SweepRefusedTest, OpensNothing)
{
    dialog.SetText(GetParam().field, GetParam().typed);
    const ModalWatcher watcher;
    ChooseSweepEntry();
    // The one window seen is the message box, as its caption shows, which rules out that the table
    // opened as well.
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(watcher.Seen()[0].caption, L"타르벨");
    EXPECT_EQ(watcher.Seen()[0].texts, Texts{GetParam().message});
    // The template writes "0 %" with a blank, so this text shows that the refused command reset
    // the results.
    EXPECT_EQ(dialog.Text(IDC_RESULT_BOSS), L"최적 보공+댐퍼 : 0%");
    EXPECT_TRUE(dialog.HasWholeTextSelected(GetParam().field));
}

INSTANTIATE_TEST_SUITE_P(Cases, Win32SweepRefusedTest, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

} // namespace
