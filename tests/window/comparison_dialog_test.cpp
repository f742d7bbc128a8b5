// The comparison window's logic over a window of plain texts: the lists it
// fills, the texts every pick writes, an illegal layout, Zero's secondary.

#include "comparison_dialog.h"
#include "comparison_grid.h"
#include "comparison_text.h"
#include "comparison_texts.h"
#include "control_labels.h"
#include "dialog_template.h"
#include "layout_notation.h"
#include "pattern_search.h"
#include "resource_ids.h"
#include "text_window.h"
#include "window_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace tarvel;

// Runs the dialog's logic against a TextWindow, so that what it writes can be read back as plain
// texts. The window is a member of the derived class and doesn't exist yet while the base
// constructor runs, so a test constructs the dialog first and then calls InitDialogControls to
// fill it.
class TestDialog : public ComparisonDialog {
public:
    using ComparisonDialog::ComparisonDialog;
    using ComparisonDialog::InitDialogControls;
    DialogWindow& Window() override { return window; }
    void OnCurrentLinesChanged() override { ++changes; }

    TextWindow window;
    int changes = 0;
};

// The job comes first here so that the numbers can be left out, whereas CalculationInputs takes it
// last.
CalculationInputs Inputs(JobKind job, std::int32_t boss = 120, std::int32_t attack = 40, double ignore = 66.67,
                         std::int32_t defense = 300)
{
    return {boss, attack, ignore, defense, job};
}

// Reads a layout from three groups of three digits, weapon/secondary/emblem, first line first: 0
// is 기타, 1 보공, 2 공퍼 and 3 방무, so 131/121/332 has an emblem of 방무, 방무, 공퍼. The result is
// dereferenced unchecked, so the text has to be valid.
PotentialLayout Layout(std::string_view text) { return *ParseLayout(text); }

// The player's lines picked one list at a time, as a player would.
void PickLayout(TestDialog& dialog, const PotentialLayout& layout)
{
    for (int index = 0; index < kLayoutSize; ++index) {
        const auto item = static_cast<ItemKind>(index / kLinesPerItem);
        // Lists that follow the weapon are skipped, because picks on them are ignored; picking the
        // weapon's lines sets them too. An entry is looked up by effect and dereferenced, so the
        // layout must not hold 보공 on the emblem, whose lists lack it.
        if (!FollowsWeapon(index, dialog.Inputs().nJob))
            dialog.OnListSelected(GridListId(index), *EntryOfKind(item, layout[index]));
    }
}

// ---------------------------------------------------------------------------
// The lists' entries, named with the main window's magnitudes.

