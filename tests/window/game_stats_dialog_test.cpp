// The game-stats window over a window of plain texts: where its fields
// start, what "확인" keeps, the messages of fields it refuses, and the main
// window and comparison it fills.

#include "game_stats_dialog.h"

#include "comparison_dialog.h"
#include "comparison_grid.h"
#include "double_bits.h"
#include "layout_notation.h"
#include "resource_ids.h"
#include "window_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace tarvel;

// Controls hold texts; the messages shown and the field focused are noted.
class TextWindow : public DialogWindow {
public:
    // Looks the id up with find because operator[] would insert an entry and cannot be used in a
    // const method. A control that was not written yet reads as empty.
    std::u16string GetItemText(int id) const override
    {
        const auto found = texts.find(id);
        return found == texts.end() ? std::u16string() : found->second;
    }
    // Assigning the view copies its characters, so the map does not depend on the caller's buffer.
    void SetItemText(int id, std::u16string_view text) override { texts[id] = text; }
    bool AddListEntry(int, std::u16string_view) override { return true; }
    void SelectListEntry(int, int) override {}
    // Any list reads as having 40 selected, whatever was added or selected before, so selections
    // the dialogs make through the window have no effect on what they read back.
    std::u16string SelectedListText(int) const override { return u"40"; }
    void CheckRadio(int) override {}
    void EnableItem(int, bool) override {}
    // Keeps the messages in order, so a test can compare the whole vector and catch a second
    // message as well as a wrong one.
    void ShowWarningMessage(std::u16string_view text) override { messages.emplace_back(text); }
    void FocusAndSelectAll(int id) override { focused = id; }

    std::map<int, std::u16string> texts;
    std::vector<std::u16string> messages;
    int focused = 0;
};

// The dialog's logic on a TextWindow. The using-declarations make the opening and accepting steps
// callable from a test, which plays the part of the front-end.
class GameStats : public GameStatsDialog {
public:
    using GameStatsDialog::AcceptFields;
    // The base is constructed before the window member exists, so the fields cannot be filled from
    // here; each test calls InitDialogControls once the object is complete.
    GameStats(const CalculationInputs& inputs, const LineValues& values, const PotentialLayout& lines)
        : GameStatsDialog(inputs, values, lines)
    {
    }
    using GameStatsDialog::InitDialogControls;
    DialogWindow& Window() override { return window; }

    TextWindow window;
};

// Boss damage 0, attack 0 and ignore-defense 66.67 are the stats without lines that the first test
// has to get back.
const CalculationInputs kDefaults{0, 0, 66.67, 300, JobKind::OtherJob};
// The defaults' best layout: 140 of boss damage, 9 of attack, four
// ignore-defense lines.
const PotentialLayout kBest = *ParseLayout("131/131/332");

TEST(GameStatsDialog, OpensAtWhatTheGameShowsAndGivesTheStatsWithoutTheLinesBack)
{
    GameStats dialog(kDefaults, {}, kBest);
    dialog.InitDialogControls();
    EXPECT_EQ(dialog.window.texts[IDC_GAME_BOSS_DAMAGE_EDIT], u"140");
    EXPECT_EQ(dialog.window.texts[IDC_GAME_ATTACK_EDIT], u"9");
    // Ignore-defense stacks on what is left over: the lines are one of 40 and three of 30, so
    // 33.33 x 0.6 x 0.7 x 0.7 x 0.7 = 6.859314 remains and 100 minus that is shown.
    EXPECT_EQ(dialog.window.texts[IDC_GAME_IGNORE_DEFENSE_EDIT], u"93.14068600000002");
    // Must succeed before the result is dereferenced below, because a refused dialog holds no
    // stats.
    ASSERT_TRUE(dialog.AcceptFields());
    EXPECT_TRUE(dialog.window.messages.empty());
    const StatTotals& base = *dialog.StatsWithoutLines();
    EXPECT_EQ(base.nBossDamage, 0);
    EXPECT_EQ(base.nAttackPercent, 0);
    // Four units in the last place above the 66.67 the lines were stacked on.
    EXPECT_EQ(Bits(base.dIgnoreDefense), Bits(66.67000000000006));
}

