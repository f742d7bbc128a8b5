// The re-roll plan window's logic over a window of plain texts: the fields
// a player fills, the results each change writes, the inputs it refuses in
// words, Zero's pair, and the texts kept for the next window.

#include "control_labels.h"
#include "dialog_template.h"
#include "layout_notation.h"
#include "layout_search.h"
#include "plan_round_rates.h"
#include "reroll_plan_dialog.h"
#include "reroll_plan_fields.h"
#include "reroll_plan_texts.h"
#include "resource_ids.h"
#include "text_window.h"
#include "window_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace tarvel;

// The plan dialog on a plain-text window, set up as a front-end would do it. The kept texts are
// passed by reference and belong to the test, so they can outlive one dialog and be handed to the
// next.
class TestDialog : public RerollPlanDialog {
public:
    TestDialog(const CalculationInputs& inputs, const PotentialLayout& current, PlanFieldTexts& kept)
        : RerollPlanDialog(inputs, kValues, current, kept)
    {
        // The template's initial texts, as a built window holds them.
        for (const ControlTemplate& control : FindDialogTemplate(IDD)->controls) {
            // Edit fields alone are seeded; the labels' texts are not needed by the logic under
            // test.
            if (control.kind == ControlKind::Edit)
                window.texts[control.id] = Utf16Text(control.text);
        }
        // Comes after the seeding because it reads the fields to write the first results. It can
        // run here, unlike in the base constructor, since the window member is complete by now.
        InitDialogControls();
    }
    DialogWindow& Window() override { return window; }

    // The player types a field's whole text.
    void Type(int id, std::string_view text)
    {
        window.texts[id] = Utf16Text(text);
        // The plain window sends no change notice of its own, so the dialog has to be told after
        // the text is in place; in the other order it would calculate from the old text.
        OnFieldChanged(id);
    }
    std::u16string Text(int id) const { return window.GetItemText(id); }

    static constexpr LineValues kValues{40, 30, 40};
    TextWindow window;
};

// The two inputs differ in the job alone, so a difference between their windows comes from how
// Zero's pair is treated.
constexpr CalculationInputs kOther{0, 0, 66.67, 300, JobKind::OtherJob};
constexpr CalculationInputs kZero{0, 0, 66.67, 300, JobKind::Zero};

// The summary is in the list although the loops below skip it: it is the one that carries a
// sentence when the rest must be blank.
constexpr int kResultIds[] = {IDC_PLAN_SUMMARY, IDC_PLAN_SPREAD, IDC_PLAN_FIRST_ITEM, IDC_PLAN_KEEP,
                              IDC_PLAN_ODDS_1,  IDC_PLAN_ODDS_2, IDC_PLAN_ODDS_3};

// For notations known to parse; the result is dereferenced unchecked. Parsing does not check that
// the lines are allowed together, which the illegal-lines test relies on.
PotentialLayout Layout(std::string_view text) { return *ParseLayout(text); }

// The round rates, typed into every chance field.
void TypeRoundRates(TestDialog& dialog)
{
    // Each call recalculates, so the window passes through partly filled states before the last
    // field settles the result.
    for (const TypedChance& chance : kRoundRates)
        dialog.Type(chance.fieldId, chance.text);
}

bool HasDigit(const std::u16string& text) { return text.find_first_of(u"0123456789") != std::u16string::npos; }

// ---------------------------------------------------------------------------

TEST(RerollPlanDialog, SaysWhatToEnterUntilAChanceIsTyped)
{
    PlanFieldTexts kept;
    TestDialog dialog(kOther, Layout("222/222/222"), kept);
    EXPECT_NE(dialog.Text(IDC_PLAN_SUMMARY).find(u"확률을 입력하면"), std::u16string::npos);
    for (const int id : kResultIds) {
        if (id != IDC_PLAN_SUMMARY) {
            EXPECT_EQ(dialog.Text(id), u"") << id;
        }
    }
    // A cost field alone is no chance.
    dialog.Type(IDC_PLAN_COST_WEAPON, "abc");
    // The bad cost is not complained about yet: with no chance typed, the prompt takes precedence
    // over a refusal.
    EXPECT_NE(dialog.Text(IDC_PLAN_SUMMARY).find(u"확률을 입력하면"), std::u16string::npos);
    EXPECT_EQ(dialog.window.messages, 0);
}

