/*
 * Checks the table of defense intervals that MakeSweepTable builds and the dialog that puts it
 * into a list. Two parameterized suites call MakeSweepTable directly: one compares whole tables,
 * the other tries typed defenses at the edges of intervals and looks at the marked row alone. The
 * last two tests run a SweepDialog against a fake window that records what it is given. They share
 * data with the first suite: the list expected in the dialog is the first entry of kTables, so its
 * inputs and line values must stay equal to theirs.
 */
#include "sweep_dialog.h"

#include "window_text.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tarvel;

// One table in full. The fields are filled by position, so their order is part of every entry
// below; `rows` holds the finished texts, with the mark already on the row that should carry it.
struct TableCase {
    std::string name;
    CalculationInputs inputs;
    LineValues values;
    std::vector<std::string> rows;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TableCase.
void PrintTo(const TableCase& row, std::ostream* out) { *out << row.name; }

// The defaults' magnitudes with 보공+댐퍼 200, 공(마력)퍼 50, 실질 방무 85:
// ten changes of layout between defense 0 and 1000.
const TableCase kTables[] = {
    {"OtherJob",
     CalculationInputs{200, 50, 85, 300, JobKind::OtherJob},
     {40, 30, 40},
     {"방어율 0~91%  121/121/222  상승률 93.600~93.600%",
      "방어율 92~96%  131/121/222  상승률 93.676~94.126%",
      "방어율 97~161%  121/121/322  상승률 94.254~105.029%",
      "방어율 162~222%  131/121/322  상승률 105.289~123.181%",
      "방어율 223~257%  311/121/322  상승률 123.541~137.040%",
      "방어율 258~317%  131/131/322  상승률 137.482~169.405%  ◀ 입력한 방어율 300%",
      "방어율 318~377%  311/131/322  상승률 170.051~216.816%",
      "방어율 378~459%  311/311/322  상승률 217.775~328.511%",
      "방어율 460~539%  311/131/332  상승률 330.454~580.233%",
      "방어율 540~899%  311/311/332  상승률 585.396%~무한대",
      "방어율 900~1000%  331/311/332  상승률 무한대~무한대"}},
    {"Zero",
     CalculationInputs{200, 50, 85, 300, JobKind::Zero},
     {40, 30, 40},
     {"방어율 0~91%  121/121/222  상승률 93.600~93.600%",
      "방어율 92~96%  121/121/232  상승률 93.676~94.126%",
      "방어율 97~161%  121/121/322  상승률 94.254~105.029%",
      "방어율 162~240%  121/121/332  상승률 105.289~129.530%",
      "방어율 241~345%  131/131/322  상승률 129.927~188.651%  ◀ 입력한 방어율 300%",
      "방어율 346~474%  311/311/322  상승률 189.443~359.236%",
      "방어율 475~492%  131/131/332  상승률 361.462~403.261%",
      "방어율 493~1000%  311/311/332  상승률 405.977%~무한대"}},
    // Other magnitudes, and a typed defense at the very end of the sweep.
    {"SmallerMagnitudesAtDefense1000",
     CalculationInputs{0, 0, 66.67, 1000, JobKind::OtherJob},
     {30, 20, 35},
     {"방어율 0~53%  121/121/222  상승률 196.000~196.000%",
      "방어율 54~80%  131/121/222  상승률 196.305~208.323%",
      "방어율 81~121%  131/131/222  상승률 209.037~249.620%",
      "방어율 122~184%  131/131/232  상승률 250.955~394.132%",
      "방어율 185~337%  131/131/233  상승률 397.757%~무한대",
      "방어율 338~496%  133/131/233  상승률 무한대~무한대",
      "방어율 497~534%  133/131/332  상승률 무한대~무한대",
      "방어율 535~709%  133/133/233  상승률 무한대~무한대",
      "방어율 710~1000%  133/133/332  상승률 무한대~무한대  ◀ 입력한 방어율 1000%"}},
    // A score without the lines of a few units in the last place at defense
    // 1000: a gain of 935680108373480448 %, written short.
    {"NearlyZeroBaseline",
     CalculationInputs{0, 0, 90, 1000, JobKind::OtherJob},
     {40, 30, 40},
     {"방어율 0~177%  121/121/222  상승률 255.200~255.200%",
      "방어율 178~191%  131/121/222  상승률 255.272~257.228%",
      "방어율 192~318%  121/121/322  상승률 257.424~287.277%",
      "방어율 319~482%  131/121/322  상승률 287.611~369.298%",
      "방어율 483~734%  131/131/322  상승률 369.990~734.912%",
      "방어율 735~1000%  131/131/332  상승률 737.848%~93.6경%  ◀ 입력한 방어율 1000%"}},
};

class SweepTableTest : public testing::TestWithParam<TableCase> {};

// Compares the texts first, then checks that the mark and markedRow agree. With defense 300 in the
// first table, the row 258~317% is at index 5, and it alone may end in the mark.
TEST_P(SweepTableTest, OneRowPerIntervalWithTheTypedDefenseMarked)
{
    const SweepTable table = MakeSweepTable(GetParam().inputs, GetParam().values);
    EXPECT_EQ(table.rows, GetParam().rows);
    // Needed besides the loop: a table with no mark and an index past its end would give false on
    // both sides of each comparison there.
    ASSERT_LT(table.markedRow, table.rows.size());
    const std::string mark = "  ◀ 입력한 방어율 " + std::to_string(GetParam().inputs.nMonsterDefense) + "%";
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const std::string& row = table.rows[i];
        // The size comparison is strict, so a row made of nothing but the mark does not count as
        // marked.
        const bool marked = row.size() > mark.size() && row.ends_with(mark);
        // Fails both ways: for a mark on another row and for a missing mark on this one.
        EXPECT_EQ(marked, i == table.markedRow) << row;
    }
}

