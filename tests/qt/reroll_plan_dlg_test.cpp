// The re-roll plan window driven as a user drives it: opened with the mouse
// from the comparison window, chances typed key by key, results read from
// its labels, its fields' names read through the accessibility interface.

#define QTEST_QPA_MOUSE_HANDLING

#include "compare_dlg.h"
#include "comparison_grid.h"
#include "dialog_builder.h"
#include "key_presses.h"
#include "message_box_watcher.h"
#include "modal_steps.h"
#include "plan_round_rates.h"
#include "reroll_plan_dlg.h"
#include "reroll_plan_fields.h"
#include "reroll_plan_texts.h"
#include "resource_ids.h"
#include "tarvel_app.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

using namespace tarvel;

namespace {

// Opens the re-roll plan dialog, types into its fields and compares its labels with texts that the
// tests compose from PlanRerolls, ComposePlanTexts and FindItemOdds for the same inputs. What is
// checked is therefore the way from field to label, not the arithmetic behind it. Most tests go
// through Open and TypeRoundRates; the first starts from the comparison window and uses ModalSteps
// to act while the plan window is modal. Typed chances live outside the window, so init clears
// them before each test.
constexpr int kPatience = 30000;

// The dialogs and the expected plans have to be given the same inputs and values, or the texts
// differ for reasons unrelated to the window.
const CalculationInputs kInputs{};
const LineValues kValues{};


// Far enough from the best that every target is some way off.
PotentialLayout AttackEverywhere()
{
    PotentialLayout layout{};
    layout.fill(PotentialLineKind::AttackPercent);
    return layout;
}

QString Text(const QWidget& dialog, int id) { return FindControl<QLabel>(dialog, id)->text(); }

} // namespace

// Qt Test runs the private slots below as tests, with init before and cleanup after each one.
// Members are destroyed in reverse order, so the plan window goes before the application object.
class RerollPlanDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_app = std::make_unique<CTarvelApp>(); }
    // Without this, chances typed in one test would fill the fields of the next, and
    // typedChancesGiveThePlan would not find the prompt it expects at opening.
    void init() { ProgramPlanFieldTexts().clear(); }
    void cleanup() { m_plan.reset(); }

    void opensFromTheComparisonWithItsLines();
    void typedChancesGiveThePlan();
    void invalidChanceIsSaidInWords();
    void answerFollowsTargetAndCost();
    void fieldsAreNamedByRowAndColumn();

private:
    CRerollPlanDlg& Open(const PotentialLayout& current);
    QLineEdit& Field(int id) const { return *FindControl<QLineEdit>(*m_plan, id); }
    void TypeRoundRates();

    std::unique_ptr<CTarvelApp> m_app;
    std::unique_ptr<CRerollPlanDlg> m_plan;
    PotentialLayout m_current{};
};

// Shows the window with show(), so the call returns and the test can type into it directly. A
// window left from an earlier call is destroyed when the new one is assigned.
CRerollPlanDlg& RerollPlanDlgTest::Open(const PotentialLayout& current)
{
    m_current = current;
    m_plan = std::make_unique<CRerollPlanDlg>(kInputs, kValues, current, nullptr);
    m_plan->show();
    // QVERIFY expands to a plain return on failure, which a function returning a reference cannot
    // contain; the lambda gives it a void function to leave.
    [&] { QVERIFY(QTest::qWaitForWindowActive(m_plan.get())); }();
    return *m_plan;
}

void RerollPlanDlgTest::TypeRoundRates()
{
    // Expected plans are calculated from RoundRates(), so that function and this table have to
    // describe the same chances.
    for (const TypedChance& chance : kRoundRates)
        TypeInto(Field(chance.fieldId), QString::fromLatin1(chance.text));
}