// What the fields give is what the engine plans with: the window shows the
// plan and odds of the same rates.
TEST(RerollPlanDialog, EnteredChancesGiveThePlan)
{
    PlanFieldTexts kept;
    const PotentialLayout current = Layout("222/222/222");
    TestDialog dialog(kOther, current, kept);
    TypeRoundRates(dialog);

    // Default settings and the 99.0 below have to match the cost and target texts the template
    // starts with, since this test types neither.
    const RerollPlan plan = PlanRerolls(kOther, TestDialog::kValues, current, RoundRates(), PlanSettings{});
    const PlanTexts texts = ComposePlanTexts(plan, TestDialog::kValues, 99.0);
    EXPECT_EQ(dialog.Text(IDC_PLAN_SUMMARY), Utf16Text(texts.summary));
    EXPECT_EQ(dialog.Text(IDC_PLAN_SPREAD), Utf16Text(texts.spread));
    EXPECT_EQ(dialog.Text(IDC_PLAN_FIRST_ITEM), Utf16Text(texts.firstItem));
    EXPECT_EQ(dialog.Text(IDC_PLAN_KEEP), Utf16Text(texts.keep));
    EXPECT_NE(dialog.Text(IDC_PLAN_SUMMARY).find(u"예상 비용"), std::u16string::npos);
    // Names the item to begin with, or the items that begin equally well.
    EXPECT_NE(dialog.Text(IDC_PLAN_FIRST_ITEM).find(u"부터"), std::u16string::npos);
    const std::vector<ItemOdds> odds = FindItemOdds(kOther, TestDialog::kValues, current, RoundRates());
    // Guards the indexing below; three items can be rolled separately for a job other than Zero.
    ASSERT_EQ(odds.size(), 3u);
    EXPECT_EQ(dialog.Text(IDC_PLAN_ODDS_1), Utf16Text(FormatItemOddsText(odds[0])));
    EXPECT_EQ(dialog.Text(IDC_PLAN_ODDS_3), Utf16Text(FormatItemOddsText(odds[2])));
    // rfind from position 0 tests for a prefix, so the row must begin with the weapon's name.
    EXPECT_EQ(dialog.Text(IDC_PLAN_ODDS_1).rfind(u"무기 : 나아질 확률 ", 0), 0u);
}

TEST(RerollPlanDialog, TheAnswerFollowsTheTargetAndTheCost)
{
    PlanFieldTexts kept;
    TestDialog dialog(kOther, Layout("222/222/222"), kept);
    TypeRoundRates(dialog);
    const std::u16string at99 = dialog.Text(IDC_PLAN_SUMMARY);
    dialog.Type(IDC_PLAN_TARGET, "90");
    const std::u16string at90 = dialog.Text(IDC_PLAN_SUMMARY);
    EXPECT_NE(at90, at99);
    // The summary has to name the new target itself, not just change its figures.
    EXPECT_NE(at90.find(u"대미지의 90% 이상"), std::u16string::npos);
    dialog.Type(IDC_PLAN_COST_WEAPON, "1000");
    // Raising two of the three costs changes the balance between the items as well as the total.
    dialog.Type(IDC_PLAN_COST_SECONDARY, "1000");
    EXPECT_NE(dialog.Text(IDC_PLAN_SUMMARY), at90);
}

// One bad entry: the field, its text and the full sentence expected in the summary.
struct RefusedCase {
    std::string name;
    int fieldId;
    std::string text;
    std::string said;
};

void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

class RefusedInputTest : public testing::TestWithParam<RefusedCase> {};

// Said in the result area in words; no figures, no message box.
TEST_P(RefusedInputTest, IsSaidInWords)
{
    PlanFieldTexts kept;
    TestDialog dialog(kOther, Layout("222/222/222"), kept);
    // Fills the results first, so the blank fields checked below prove that old figures are
    // cleared and not merely that none were written.
    TypeRoundRates(dialog);
    dialog.Type(GetParam().fieldId, GetParam().text);
    EXPECT_EQ(dialog.Text(IDC_PLAN_SUMMARY), Utf16Text(GetParam().said));
    for (const int id : kResultIds) {
        if (id != IDC_PLAN_SUMMARY) {
            EXPECT_EQ(dialog.Text(id), u"") << id;
        }
    }
    EXPECT_EQ(dialog.window.messages, 0);
}