// The names become part of the test names, so each must be unique and made of ASCII letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, SweepTableTest, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<TableCase>& info) { return info.param.name; });

// One typed defense and the row it should mark. `markedRow` counts from 0, and `markedText` leaves
// the mark out because the test appends it with the typed defense.
struct MarkCase {
    std::string name;
    JobKind job;
    std::int32_t typedDefense;
    std::size_t markedRow;
    std::string markedText; // the marked row's text before its mark
};

void PrintTo(const MarkCase& row, std::ostream* out) { *out << row.name; }

// Typed defenses at the ends of the sweep and on both sides of the
// boundaries between intervals.
const MarkCase kMarks[] = {
    {"Defense0", JobKind::OtherJob, 0, 0, "방어율 0~91%  121/121/222  상승률 93.600~93.600%"},
    {"LastOfTheFirstInterval", JobKind::OtherJob, 91, 0, "방어율 0~91%  121/121/222  상승률 93.600~93.600%"},
    {"FirstOfTheSecondInterval", JobKind::OtherJob, 92, 1, "방어율 92~96%  131/121/222  상승률 93.676~94.126%"},
    {"LastBeforeAChange", JobKind::OtherJob, 317, 5, "방어율 258~317%  131/131/322  상승률 137.482~169.405%"},
    {"FirstAfterAChange", JobKind::OtherJob, 318, 6, "방어율 318~377%  311/131/322  상승률 170.051~216.816%"},
    {"Defense1000", JobKind::OtherJob, 1000, 10, "방어율 900~1000%  331/311/332  상승률 무한대~무한대"},
    {"ZeroDefense240", JobKind::Zero, 240, 3, "방어율 162~240%  121/121/332  상승률 105.289~129.530%"},
    {"ZeroDefense241", JobKind::Zero, 241, 4, "방어율 241~345%  131/131/322  상승률 129.927~188.651%"},
    {"ZeroDefense1000", JobKind::Zero, 1000, 7, "방어율 493~1000%  311/311/332  상승률 405.977%~무한대"},
};

class SweepMarkTest : public testing::TestWithParam<MarkCase> {};

