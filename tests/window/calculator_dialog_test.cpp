// The quiet check of the edit fields: which field a transfer would stop at,
// without showing anything or changing the dialog.

#include "calculator_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

using namespace tarvel;

// Fields hold texts; anything shown or focused is counted.
class FakeWindow : public DialogWindow {
public:
    std::map<int, std::u16string> texts;
    int shown = 0;

    std::u16string GetItemText(int id) const override
    {
        // An id that was never written reads as empty text. Using find rather than operator[] lets
        // the method be const and keeps a read from adding an entry.
        const auto found = texts.find(id);
        return found == texts.end() ? std::u16string() : found->second;
    }
    void SetItemText(int id, std::u16string_view text) override { texts[id] = text; }
    bool AddListEntry(int, std::u16string_view) override { return true; }
    void SelectListEntry(int, int) override {}
    std::u16string SelectedListText(int) const override { return u"40"; }
    void CheckRadio(int) override {}
    void EnableItem(int, bool) override {}
    void ShowWarningMessage(std::u16string_view) override { ++shown; }
    void FocusAndSelectAll(int) override { ++shown; }
};

class Dialog : public CalculatorDialog {
public:
    FakeWindow window;
    std::int32_t BossDamage() const { return m_nBossDamage; }

protected:
    DialogWindow& Window() override { return window; }
};

struct FieldCase {
    std::string name;
    std::map<int, std::u16string> texts; // over the defaults
    // 0 when no field fails, as for " 150%", where the leading number is enough. When two fields
    // fail, the row expects the one that the transfer reaches first.
    int failing;
};

void PrintTo(const FieldCase& row, std::ostream* out) { *out << row.name; }

const FieldCase kCases[] = {
    {"Defaults", {}, 0},
    {"LettersInTheSecondField", {{IDC_ATTACK_EDIT, u"abc"}}, IDC_ATTACK_EDIT},
    {"FirstOfTwoInTransferOrder", {{IDC_MONSTER_DEFENSE_EDIT, u"x"}, {IDC_BOSS_DAMAGE_EDIT, u"2001"}},
     IDC_BOSS_DAMAGE_EDIT},
    {"RealBeyondItsBounds", {{IDC_IGNORE_DEFENSE_EDIT, u"100.5"}}, IDC_IGNORE_DEFENSE_EDIT},
    {"EmptyLastField", {{IDC_MONSTER_DEFENSE_EDIT, u""}}, IDC_MONSTER_DEFENSE_EDIT},
    // Not-a-number transfers; only the calculation refuses it.
    {"NotANumberTransfers", {{IDC_IGNORE_DEFENSE_EDIT, u"nan"}}, 0},
    {"BlanksAndPercentAroundTheNumber", {{IDC_BOSS_DAMAGE_EDIT, u" 150%"}}, 0},
    // A field whose number is followed by more than that fails as a text
    // without a number does, before a later field that is out of range.
    {"GroupedDigits", {{IDC_ATTACK_EDIT, u"1,250"}, {IDC_MONSTER_DEFENSE_EDIT, u"5000"}}, IDC_ATTACK_EDIT},
    {"FractionInAWholeNumberField", {{IDC_MONSTER_DEFENSE_EDIT, u"90.5"}}, IDC_MONSTER_DEFENSE_EDIT},
};

class FirstFieldThatFails : public testing::TestWithParam<FieldCase> {};

TEST_P(FirstFieldThatFails, NamesTheFieldWithoutShowingOrStoring)
{
    Dialog dialog;
    // Filling the window from the dialog comes first, so that fields a row does not name hold
    // acceptable texts. Skipped, they would read as empty, and an empty field can fail the check
    // by itself, as EmptyLastField shows.
    dialog.UpdateData(false);
    for (const auto& [id, text] : GetParam().texts)
        dialog.window.texts[id] = text;
    EXPECT_EQ(dialog.FirstFieldThatFails(), GetParam().failing);
    EXPECT_EQ(dialog.window.shown, 0);
    // The member must still be 0 even for the row whose field reads " 150%": a check that
    // transferred for real would leave 150 here.
    EXPECT_EQ(dialog.BossDamage(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, FirstFieldThatFails, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

TEST(CalculatorDialogFields, WholeNumbersExceptTheRealField)
{
    for (const int id : CalculatorDialog::FieldIds())
        EXPECT_EQ(CalculatorDialog::HoldsWholeNumber(id), id != IDC_IGNORE_DEFENSE_EDIT) << id;
    // The order matters as well as the members: the transfer order decides
    // FirstOfTwoInTransferOrder, where boss damage is named ahead of monster defense.
    EXPECT_EQ(CalculatorDialog::FieldIds(), (std::vector<int>{IDC_BOSS_DAMAGE_EDIT, IDC_ATTACK_EDIT,
                                                               IDC_IGNORE_DEFENSE_EDIT, IDC_MONSTER_DEFENSE_EDIT}));
}

} // namespace