// "inf" parses as a number, so it is refused for not being finite and not for being no number. The
// 95 is valid alone; it fails because the chances of one line are added up and the other trailing
// fields already hold theirs. An empty cost is refused, although an empty chance is not.
INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedInputTest,
    testing::Values(
        RefusedCase{"ChanceNotANumber", IDC_PLAN_SECONDARY_TRAILING_ATTACK, "abc",
                    "보조 무기 후미 공퍼 칸에는 숫자를 입력하십시오."},
        RefusedCase{"ChanceNegative", IDC_PLAN_WEAPON_FIRST_BOSS, "-1", "무기 선두 줄의 확률은 0 이상 100 이하여야 합니다."},
        RefusedCase{"ChanceNotFinite", IDC_PLAN_EMBLEM_TRAILING_ATTACK, "inf",
                    "엠블렘 후미 줄의 확률은 유한한 숫자여야 합니다."},
        RefusedCase{"LineAbove100", IDC_PLAN_WEAPON_TRAILING_ATTACK, "95",
                    "무기 후미 줄의 확률을 모두 더하면 100을 넘습니다."},
        RefusedCase{"CostEmpty", IDC_PLAN_COST_EMBLEM, "", "엠블렘 1회 비용 칸에는 숫자를 입력하십시오."},
        RefusedCase{"CostZero", IDC_PLAN_COST_WEAPON, "0", "재설정 비용은 0보다 큰 유한한 숫자여야 합니다."},
        RefusedCase{"TargetBelow50", IDC_PLAN_TARGET, "40", "목표는 50에서 100 사이의 숫자여야 합니다."},
        RefusedCase{"TargetNotANumber", IDC_PLAN_TARGET, "높게", "목표 칸에는 숫자를 입력하십시오."}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// Every chance field feeds its own chance, and a blank one counts as 0 %.
TEST(RerollPlanFields, EachFieldHoldsItsChance)
{
    for (const PlanField& field : PlanFields()) {
        if (field.id > IDC_PLAN_EMBLEM_TRAILING_IGNORE_DEFENSE || field.id == IDC_PLAN_COST_WEAPON ||
            field.id == IDC_PLAN_COST_SECONDARY)
            continue;
        // Reads through a function instead of a window: the field under test gives 7, the target
        // and costs give 1, and the other chance fields are blank.
        const PlanReading reading = ReadPlanFields(
            [&](int id) { return id == field.id ? std::u16string(u"7") : id == IDC_PLAN_TARGET || id >= IDC_PLAN_COST_WEAPON ? std::u16string(u"1") : std::u16string(); },
            JobKind::OtherJob);
        ASSERT_FALSE(reading.bNoChance) << field.name;
        // Relies on the chance ids being consecutive, by item, then first or trailing line, then
        // boss, attack and ignore-defense. The secondary's trailing attack is thus 6 x 1 + 3 x 1 +
        // 1 = 10.
        const int offset = field.id - IDC_PLAN_WEAPON_FIRST_BOSS;
        int sevens = 0;
        for (int item = 0; item < kItemCount; ++item) {
            for (int line = 0; line < 2; ++line) {
                const ItemChances& chances = reading.odds.items[static_cast<std::size_t>(item)];
                const LineChances& typed = line == 0 ? chances.first : chances.trailing;
                const double values[] = {typed.dBoss, typed.dAttack, typed.dIgnoreDefense};
                for (int kind = 0; kind < 3; ++kind) {
                    const bool here = offset == 6 * item + 3 * line + kind;
                    EXPECT_EQ(values[kind], here ? 7.0 : 0.0) << field.name << " " << item << line << kind;
                    // Counts the places where the 7 was expected. The check after the loops then
                    // fails if a field's offset matches none of the 18 chances, a case in which
                    // the comparisons above would merely expect zeros.
                    sevens += here;
                }
            }
        }
        EXPECT_EQ(sevens, 1) << field.name;
    }
}

// Each field is named by its row and column: the label a screen reader
// speaks for it is the field's own name.
TEST(RerollPlanFields, NamedByRowAndColumn)
{
    const DialogTemplate& plan = *FindDialogTemplate(IDD_REROLL_PLAN_DIALOG);
    for (const PlanField& field : PlanFields()) {
        const ControlTemplate* control = nullptr;
        for (const ControlTemplate& c : plan.controls) {
            if (c.id == field.id)
                control = &c;
        }
        // Stops here when the template has no control with this id, because the next line
        // dereferences the pointer.
        ASSERT_NE(control, nullptr) << field.name;
        const ControlTemplate* label = LabelOf(plan, *control);
        ASSERT_NE(label, nullptr) << field.name;
        // The target is the exception: its label is the start of a sentence that the field
        // completes.
        EXPECT_EQ(label->text, field.id == IDC_PLAN_TARGET ? "목표 : 최적 배치 대미지의" : field.name);
    }
}

TEST(RerollPlanDialog, TargetMetAndUnreachableAreTheirOwnSentences)
{
    PlanFieldTexts kept;
    // The best layout meets any target.
    TestDialog best(kOther, FindBestLayout(kOther, TestDialog::kValues).aBestLayout, kept);
    TypeRoundRates(best);
    EXPECT_NE(best.Text(IDC_PLAN_SUMMARY).find(u"이미 목표"), std::u16string::npos);
    // A met target leaves nothing to begin with, so no item may be named.
    EXPECT_EQ(best.Text(IDC_PLAN_FIRST_ITEM), u"");

    // A second set of kept texts, so that what was typed into the first window does not carry
    // over.
    PlanFieldTexts none;
    TestDialog low(kOther, Layout("222/222/222"), none);
    TypeRoundRates(low);
    // The best needs ignore-defense lines on the weapon, which never rolls one.
    low.Type(IDC_PLAN_WEAPON_FIRST_IGNORE_DEFENSE, "0");
    // Blank where the line above types 0: both count as no chance, so the weapon cannot roll the
    // line either way.
    low.Type(IDC_PLAN_WEAPON_TRAILING_IGNORE_DEFENSE, "");
    // At 100 nothing short of the best damage counts; a lower target could be met without the
    // missing line.
    low.Type(IDC_PLAN_TARGET, "100");
    EXPECT_NE(low.Text(IDC_PLAN_SUMMARY).find(u"이를 수 없습니다"), std::u16string::npos);
    // An unreachable target has no cost to spread, so the text may hold words but no figures.
    EXPECT_FALSE(HasDigit(low.Text(IDC_PLAN_SPREAD)));
}

TEST(RerollPlanDialog, IllegalLinesSayTheRule)
{
    PlanFieldTexts kept;
    TestDialog dialog(kOther, Layout("111/222/222"), kept);
    TypeRoundRates(dialog);
    // Chances are typed before this, so the rule is shown in place of both the prompt and a plan.
    EXPECT_EQ(dialog.Text(IDC_PLAN_SUMMARY), u"무기의 세 줄을 모두 보공으로 둘 수 없습니다");
    EXPECT_EQ(dialog.Text(IDC_PLAN_ODDS_1), u"");
}

TEST(RerollPlanDialog, ZeroRerollsThePairWithTheWeaponsChances)
{
    PlanFieldTexts kept;
    TestDialog dialog(kZero, Layout("222/222/222"), kept);
    // The secondary's fields are switched off because the pair is rolled as one, with the weapon's
    // chances and cost.
    EXPECT_FALSE(dialog.window.enabled.at(IDC_PLAN_SECONDARY_FIRST_BOSS));
    EXPECT_FALSE(dialog.window.enabled.at(IDC_PLAN_COST_SECONDARY));
    EXPECT_TRUE(dialog.window.enabled.at(IDC_PLAN_WEAPON_FIRST_BOSS));
    EXPECT_NE(dialog.Text(IDC_PLAN_ZERO_NOTE), u"");
    TypeRoundRates(dialog);
    // The secondary's fields are not read: nonsense there changes nothing.
    const std::u16string summary = dialog.Text(IDC_PLAN_SUMMARY);
    dialog.Type(IDC_PLAN_SECONDARY_FIRST_BOSS, "abc");
    EXPECT_EQ(dialog.Text(IDC_PLAN_SUMMARY), summary);
    // The pair takes one odds row under a joint name, which leaves the third row empty.
    EXPECT_EQ(dialog.Text(IDC_PLAN_ODDS_1).rfind(u"무기+보조 무기 : ", 0), 0u);
    EXPECT_EQ(dialog.Text(IDC_PLAN_ODDS_3), u"");

    PlanSettings settings;
    // The pair is paid for with the weapon's cost, so the 3 typed below goes first; the two 1.0
    // entries match fields left at their initial texts.
    settings.aCosts = {3.0, 1.0, 1.0};
    dialog.Type(IDC_PLAN_COST_WEAPON, "3");
    const RerollPlan plan = PlanRerolls(kZero, TestDialog::kValues, Layout("222/222/222"), RoundRates(), settings);
    EXPECT_EQ(dialog.Text(IDC_PLAN_SUMMARY), Utf16Text(ComposePlanTexts(plan, TestDialog::kValues, 99.0).summary));
}

TEST(RerollPlanDialog, TheNextWindowStartsWithTheKeptTexts)
{
    PlanFieldTexts kept;
    std::u16string summary;
    {
        // The inner block closes the first window before the second opens, as when a player opens
        // the plan again.
        TestDialog first(kOther, Layout("222/222/222"), kept);
        TypeRoundRates(first);
        first.Type(IDC_PLAN_TARGET, "95");
        summary = first.Text(IDC_PLAN_SUMMARY);
    }
    TestDialog second(kOther, Layout("222/222/222"), kept);
    EXPECT_EQ(second.Text(IDC_PLAN_TARGET), u"95");
    EXPECT_EQ(second.Text(IDC_PLAN_WEAPON_FIRST_BOSS), u"10");
    // Nothing is typed into the second window, so it must have calculated from the kept texts
    // while opening.
    EXPECT_EQ(second.Text(IDC_PLAN_SUMMARY), summary);
}

// ---------------------------------------------------------------------------
// The texts themselves.

TEST(RerollPlanTexts, ItemThatCannotImprove)
{
    // Apart from the item, the odds stay at their defaults, which stand for an item with no better
    // result to roll.
    ItemOdds odds;
    odds.item = RerollItem::Emblem;
    EXPECT_EQ(FormatItemOddsText(odds), "엠블렘 : 나아질 수 없음");
}

TEST(RerollPlanTexts, ItemOddsFigures)
{
    ItemOdds odds;
    odds.item = RerollItem::Secondary;
    // The figures belong together: a chance of 1/8 means 8 rolls on average, and 1 - 0.875^n first
    // reaches 50% at n = 6 and 90% at n = 18.
    odds.dBetter = 0.125;
    odds.expectedRerolls = 8.0;
    odds.rerollsFor50 = 6;
    odds.rerollsFor90 = 18;
    // As a percentage this is 0.0004, which the three decimals used for 12.500% would show as
    // 0.000; a tiny chance must not look like none.
    odds.dBest = 0.000004;
    odds.expectedRerollsBest = 250000.0;
    odds.rerollsBestFor50 = 173287;
    odds.rerollsBestFor90 = 575645;
    EXPECT_EQ(FormatItemOddsText(odds),
              "보조 무기 : 나아질 확률 12.500% (평균 8.00회, 50%까지 6회, 90%까지 18회), 가장 좋은 옵션 0.0004% "
              "(평균 250000.00회, 50%까지 173287회, 90%까지 575645회)");
    // A chance too small for any count to reach the level in doubles.
    odds.rerollsBestFor90.reset();
    // A count that is not there is written as "-", not as 0, which would read as no rolls needed.
    EXPECT_NE(FormatItemOddsText(odds).find("90%까지 -)"), std::string::npos);
}

TEST(RerollPlanTexts, OrderThatDoesNotMatter)
{
    // Built by hand so that a tie can be set exactly, without looking for inputs that produce one.
    RerollPlan plan;
    plan.bFirstItemTied = true;
    plan.firstItem = RerollItem::Weapon;
    plan.keep = {{PotentialLineKind::BossDamage, PotentialLineKind::OtherLine, PotentialLineKind::AttackPercent}};
    // Each entry holds an item, its expected cost and whether starting with it is among the best
    // choices.
    plan.startWith = {{RerollItem::Weapon, 5.0, true}, {RerollItem::Secondary, 5.0, true}, {RerollItem::Emblem, 9.0, false}};
    PlanTexts texts = ComposePlanTexts(plan, TestDialog::kValues, 99.5);
    EXPECT_EQ(texts.firstItem, "무기, 보조 무기 중 어느 것부터 돌려도 예상 비용이 같습니다");
    // The values follow the position as well as the kind: boss damage shows 40% as a first line,
    // and attack shows 9% as a trailing one. A line of the other kind has no value to show.
    EXPECT_EQ(texts.keep, "남길 무기 결과 (남은 예상 비용이 낮은 순) : 보공 40% / 기타 / 공퍼 9%");
    EXPECT_NE(texts.summary.find("최적 배치 대미지의 99.5% 이상"), std::string::npos);
    // The emblem's cost stays at 9.0 and it is still listed, so the sentence goes by this flag and
    // does not compare the costs again.
    plan.startWith[2].bStartsBest = true;
    EXPECT_EQ(ComposePlanTexts(plan, TestDialog::kValues, 99.0).firstItem, "무기, 보조 무기, 엠블렘 중 어느 것부터 돌려도 예상 비용이 같습니다");
}

} // namespace