// One refused entry: the field it goes into, the text typed there and the exact message expected.
struct RefusedCase {
    const char* name;
    int field;
    const char16_t* text;
    const char16_t* message;
};

class GameStatsRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(GameStatsRefused, NamesTheRuleFocusesTheFieldAndKeepsNothing)
{
    const RefusedCase& c = GetParam();
    GameStats dialog(kDefaults, {}, kBest);
    dialog.InitDialogControls();
    // Replaces one text after the opening has filled all three fields with acceptable values, so
    // the refusal can come from this field alone.
    dialog.window.texts[c.field] = c.text;
    EXPECT_FALSE(dialog.AcceptFields());
    // Comparing with a vector of one also proves that a refusal shows a single message.
    EXPECT_EQ(dialog.window.messages, std::vector<std::u16string>{c.message});
    EXPECT_EQ(dialog.window.focused, c.field);
    EXPECT_FALSE(dialog.StatsWithoutLines().has_value());
}

// The ranges apply to the stat once the lines are taken off, not to the number typed. The lines
// give 140 boss damage, so 100 leaves -40 and 2141 leaves 2001, both outside 0 to 2000; an attack
// of 8 less 9 leaves -1. "nan" does parse as a number, which is why it gets the range message and
// "x" gets the other one.
INSTANTIATE_TEST_SUITE_P(
    Fields, GameStatsRefused,
    testing::Values(
        RefusedCase{"BossNotANumber", IDC_GAME_BOSS_DAMAGE_EDIT, u"abc", u"정수를 입력하십시오."},
        RefusedCase{"AttackEmpty", IDC_GAME_ATTACK_EDIT, u"", u"정수를 입력하십시오."},
        RefusedCase{"IgnoreDefenseNotANumber", IDC_GAME_IGNORE_DEFENSE_EDIT, u"x", u"숫자를 입력하십시오."},
        RefusedCase{"BossBelowItsLines", IDC_GAME_BOSS_DAMAGE_EDIT, u"100", u"0에서 2000 사이의 정수를 입력하십시오."},
        RefusedCase{"BossAboveTheMainWindowsRange", IDC_GAME_BOSS_DAMAGE_EDIT, u"2141",
                    u"0에서 2000 사이의 정수를 입력하십시오."},
        RefusedCase{"AttackBelowItsLines", IDC_GAME_ATTACK_EDIT, u"8", u"0에서 1000 사이의 정수를 입력하십시오."},
        // What these lines give on 0 comes back a hair below 0.
        RefusedCase{"IgnoreDefenseJustBelowZero", IDC_GAME_IGNORE_DEFENSE_EDIT, u"79.42",
                    u"0에서 100 사이의 숫자를 입력하십시오."},
        RefusedCase{"IgnoreDefenseNaN", IDC_GAME_IGNORE_DEFENSE_EDIT, u"nan", u"0에서 100 사이의 숫자를 입력하십시오."}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The main window and the comparison opened over it, as a front-end builds them.
class MainWindow : public CalculatorDialog {
public:
    using CalculatorDialog::InitDialogControls;
    DialogWindow& Window() override { return window; }

    TextWindow window;
};

// Inherits the base constructor because it needs nothing but the window member; as with GameStats,
// InitDialogControls has to follow construction.
class Comparison : public ComparisonDialog {
public:
    using ComparisonDialog::ComparisonDialog;
    using ComparisonDialog::InitDialogControls;
    DialogWindow& Window() override { return window; }

    TextWindow window;
};

TEST(GameStatsDialog, TheMainWindowTakesTheStatsAndTheComparisonFollowsWithTheSameLines)
{
    MainWindow main;
    main.InitDialogControls();
    // The comparison is built from the Last... results, so a calculation has to succeed first.
    ASSERT_TRUE(main.RunCalculateCommand());
    Comparison comparison(main.LastInputs(), main.LastValues(), main.LastBestLayout());
    comparison.InitDialogControls();
    const PotentialLayout lines = *ParseLayout("132/121/322");
    for (int index = 0; index < kLayoutSize; ++index) {
        // Lines are stored item by item, so with three lines each, indexes 0 to 2 belong to the
        // first item, 3 to 5 to the second and 6 to 8 to the third.
        const auto item = static_cast<ItemKind>(index / kLinesPerItem);
        // Plays the player choosing each line from its list. The list entry is looked up by item
        // and kind, and the kind has to be on offer for that item for the result to be
        // dereferenced.
        comparison.OnListSelected(GridListId(index), *EntryOfKind(item, lines[index]));
    }
    // Taken after the lines are chosen, so a later difference comes from the new stats and not
    // from the layout.
    const std::u16string gainBefore = comparison.window.texts[IDC_CURRENT_GAIN];

    // The stats without the lines, as the game-stats window hands them on.
    comparison.EnterGameStats(main, {160, 8, 80.0});
    EXPECT_EQ(main.window.texts[IDC_BOSS_DAMAGE_EDIT], u"160");
    EXPECT_EQ(main.window.texts[IDC_ATTACK_EDIT], u"8");
    EXPECT_EQ(main.window.texts[IDC_IGNORE_DEFENSE_EDIT], u"80");
    EXPECT_EQ(main.LastInputs().nBossDamage, 160);
    EXPECT_EQ(comparison.Inputs().nBossDamage, 160);
    EXPECT_EQ(comparison.Inputs().nAttackPercent, 8);
    EXPECT_EQ(Bits(comparison.Inputs().dIgnoreDefense), Bits(80.0));
    // New stats must not reset the lines the player has picked.
    EXPECT_EQ(comparison.CurrentLayout(), lines);
    EXPECT_NE(comparison.window.texts[IDC_CURRENT_GAIN], gainBefore);
}

// Fifteen digits would not do here: 66.67000000000006 would be written as 66.6700000000001, which
// reads back as another double. The field needs enough digits to return the same bits.
TEST(GameStatsDialog, TheRealStatReachesTheMainWindowInItsShortestForm)
{
    MainWindow main;
    main.InitDialogControls();
    ASSERT_TRUE(main.EnterStats({0, 0, 66.67000000000006}));
    EXPECT_EQ(main.window.texts[IDC_IGNORE_DEFENSE_EDIT], u"66.67000000000006");
    EXPECT_EQ(Bits(main.LastInputs().dIgnoreDefense), Bits(66.67000000000006));
}

TEST(GameStatsDialog, ARefusedMainWindowCalculationLeavesTheComparisonAsItWas)
{
    MainWindow main;
    main.InitDialogControls();
    ASSERT_TRUE(main.RunCalculateCommand());
    Comparison comparison(main.LastInputs(), main.LastValues(), main.LastBestLayout());
    comparison.InitDialogControls();
    // A copy of all the texts, so that a change to any control of the comparison is noticed, not
    // just to its gain.
    const std::map<int, std::u16string> before = comparison.window.texts;
    // The bad text sits in a field the game stats do not fill, so it is still there when the main
    // window calculates and refuses.
    main.window.texts[IDC_MONSTER_DEFENSE_EDIT] = u"abc";
    comparison.EnterGameStats(main, {160, 8, 80.0});
    EXPECT_EQ(main.window.messages, std::vector<std::u16string>{u"정수를 입력하십시오."});
    EXPECT_EQ(comparison.window.texts, before);
    EXPECT_EQ(comparison.Inputs().nBossDamage, 0);
}

} // namespace