struct EntriesCase {
    std::string name;
    int layoutIndex;
    LineValues values;
    std::vector<std::string> texts;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the bytes of the struct.
void PrintTo(const EntriesCase& row, std::ostream* out) { *out << row.name; }

class GridEntriesTest : public testing::TestWithParam<EntriesCase> {};

TEST_P(GridEntriesTest, NameKindAndMagnitude)
{
    EXPECT_EQ(GridEntryTexts(GetParam().layoutIndex, GetParam().values), GetParam().texts);
}

// The entries depend on both item and position. With {40, 30, 40}, first lines read 40, 12 and 40,
// trailing ones 30, 9 and 30. The emblem has no 보공, which moves the other entries up by one: 방무 is
// entry 2 on a weapon but entry 1 on an emblem, so an entry number means nothing without its item.
INSTANTIATE_TEST_SUITE_P(
    Lists, GridEntriesTest,
    testing::Values(
        EntriesCase{"WeaponFirst", 0, {40, 30, 40}, {"보공 40%", "공퍼 12%", "방무 40%", "기타"}},
        EntriesCase{"WeaponTrailing", 1, {40, 30, 40}, {"보공 30%", "공퍼 9%", "방무 30%", "기타"}},
        EntriesCase{"SecondaryTrailing2", 5, {40, 30, 40}, {"보공 30%", "공퍼 9%", "방무 30%", "기타"}},
        EntriesCase{"SecondaryFirstOtherMagnitudes", 3, {35, 20, 35}, {"보공 35%", "공퍼 12%", "방무 35%", "기타"}},
        EntriesCase{"EmblemFirstNoBoss", 6, {40, 30, 40}, {"공퍼 12%", "방무 40%", "기타"}},
        EntriesCase{"EmblemTrailingNoBoss", 8, {30, 20, 35}, {"공퍼 9%", "방무 30%", "기타"}}),
    [](const testing::TestParamInfo<EntriesCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The window as it opens.

struct OpenCase {
    std::string name;
    JobKind job;
    std::set<int> disabledLists;
    int rerollRows;
};

void PrintTo(const OpenCase& row, std::ostream* out) { *out << row.name; }

class OpenTest : public testing::TestWithParam<OpenCase> {};

// At the best layout the player's lines are the best: first of every item,
// no option beats them, and the gap is zero.
TEST_P(OpenTest, StartsAtTheBestLayout)
{
    const CalculationInputs inputs = Inputs(GetParam().job);
    const LineValues values{35, 20, 35};
    const CalculationResult best = FindBestLayout(inputs, values);
    // The third argument serves twice: it is the best layout to compare with and the one the lists
    // start at.
    TestDialog dialog(inputs, values, best.aBestLayout);
    ASSERT_TRUE(dialog.InitDialogControls());

    for (int index = 0; index < kLayoutSize; ++index) {
        const int id = GridListId(index);
        const auto item = static_cast<ItemKind>(index / kLinesPerItem);
        EXPECT_EQ(dialog.window.selection.at(id), *EntryOfKind(item, best.aBestLayout[index])) << id;
        EXPECT_EQ(dialog.window.enabled.at(id), !GetParam().disabledLists.count(id)) << id;
    }
    EXPECT_EQ(dialog.CurrentLayout(), best.aBestLayout);
    EXPECT_EQ(dialog.window.GetItemText(IDC_CURRENT_GAIN), Utf16Text(FormatCurrentGainText(best.dDamageGain)));
    EXPECT_EQ(dialog.window.GetItemText(IDC_BEST_GAIN), Utf16Text(FormatBestGainText(best.dDamageGain)));
    EXPECT_EQ(dialog.window.GetItemText(IDC_BEST_OVER_CURRENT), u"최적 배치가 지금보다 대미지가 0.000% 높습니다");
    for (int row = 0; row < 3; ++row) {
        const bool shown = row < GetParam().rerollRows;
        // Counting from 0, the emblem is row 2 for other jobs but row 1 for Zero, whose weapon and
        // secondary share a row. A weapon has 4 x 4 x 4 = 64 line sets, less three times 보공 and
        // three times 방무, so 62; an emblem has 3 x 3 x 3 = 27, less three times 방무, so 26.
        const bool emblem = row == GetParam().rerollRows - 1;
        EXPECT_EQ(dialog.window.GetItemText(IDC_REROLL_RANK_1 + row),
                  !shown ? u"" : emblem ? u"26가지 중 1번째" : u"62가지 중 1번째") << row;
        EXPECT_EQ(dialog.window.GetItemText(IDC_REROLL_BETTER_1 + row), shown ? u"0가지" : u"") << row;
    }
    EXPECT_EQ(dialog.window.messages, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, OpenTest,
    testing::Values(OpenCase{"OtherJob", JobKind::OtherJob, {}, 3},
                    OpenCase{"ZeroSecondaryFollows", JobKind::Zero,
                             {IDC_CURRENT_SECONDARY_LINE_1, IDC_CURRENT_SECONDARY_LINE_2, IDC_CURRENT_SECONDARY_LINE_3},
                             2}),
    [](const testing::TestParamInfo<OpenCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Picks: the texts against a plain count over every line set of an item.

struct PickCase {
    std::string name;
    // Has to equal inputs.nJob: the rows to expect are chosen by this one, while the dialog and
    // the search go by the inputs.
    JobKind job;
    // For Zero the first two groups must be equal, since the secondary's lines come from the
    // weapon's picks.
    std::string layout;
    CalculationInputs inputs;
};

void PrintTo(const PickCase& row, std::ostream* out) { *out << row.name; }

class PickTest : public testing::TestWithParam<PickCase> {};

// Options of the item that score strictly higher than the current lines,
// counted over all 64 line sets over 기타 and the three effects the item
// could hold; also how many are legal.
std::pair<int, int> BetterAndLegal(const CalculationInputs& inputs, const LineValues& values,
                                   const PotentialLayout& current, ItemKind item)
{
    const double currentScore = EvaluateLayout(inputs, values, current).dScore;
    int better = 0;
    int legal = 0;
    // Reads code as three base-4 digits, lowest first, so that 0 to 63 gives each line set once:
    // 27 = 3 + 2 x 4 + 1 x 16 becomes 방무, 공퍼, 보공. The cast depends on the kinds being numbered 0
    // to 3.
    for (int code = 0; code < 64; ++code) {
        PotentialLayout layout = current;
        for (int position = 0, rest = code; position < kLinesPerItem; ++position, rest /= 4) {
            const auto kind = static_cast<PotentialLineKind>(rest % 4);
            layout[LayoutIndex(item, position)] = kind;
            // Zero's secondary repeats the weapon, so an option replaces the lines of both items
            // at once.
            if (IsZeroJob(inputs.nJob) && item == ItemKind::Weapon)
                layout[LayoutIndex(ItemKind::Secondary, position)] = kind;
        }
        // Drops sets that break a rule, including those with 보공 on the emblem, so that the
        // emblem's 64 sets come down to 26.
        if (!IsLegalLayout(layout, inputs.nJob))
            continue;
        ++legal;
        // Strictly higher, so ties share a rank. The current lines are among the legal sets but
        // never count as better, which makes their rank better + 1: with none better they are
        // first.
        if (EvaluateLayout(inputs, values, layout).dScore > currentScore)
            ++better;
    }
    return {better, legal};
}

TEST_P(PickTest, WritesEveryResultForThePickedLines)
{
    const PickCase& row = GetParam();
    const LineValues values{40, 30, 40};
    const CalculationResult best = FindBestLayout(row.inputs, values);
    // Opens at the best layout and moves to the case's layout by picks, so that the results below
    // come from the updates after a pick and not from the opening.
    TestDialog dialog(row.inputs, values, best.aBestLayout);
    ASSERT_TRUE(dialog.InitDialogControls());
    PickLayout(dialog, Layout(row.layout));
    // Stops here if a pick was lost, since the expected values below are computed from the
    // dialog's own layout and would otherwise fit the wrong lines.
    ASSERT_EQ(FormatLayout(dialog.CurrentLayout()), row.layout);
    const TextWindow& window = dialog.window;

    const double baseline = ComputeBaselineScore(row.inputs);
    const double currentScore = EvaluateLayout(row.inputs, values, dialog.CurrentLayout()).dScore;
    EXPECT_EQ(window.GetItemText(IDC_CURRENT_GAIN),
              Utf16Text(FormatCurrentGainText(ComputeDamageGain(currentScore, baseline))));
    EXPECT_EQ(window.GetItemText(IDC_BEST_GAIN), Utf16Text(FormatBestGainText(best.dDamageGain)));
    // The gain of the best score over the current one, not the difference of the two gains above:
    // +100% against +50% is 2.0 / 1.5, about 33.3% higher.
    EXPECT_EQ(window.GetItemText(IDC_BEST_OVER_CURRENT),
              Utf16Text(FormatBestOverCurrentText(
                  ComputeDamageGain(EvaluateLayout(row.inputs, values, best.aBestLayout).dScore, currentScore))));
    for (int item = 0; item < kItemCount; ++item) {
        // Cuts the item's three lines out of the nine: item 2, the emblem, takes indexes 6 to 8.
        // The labels' ids have to follow each other in the same order.
        const auto lines = std::span<const PotentialLineKind, kLayoutSize>(best.aBestLayout)
                               .subspan(kLinesPerItem * item)
                               .first<kLinesPerItem>();
        EXPECT_EQ(window.GetItemText(IDC_BEST_WEAPON_LINES + item), Utf16Text(FormatItemLinesText(lines, values)));
    }

    // One row per item that can be rerolled on its own; Zero's secondary has none, as it goes with
    // the weapon.
    const std::vector<ItemKind> items = IsZeroJob(row.job)
                                            ? std::vector<ItemKind>{ItemKind::Weapon, ItemKind::Emblem}
                                            : std::vector<ItemKind>{ItemKind::Weapon, ItemKind::Secondary,
                                                                    ItemKind::Emblem};
    for (std::size_t r = 0; r < items.size(); ++r) {
        const int rowOffset = static_cast<int>(r);
        const auto [better, legal] = BetterAndLegal(row.inputs, values, dialog.CurrentLayout(), items[r]);
        EXPECT_EQ(window.GetItemText(IDC_REROLL_RANK_1 + rowOffset), Utf16Text(FormatRankText(better + 1, legal))) << r;
        EXPECT_EQ(window.GetItemText(IDC_REROLL_BETTER_1 + rowOffset), Utf16Text(FormatOptionCountText(better))) << r;

        // The best option is the search's best with the item's lines open.
        LayoutPattern pattern = WithItemOpen(PatternOf(dialog.CurrentLayout()), items[r]);
        // Zero's weapon option covers the secondary as well, so its three lines are opened with
        // the weapon's and not held at the current ones.
        if (IsZeroJob(row.job) && items[r] == ItemKind::Weapon)
            pattern = WithItemOpen(pattern, ItemKind::Secondary);
        // The current layout is legal in these cases and matches its own pattern, so there is a
        // result to dereference.
        const CalculationResult bestOption = *FindBestMatchingLayout(row.inputs, values, pattern);
        const auto lines = std::span<const PotentialLineKind, kLayoutSize>(bestOption.aBestLayout)
                               .subspan(LayoutIndex(items[r], 0))
                               .first<kLinesPerItem>();
        // Measured against the current lines, which are among the options themselves, so the best
        // option never scores below them.
        const double gain =
            ComputeDamageGain(EvaluateLayout(row.inputs, values, bestOption.aBestLayout).dScore, currentScore);
        EXPECT_EQ(window.GetItemText(IDC_REROLL_BEST_1 + rowOffset),
                  Utf16Text(FormatRerollOptionText(lines, values, gain))) << r;
    }
    if (IsZeroJob(row.job)) {
        EXPECT_EQ(window.GetItemText(IDC_REROLL_ITEM_1), u"무기+보조 무기");
        EXPECT_EQ(window.GetItemText(IDC_REROLL_ITEM_2), u"엠블렘");
        EXPECT_EQ(window.GetItemText(IDC_REROLL_ITEM_3), u"");
    } else {
        EXPECT_EQ(window.GetItemText(IDC_REROLL_ITEM_1), u"무기");
        EXPECT_EQ(window.GetItemText(IDC_REROLL_ITEM_2), u"보조 무기");
        EXPECT_EQ(window.GetItemText(IDC_REROLL_ITEM_3), u"엠블렘");
    }
    EXPECT_EQ(window.messages, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PickTest,
    testing::Values(
        PickCase{"AttackEverywhere", JobKind::OtherJob, "222/222/222", Inputs(JobKind::OtherJob)},
        PickCase{"MixedLines", JobKind::OtherJob, "131/121/332", Inputs(JobKind::OtherJob)},
        PickCase{"HighDefenseIgnoreLines", JobKind::OtherJob, "313/233/323", Inputs(JobKind::OtherJob, 0, 0, 0.0, 1000)},
        // Every line set ties: no option scores higher, all rank first.
        PickCase{"DefenseZeroTies", JobKind::OtherJob, "233/323/232", Inputs(JobKind::OtherJob, 0, 0, 0.0, 0)},
        PickCase{"OtherLines", JobKind::OtherJob, "230/131/003", Inputs(JobKind::OtherJob)},
        PickCase{"OnlyOtherLines", JobKind::OtherJob, "000/000/000", Inputs(JobKind::OtherJob, 200, 50, 85.0, 300)},
        PickCase{"ZeroMixed", JobKind::Zero, "312/312/223", Inputs(JobKind::Zero)},
        PickCase{"ZeroOtherLines", JobKind::Zero, "302/302/020", Inputs(JobKind::Zero)},
        PickCase{"ZeroAttack", JobKind::Zero, "222/222/332", Inputs(JobKind::Zero, 300, 100, 90.0, 250)}),
    [](const testing::TestParamInfo<PickCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Scores of 0, or barely above: the gains in the words and the short form the
// rest of the program uses, never printf's "inf" and "nan".

struct EdgeGainCase {
    std::string name;
    CalculationInputs inputs;
    std::string layout;
    std::map<int, std::u16string> texts; // by label, those the case is about
};

void PrintTo(const EdgeGainCase& row, std::ostream* out) { *out << row.name; }

class EdgeGainTest : public testing::TestWithParam<EdgeGainCase> {};

TEST_P(EdgeGainTest, WritesGainsAsTheRestOfTheProgram)
{
    const EdgeGainCase& row = GetParam();
    const LineValues values{40, 30, 40};
    TestDialog dialog(row.inputs, values, FindBestLayout(row.inputs, values).aBestLayout);
    ASSERT_TRUE(dialog.InitDialogControls());
    PickLayout(dialog, Layout(row.layout));
    for (const auto& [id, text] : row.texts)
        EXPECT_EQ(dialog.window.GetItemText(id), text) << id;
    // Looks through every text the window holds, not just the labels the case lists, so that a raw
    // printf word in some other label is caught too.
    for (const auto& [id, text] : dialog.window.texts) {
        EXPECT_EQ(text.find(u"inf"), std::u16string::npos) << id;
        EXPECT_EQ(text.find(u"nan"), std::u16string::npos) << id;
    }
}

// At 300% defense, ignoring 66.66% leaves 300 x 0.3334 = 100.02%, more than 100, so nothing scores
// without lines; ignoring 66.6667% leaves 99.9999% and a score just above 0. There 222/222/222
// adds 3 x (12 + 9 + 9) = 90% attack, hence the plain 90.000%, while adding 방무 lifts the tiny
// score so far that the gains run to 만% and 억%.
INSTANTIATE_TEST_SUITE_P(
    Scores, EdgeGainTest,
    testing::Values(
        // No score without the lines, none with the player's.
        EdgeGainCase{"ZeroBaselineAndCurrent",
                     Inputs(JobKind::OtherJob, 0, 0, 66.66, 300),
                     "222/222/222",
                     {{IDC_CURRENT_GAIN, u"지금 옵션의 대미지 상승률 : 정의되지 않음"},
                      {IDC_BEST_GAIN, u"최적 배치의 대미지 상승률 : 무한대"},
                      {IDC_BEST_OVER_CURRENT, u"최적 배치가 지금보다 대미지가 무한대 높습니다"},
                      {IDC_REROLL_BEST_1, u"방무 40%, 방무 30%, 보공 30% (지금보다 +무한대)"}}},
        // No item's options score at all: each one's gain is 0/0.
        EdgeGainCase{"NoOptionScores",
                     Inputs(JobKind::OtherJob, 0, 0, 0.0, 1000),
                     "222/222/222",
                     {{IDC_REROLL_BEST_3, u"방무 40%, 방무 30%, 공퍼 9% (지금보다 정의되지 않음)"}}},
        // A score without the lines barely above 0.
        EdgeGainCase{"NearlyZeroBaseline",
                     Inputs(JobKind::OtherJob, 0, 0, 66.6667, 300),
                     "222/222/222",
                     {{IDC_CURRENT_GAIN, u"지금 옵션의 대미지 상승률 : 90.000%"},
                      {IDC_BEST_GAIN, u"최적 배치의 대미지 상승률 : 2.1억%"},
                      {IDC_BEST_OVER_CURRENT, u"최적 배치가 지금보다 대미지가 1.1억% 높습니다"},
                      {IDC_REROLL_BEST_1, u"방무 40%, 방무 30%, 보공 30% (지금보다 +6349.5만%)"}}}),
    [](const testing::TestParamInfo<EdgeGainCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// An illegal layout: the broken rule in words, no number, no message.

struct IllegalCase {
    std::string name;
    JobKind job;
    std::string layout;
    std::u16string text;
};

void PrintTo(const IllegalCase& row, std::ostream* out) { *out << row.name; }

class IllegalTest : public testing::TestWithParam<IllegalCase> {};

TEST_P(IllegalTest, SaysTheBrokenRuleAndShowsNoNumbers)
{
    const IllegalCase& row = GetParam();
    const CalculationInputs inputs = Inputs(row.job);
    // Left without numbers, so it takes the type's own default magnitudes: which rule is broken
    // depends only on the kinds of the lines and the job.
    const LineValues values;
    const PotentialLayout best = FindBestLayout(inputs, values).aBestLayout;
    TestDialog dialog(inputs, values, best);
    ASSERT_TRUE(dialog.InitDialogControls());
    PickLayout(dialog, Layout(row.layout));
    ASSERT_EQ(FormatLayout(dialog.CurrentLayout()), row.layout);

    EXPECT_EQ(dialog.window.GetItemText(IDC_CURRENT_GAIN), row.text);
    // The dialog opened on a legal layout, so these labels have held numbers. Each must be
    // overwritten with an empty text; leaving one out would keep the numbers of the earlier lines
    // on show.
    for (const auto& [id, text] : dialog.window.texts) {
        if (id != IDC_CURRENT_GAIN) {
            EXPECT_EQ(text, u"") << id;
        }
    }
    EXPECT_EQ(dialog.window.messages, 0);

    // Back to the best: the numbers return.
    PickLayout(dialog, best);
    EXPECT_EQ(dialog.window.GetItemText(IDC_BEST_OVER_CURRENT), u"최적 배치가 지금보다 대미지가 0.000% 높습니다");
}

// Three equal lines break a rule for 보공 and 방무, but not for 공퍼 or 기타. For Zero, 111/111 has them
// on both items, and the weapon, being first, is named.
INSTANTIATE_TEST_SUITE_P(
    Rules, IllegalTest,
    testing::Values(
        IllegalCase{"WeaponAllBoss", JobKind::OtherJob, "111/121/332", u"무기의 세 줄을 모두 보공으로 둘 수 없습니다"},
        IllegalCase{"SecondaryAllBoss", JobKind::OtherJob, "121/111/332", u"보조 무기의 세 줄을 모두 보공으로 둘 수 없습니다"},
        IllegalCase{"WeaponAllIgnore", JobKind::OtherJob, "333/121/332", u"무기의 세 줄을 모두 방무로 둘 수 없습니다"},
        IllegalCase{"EmblemAllIgnore", JobKind::OtherJob, "121/121/333", u"엠블렘의 세 줄을 모두 방무로 둘 수 없습니다"},
        // Two items break rules: the first one is named.
        IllegalCase{"SecondaryBossAndEmblemIgnore", JobKind::OtherJob, "121/111/333",
                    u"보조 무기의 세 줄을 모두 보공으로 둘 수 없습니다"},
        IllegalCase{"ZeroWeaponAllBoss", JobKind::Zero, "111/111/232", u"무기의 세 줄을 모두 보공으로 둘 수 없습니다"}),
    [](const testing::TestParamInfo<IllegalCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Zero: the secondary's lists follow the weapon's.

TEST(ZeroSecondaryTest, FollowsTheWeaponAndIgnoresItsOwnLists)
{
    const CalculationInputs inputs = Inputs(JobKind::Zero);
    const LineValues values;
    TestDialog dialog(inputs, values, FindBestLayout(inputs, values).aBestLayout);
    ASSERT_TRUE(dialog.InitDialogControls());
    const PotentialLayout before = dialog.CurrentLayout();

    dialog.OnListSelected(IDC_CURRENT_WEAPON_LINE_2, 2); // 방무 30%
    EXPECT_EQ(dialog.CurrentLayout()[1], PotentialLineKind::IgnoreDefense);
    EXPECT_EQ(dialog.CurrentLayout()[4], PotentialLineKind::IgnoreDefense);
    EXPECT_EQ(dialog.window.selection.at(IDC_CURRENT_SECONDARY_LINE_2), 2);
    EXPECT_EQ(dialog.window.SelectedListText(IDC_CURRENT_SECONDARY_LINE_2), u"방무 30%");
    // Two lines changed, but one pick is one notification.
    EXPECT_EQ(dialog.changes, 1);

    const PotentialLayout after = dialog.CurrentLayout();
    // Picks an entry other than the one shown, by stepping to the next and wrapping round within
    // the first three, so that obeying the pick would change the layout.
    dialog.OnListSelected(IDC_CURRENT_SECONDARY_LINE_1, (*EntryOfKind(ItemKind::Secondary, after[3]) + 1) % 3);
    EXPECT_EQ(dialog.CurrentLayout(), after);
    EXPECT_EQ(dialog.changes, 1);
    // Makes sure the first pick did change something, so that the checks above don't pass merely
    // because the best layout already had 방무 there.
    EXPECT_NE(after, before);
}

// ---------------------------------------------------------------------------
// Where the lists can start.

struct StartCase {
    std::string name;
    JobKind job;
    std::string layout;
    bool taken;
};

void PrintTo(const StartCase& row, std::ostream* out) { *out << row.name; }

class StartAtTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartAtTest, TakesOnlyWhatTheListsCanShow)
{
    const CalculationInputs inputs = Inputs(GetParam().job);
    const LineValues values;
    const PotentialLayout best = FindBestLayout(inputs, values).aBestLayout;
    TestDialog dialog(inputs, values, best);
    // StartAt is called before the controls are filled, and its answer says whether the layout was
    // taken; a refused one leaves the dialog at the best layout.
    EXPECT_EQ(dialog.StartAt(Layout(GetParam().layout)), GetParam().taken);
    EXPECT_EQ(dialog.CurrentLayout(), GetParam().taken ? Layout(GetParam().layout) : best);
    ASSERT_TRUE(dialog.InitDialogControls());
    EXPECT_EQ(dialog.window.texts.at(IDC_CURRENT_GAIN).empty(), false);
}

// What counts is whether the lists can show a layout, not whether it is legal. 111/121/332 is
// taken, while 131/121/132 is refused because an emblem list has no 보공 entry, and Zero's
// 131/121/332 because its secondary differs from the weapon it has to follow.
INSTANTIATE_TEST_SUITE_P(
    Layouts, StartAtTest,
    testing::Values(StartCase{"Legal", JobKind::OtherJob, "131/121/332", true},
                    StartCase{"IllegalButShowable", JobKind::OtherJob, "111/121/332", true},
                    StartCase{"OtherLines", JobKind::OtherJob, "230/131/003", true},
                    StartCase{"BossOnEmblem", JobKind::OtherJob, "131/121/132", false},
                    StartCase{"ZeroSecondaryEqual", JobKind::Zero, "131/131/332", true},
                    StartCase{"ZeroSecondaryDiffers", JobKind::Zero, "131/121/332", false}),
    [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// Picks the lists cannot make change nothing: entries past the end, other controls.
TEST(PickOutsideTheListsTest, ChangesNothing)
{
    const CalculationInputs inputs = Inputs(JobKind::OtherJob);
    const LineValues values;
    TestDialog dialog(inputs, values, FindBestLayout(inputs, values).aBestLayout);
    ASSERT_TRUE(dialog.InitDialogControls());
    const PotentialLayout before = dialog.CurrentLayout();
    // Emblem lists have entries 0 to 2 and weapon lists 0 to 3, so 3 and 4 are one past the end
    // and -1 is before the start. The ids on either side of the grid, and IDOK, are no lists of it
    // and must not be turned into a line index.
    for (const auto& [id, entry] : std::vector<std::pair<int, int>>{
             {IDC_CURRENT_EMBLEM_LINE_1, 3}, {IDC_CURRENT_WEAPON_LINE_1, 4}, {IDC_CURRENT_WEAPON_LINE_1, -1},
             {IDC_CURRENT_WEAPON_LINE_1 - 1, 0}, {IDC_CURRENT_EMBLEM_LINE_3 + 1, 0}, {IDOK, 0}}) {
        dialog.OnListSelected(id, entry);
        EXPECT_EQ(dialog.CurrentLayout(), before) << id << " " << entry;
    }
    EXPECT_EQ(dialog.changes, 0);
}

// ---------------------------------------------------------------------------
// The template and the logic agree.

// Every label the logic writes exists, and every addressed label of the
// template is written, once, whether the layout is legal or not.
TEST(ComparisonTemplateTest, EveryResultLabelIsWrittenOnce)
{
    // A multiset keeps duplicates, so the comparison also fails for a label written twice or used
    // twice in the template.
    std::multiset<int> templateLabels;
    for (const ControlTemplate& control : FindDialogTemplate(IDD_COMPARE_DIALOG)->controls) {
        if (control.kind == ControlKind::Label && control.id != IDC_STATIC)
            templateLabels.insert(control.id);
    }
    const CalculationInputs inputs = Inputs(JobKind::OtherJob);
    const LineValues values;
    const PotentialLayout best = FindBestLayout(inputs, values).aBestLayout;
    // One legal layout and one that breaks a rule; in the second all labels but the current gain's
    // get an empty text, yet they still have to be among the results.
    for (const std::string layout : {"131/121/332", "111/121/332"}) {
        std::multiset<int> written;
        for (const LabelText& label : ComposeComparisonTexts(inputs, values, Layout(layout), best))
            written.insert(label.controlId);
        EXPECT_EQ(written, templateLabels) << layout;
    }
}

struct ListNameCase {
    int listId;
    std::string name;
};

// The names are Korean, while GoogleTest's test names may hold only ASCII letters, digits and
// underscores, so cases go by the list's id, here and in the suite's name function.
void PrintTo(const ListNameCase& row, std::ostream* out) { *out << row.listId; }

class ListNameTest : public testing::TestWithParam<ListNameCase> {};

// Screen readers name a list by the label the shared rule finds for it: its
// row and column, and each list its own.
TEST_P(ListNameTest, NamesRowAndColumn)
{
    const DialogTemplate& dialog = *FindDialogTemplate(IDD_COMPARE_DIALOG);
    const auto list = std::find_if(dialog.controls.begin(), dialog.controls.end(),
                                   [](const ControlTemplate& control) { return control.id == GetParam().listId; });
    ASSERT_NE(list, dialog.controls.end());
    EXPECT_EQ(list->kind, ControlKind::DropDownList);
    EXPECT_TRUE(list->style & kTabStop);
    const ControlTemplate* label = LabelOf(dialog, *list);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, GetParam().name);
    EXPECT_EQ(label->cx, 0); // shows nothing: the row and column titles do that
}

INSTANTIATE_TEST_SUITE_P(
    Grid, ListNameTest,
    testing::Values(ListNameCase{IDC_CURRENT_WEAPON_LINE_1, "무기 선두"},
                    ListNameCase{IDC_CURRENT_WEAPON_LINE_2, "무기 후미 1"},
                    ListNameCase{IDC_CURRENT_WEAPON_LINE_3, "무기 후미 2"},
                    ListNameCase{IDC_CURRENT_SECONDARY_LINE_1, "보조 무기 선두"},
                    ListNameCase{IDC_CURRENT_SECONDARY_LINE_2, "보조 무기 후미 1"},
                    ListNameCase{IDC_CURRENT_SECONDARY_LINE_3, "보조 무기 후미 2"},
                    ListNameCase{IDC_CURRENT_EMBLEM_LINE_1, "엠블렘 선두"},
                    ListNameCase{IDC_CURRENT_EMBLEM_LINE_2, "엠블렘 후미 1"},
                    ListNameCase{IDC_CURRENT_EMBLEM_LINE_3, "엠블렘 후미 2"}),
    [](const testing::TestParamInfo<ListNameCase>& info) { return std::to_string(info.param.listId); });

} // namespace