// The button opens the plan for the lines the lists show at that moment;
// the plan window closes back to the comparison.
void RerollPlanDlgTest::opensFromTheComparisonWithItsLines()
{
    const PotentialLayout best = FindBestLayout(kInputs, kValues).aBestLayout;
    CCompareDlg compare(kInputs, kValues, best, nullptr, nullptr);
    compare.show();
    QVERIFY(QTest::qWaitForWindowActive(&compare));
    // The weapon's first line becomes an attack line, the list's second entry.
    auto* list = FindControl<QComboBox>(compare, GridListId(0));
    QTest::mouseClick(list, Qt::LeftButton);
    QTRY_VERIFY(list->view()->isVisible());
    // Home first, so that Down reaches the second entry whichever entry was current.
    QTest::keyClick(list->view(), Qt::Key_Home);
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QTRY_VERIFY(!list->view()->isVisible());
    const PotentialLayout shown = compare.CurrentLayout();
    // If the layout were still the best one, the test could not tell whether the plan uses the
    // lines shown or those the window was opened with.
    QVERIFY(shown != best);

    ModalSteps steps;
    QString caption, summary;
    PotentialLayout planned{};
    bool modal = false;
    // The step only records what it sees. A failing QVERIFY in here would return from the lambda
    // before the click that closes the plan window.
    steps.Then<CRerollPlanDlg>([&](CRerollPlanDlg& plan) {
        caption = plan.windowTitle();
        modal = QApplication::activeModalWidget() == &plan && plan.parentWidget() == &compare;
        summary = Text(plan, IDC_PLAN_SUMMARY);
        // The lines it plans for: typing a chance gives the plan of `shown`.
        for (const TypedChance& chance : kRoundRates)
            TypeInto(*FindControl<QLineEdit>(plan, chance.fieldId), QString::fromLatin1(chance.text));
        const RerollPlan expected = PlanRerolls(kInputs, kValues, shown, RoundRates(), PlanSettings{});
        // On a mismatch `planned` keeps its initial value and the comparison with `shown` after
        // the step fails. The 99.0 stands for the target that the window has at opening.
        if (Text(plan, IDC_PLAN_SUMMARY) == ResourceText(ComposePlanTexts(expected, kValues, 99.0).summary))
            planned = shown;
        QTest::mouseClick(FindControl<QPushButton>(plan, IDOK), Qt::LeftButton);
    });
    QTest::mouseClick(FindControl<QPushButton>(compare, IDC_OPEN_REROLL_PLAN), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(steps.AllDone(), kPatience);
    QCOMPARE(caption, QStringLiteral("재설정 계획"));
    QVERIFY(modal);
    QVERIFY(summary.contains(QStringLiteral("확률을 입력하면")));
    QVERIFY(planned == shown);
    // The comparison window is itself modal, so it becomes the active modal window again once the
    // plan has closed.
    QTRY_COMPARE(QApplication::activeModalWidget(), &compare);
    QVERIFY(compare.isVisible());

    // The next window of the run starts with the typed chances.
    Open(shown);
    // Nothing was typed into this window: the text was kept from the plan window closed above.
    QCOMPARE(Field(IDC_PLAN_WEAPON_FIRST_BOSS).text(), QStringLiteral("10"));
    QVERIFY(Text(*m_plan, IDC_PLAN_SUMMARY).contains(QStringLiteral("예상 비용")));
}

void RerollPlanDlgTest::typedChancesGiveThePlan()
{
    const PotentialLayout current = AttackEverywhere();
    Open(current);
    QVERIFY(Text(*m_plan, IDC_PLAN_SUMMARY).contains(QStringLiteral("확률을 입력하면")));
    QCOMPARE(Text(*m_plan, IDC_PLAN_FIRST_ITEM), QString());
    TypeRoundRates();
    const RerollPlan plan = PlanRerolls(kInputs, kValues, current, RoundRates(), PlanSettings{});
    const PlanTexts texts = ComposePlanTexts(plan, kValues, 99.0);
    QCOMPARE(Text(*m_plan, IDC_PLAN_SUMMARY), ResourceText(texts.summary));
    QCOMPARE(Text(*m_plan, IDC_PLAN_SPREAD), ResourceText(texts.spread));
    QCOMPARE(Text(*m_plan, IDC_PLAN_FIRST_ITEM), ResourceText(texts.firstItem));
    QCOMPARE(Text(*m_plan, IDC_PLAN_KEEP), ResourceText(texts.keep));
    const std::vector<ItemOdds> odds = FindItemOdds(kInputs, kValues, current, RoundRates());
    // The odds are indexed from 0 and the labels numbered from 1, so odds[1] belongs to label 2.
    QCOMPARE(Text(*m_plan, IDC_PLAN_ODDS_2), ResourceText(FormatItemOddsText(odds[1])));
    // "." whatever the locale: the figures read as the engine writes them.
    QVERIFY(Text(*m_plan, IDC_PLAN_SUMMARY).contains(QLatin1Char('.')));
}

void RerollPlanDlgTest::invalidChanceIsSaidInWords()
{
    Open(FindBestLayout(kInputs, kValues).aBestLayout);
    MessageBoxWatcher watcher;
    TypeRoundRates();
    TypeInto(Field(IDC_PLAN_EMBLEM_FIRST_ATTACK), QStringLiteral("abc"));
    QCOMPARE(Text(*m_plan, IDC_PLAN_SUMMARY), QStringLiteral("엠블렘 선두 공퍼 칸에는 숫자를 입력하십시오."));
    // The other labels must be emptied too, or parts of the earlier plan would stand beside the
    // complaint.
    for (const int id : {IDC_PLAN_SPREAD, IDC_PLAN_FIRST_ITEM, IDC_PLAN_KEEP, IDC_PLAN_ODDS_1, IDC_PLAN_ODDS_3})
        QCOMPARE(Text(*m_plan, id), QString());
    TypeInto(Field(IDC_PLAN_EMBLEM_FIRST_ATTACK), QStringLiteral("99"));
    QCOMPARE(Text(*m_plan, IDC_PLAN_SUMMARY), QStringLiteral("엠블렘 선두 줄의 확률을 모두 더하면 100을 넘습니다."));
    // Gives a message box that was only queued time to appear before the test states that there
    // was none.
    QTest::qWait(50);
    QVERIFY(watcher.Seen().isEmpty());
    QCOMPARE(QApplication::activeWindow(), m_plan.get());
}

void RerollPlanDlgTest::answerFollowsTargetAndCost()
{
    const PotentialLayout current = AttackEverywhere();
    Open(current);
    TypeRoundRates();
    const QString at99 = Text(*m_plan, IDC_PLAN_SUMMARY);
    // No button is pressed after typing: the summary has to follow the field by itself.
    TypeInto(Field(IDC_PLAN_TARGET), QStringLiteral("90"));
    const QString at90 = Text(*m_plan, IDC_PLAN_SUMMARY);
    QVERIFY(at90 != at99);
    QVERIFY(at90.contains(QStringLiteral("최적 배치 대미지의 90% 이상")));
    TypeInto(Field(IDC_PLAN_COST_EMBLEM), QStringLiteral("250"));
    PlanSettings settings;
    settings.dTargetPercent = 90.0;
    // The third cost is the emblem's. The first two must equal what their untouched cost fields
    // hold.
    settings.aCosts = {1.0, 1.0, 250.0};
    const RerollPlan plan = PlanRerolls(kInputs, kValues, current, RoundRates(), settings);
    QCOMPARE(Text(*m_plan, IDC_PLAN_SUMMARY), ResourceText(ComposePlanTexts(plan, kValues, 90.0).summary));
}

// Qt speaks a field's buddy label as its name.
void RerollPlanDlgTest::fieldsAreNamedByRowAndColumn()
{
    Open(FindBestLayout(kInputs, kValues).aBestLayout);
    for (const PlanField& field : PlanFields()) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(&Field(field.id));
        QVERIFY(control);
        // The target field is labelled with the start of a sentence instead of its own field name.
        const QString expected =
            field.id == IDC_PLAN_TARGET ? QStringLiteral("목표 : 최적 배치 대미지의") : ResourceText(field.name);
        QCOMPARE(control->text(QAccessible::Name), expected);
    }
}

int main(int argc, char* argv[])
{
    // Set before QApplication is constructed, which reads it to choose the platform plugin. A
    // value already in the environment wins, so the tests can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RerollPlanDlgTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "reroll_plan_dlg_test.moc"