// Everything but the defense and the job is fixed to the values of the first two tables, so the
// boundaries are theirs: 317 still falls in 258~317% at index 5, while 318 starts 318~377% at
// index 6.
TEST_P(SweepMarkTest, MarksTheIntervalThatHoldsTheTypedDefense)
{
    const MarkCase& row = GetParam();
    const SweepTable table = MakeSweepTable(CalculationInputs{200, 50, 85, row.typedDefense, row.job}, {40, 30, 40});
    // Stops here on a mismatch, since the text below is looked up by the expected index and would
    // then belong to an unmarked row.
    ASSERT_EQ(table.markedRow, row.markedRow);
    EXPECT_EQ(table.rows[row.markedRow],
              row.markedText + "  ◀ 입력한 방어율 " + std::to_string(row.typedDefense) + "%");
}

INSTANTIATE_TEST_SUITE_P(Defenses, SweepMarkTest, testing::ValuesIn(kMarks),
                         [](const testing::TestParamInfo<MarkCase>& info) { return info.param.name; });

// A window whose lists hold what they were given.
class ListWindow : public DialogWindow {
public:
    explicit ListWindow(bool hasTable) : m_hasTable(hasTable) {}

    // Entries by control id, in the order they were added.
    std::map<int, std::vector<std::u16string>> lists;
    // The last index selected for each control id; it stays empty until SelectListEntry is called.
    std::map<int, int> selected;

    std::u16string GetItemText(int) const override { return {}; }
    void SetItemText(int, std::u16string_view) override {}
    // Refuses every id but the table's, and the table's too when the window was made without one;
    // a refused entry leaves no trace in `lists`.
    bool AddListEntry(int id, std::u16string_view text) override
    {
        if (!m_hasTable || id != IDC_SWEEP_TABLE)
            return false;
        // Copies the text, as a view need not outlive the call.
        lists[id].emplace_back(text);
        return true;
    }
    void SelectListEntry(int id, int index) override { selected[id] = index; }
    std::u16string SelectedListText(int) const override { return {}; }
    void CheckRadio(int) override {}
    void EnableItem(int, bool) override {}
    void ShowWarningMessage(std::u16string_view) override {}
    void FocusAndSelectAll(int) override {}

private:
    bool m_hasTable;
};

// Gives the dialog logic the fake window through Window() and makes InitDialogControls callable
// from the tests.
class TestSweepDialog : public SweepDialog {
public:
    TestSweepDialog(const CalculationInputs& inputs, ListWindow& window)
        : SweepDialog(inputs, {40, 30, 40}), m_window(window)
    {
    }
    using SweepDialog::InitDialogControls;

protected:
    DialogWindow& Window() override { return m_window; }

private:
    // Not owned: the window must outlive the dialog, which is why the tests declare it first.
    ListWindow& m_window;
};

TEST(SweepDialog, FillsTheTableAndMakesTheMarkedRowCurrent)
{
    const CalculationInputs inputs{200, 50, 85, 300, JobKind::OtherJob};
    ListWindow window(true);
    TestSweepDialog dialog(inputs, window);
    ASSERT_TRUE(dialog.InitDialogControls());

    std::vector<std::u16string> expected;
    // The rows are UTF-8 while the window receives UTF-16, so they are converted before the
    // comparison.
    for (const std::string& row : kTables[0].rows)
        expected.push_back(Utf16Text(row));
    EXPECT_EQ(window.lists[IDC_SWEEP_TABLE], expected);
    // Index 5 is the row 258~317%, which holds 300. A selection that was never made would read as
    // 0 here, so this also proves that the call happened.
    EXPECT_EQ(window.selected[IDC_SWEEP_TABLE], 5);
}

// The fake refuses the entries, and InitDialogControls has to report that as false.
TEST(SweepDialog, WithoutTheTableItFails)
{
    ListWindow window(false);
    TestSweepDialog dialog(CalculationInputs{200, 50, 85, 300, JobKind::OtherJob}, window);
    EXPECT_FALSE(dialog.InitDialogControls());
    // Nothing may be selected in a list that took no rows.
    EXPECT_TRUE(window.selected.empty());
}

} // namespace
