// The comparison window driven as a user drives it: opened from the main
// window's menu, lines picked with the mouse and the keys, results read from
// its labels, its names read through the accessibility interface.

// Mouse clicks enter through the window system, so that right clicks open
// context menus as they do for a user.
#define QTEST_QPA_MOUSE_HANDLING

#include "compare_dlg.h"
#include "comparison_grid.h"
#include "comparison_texts.h"
#include "dialog_builder.h"
#include "game_stats_dlg.h"
#include "layout_notation.h"
#include "longest_comparison_texts.h"
#include "message_box_watcher.h"
#include "modal_steps.h"
#include "resource_ids.h"
#include "tarvel_app.h"
#include "tarvel_dlg.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <vector>

using namespace tarvel;

namespace {

// The text is compared with the action's text as it stands, so the ampersand that marks the
// mnemonic and the three dots belong to the expected value.
const QString kCompareEntry = QStringLiteral("잠재능력 비교(&P)...");
// What the window says when the chosen lines are the best layout themselves. Tests use it both
// ways: equal right after opening, different once the picks have led away from the best.
const QString kSameAsBest = QStringLiteral("최적 배치가 지금보다 대미지가 0.000% 높습니다");

// Bound on waits for what the event loop will deliver, milliseconds.
constexpr int kPatience = 30000;

// Presses a key as the platform delivers it to the window that holds
// `widget`: to its focus widget, or to the open pop-up.
void PressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = {})
{
    // The native window exists only once the widget has been shown, so the caller shows it first.
    // A failed QVERIFY returns from this helper alone; the failure is recorded, but the calling
    // test goes on.
    QWindow* window = widget.window()->windowHandle();
    QVERIFY(window);
    // Going in through the window system gives Qt its usual routing: Tab moves the focus, Escape
    // and Enter reach the dialog. The event carries no text, so it suits such keys and not the
    // typing of characters.
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers);
}

// Opens the list with the mouse, walks to the entry with the arrow keys and
// takes it with Enter.
void Pick(QComboBox& combo, int index)
{
    // A failed check in here leaves only this helper, as in PressKey(), so a caller may go on with
    // the old entry still selected.
    QTest::mouseClick(&combo, Qt::LeftButton);
    QAbstractItemView* view = combo.view();
    QTRY_VERIFY(view->isVisible());
    // The walk starts at the current entry, which the open list has highlighted. From entry 2 to
    // entry 0 this is -2, so two presses of Up; at 0 no arrow is sent and Enter takes the current
    // entry again.
    const int steps = index - combo.currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(view, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    // Catches a walk that ended on another entry, for example because the list skipped one or ran
    // into its end.
    QCOMPARE(combo.currentIndex(), index);
}

QString Text(const QWidget& dialog, int id) { return FindControl<QLabel>(dialog, id)->text(); }

// Every result label against what the shared logic says for a layout.
void ExpectTextsFor(const QWidget& dialog, const CalculationInputs& inputs, const LineValues& values,
                    const PotentialLayout& current, const PotentialLayout& best)
{
    // The expected texts come from ComposeComparisonTexts(), so this proves that each label shows
    // what that function returns for these arguments. The wording and the numbers themselves are
    // pinned by the literal strings in the tests.
    for (const LabelText& label : ComposeComparisonTexts(inputs, values, current, best))
        QCOMPARE(Text(dialog, label.controlId), ResourceText(label.text));
}

// Fields not set here keep the defaults of CalculationInputs. A test that compares with the main
// window must put back what that window holds, as the opening test does with 150 and 0.
CalculationInputs Inputs(JobKind job)
{
    CalculationInputs inputs;
    inputs.nBossDamage = 120;
    inputs.nAttackPercent = 40;
    inputs.nJob = job;
    return inputs;
}

enum class CloseWay { ClickOk, Enter, Escape, ShiftEscape, CloseRequest };
enum class MenuTarget { Background, ResultLabel };

} // namespace

// Qt Test calls the private slots in the order of their declaration. A slot ending in _data fills
// the table for its namesake, which then runs once per row with cleanup() after each. Tests either
// call Open() for a window without a main window, or build a CTarvelDlg of their own and reach the
// comparison through it.
class CompareDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_app = std::make_unique<CTarvelApp>(); }
    // Runs even when a failed check has left the test early, so no window stays open to take the
    // activation or the focus from the next row. In tests that did not call Open() the pointer is
    // null and this does nothing.
    void cleanup() { m_compare.reset(); }

    void opensFromTheMenuAtTheBestLayout_data();
    void opensFromTheMenuAtTheBestLayout();
    void failedCalculationKeepsItClosed();
    void reopenStartsFromTheChosenLines();

    void picksRewriteTheResults_data();
    void picksRewriteTheResults();
    void answerNamesTheItemToRerollFirst();
    void illegalLayoutShowsTheRuleWithoutNumbers();
    void zeroSecondaryFollowsTheWeapon();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void listsAreNamedByRowAndColumn_data();
    void listsAreNamedByRowAndColumn();
    void waysOut_data();
    void waysOut();
    void gameStatsFillTheMainWindow_data();
    void gameStatsFillTheMainWindow();
    void gameStatsOutOfRangeChangeNothing();

    void resultLabelsHoldTheirLongestTexts();

private:
    // The window on its own, at the best layout for the inputs.
    CCompareDlg& Open(const CalculationInputs& inputs, const LineValues& values = {});
    // Looks in the window made by Open(), so it can be used only between that call and cleanup().
    QComboBox& List(int id) const { return *FindControl<QComboBox>(*m_compare, id); }

    std::unique_ptr<CTarvelApp> m_app;
    std::unique_ptr<CCompareDlg> m_compare;
    // What the last Open() was given and the best layout it worked out. Only Open() writes these
    // three, and cleanup() leaves them, so a test that skips Open() must not read them.
    CalculationInputs m_inputs;
    LineValues m_values;
    PotentialLayout m_best{};
};

QStringList Texts(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// Replaces a field's text as a user does: click, select all, type.
void TypeInto(QLineEdit& field, const QString& text)
{
    // The click brings the focus, Ctrl+A selects the old text and the first typed key replaces it.
    // An empty text would send no key and so leave the old one in place.
    QTest::mouseClick(&field, Qt::LeftButton);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&field, text);
}

// The main window with the defaults, shown; the comparison opens from its
// menu at the best layout 131/131/332.
void OpenCompareFromTheMenu(CTarvelDlg& main, ModalSteps& steps)
{
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // This only queues the click: nothing opens until the caller right-clicks the background,
    // which leaves time to add the steps for the windows that follow. Action 1 is the second
    // entry, the comparison; opensFromTheMenuAtTheBestLayout() checks that order.
    steps.Then<QMenu>([](QMenu& menu) {
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions().at(1)).center());
    });
}

void RightClickBackground(CTarvelDlg& main) { QTest::mouseClick(&main, Qt::RightButton, {}, QPoint(2, 2)); }

CCompareDlg& CompareDlgTest::Open(const CalculationInputs& inputs, const LineValues& values)
{
    m_inputs = inputs;
    m_values = values;
    // Worked out here rather than read from the window, so that tests can hold the window's own
    // layout against it.
    m_best = FindBestLayout(inputs, values).aBestLayout;
    m_compare = std::make_unique<CCompareDlg>(inputs, values, m_best, nullptr, nullptr);
    // Shown without a modal loop of its own, so the test function keeps control and can drive the
    // window directly.
    m_compare->show();
    // QVERIFY returns without a value on failure, which a function returning a reference cannot
    // do. The lambda takes that return; the failure is still recorded and the caller still gets
    // its window.
    [&] { QVERIFY(QTest::qWaitForWindowActive(m_compare.get())); }();
    return *m_compare;
}

// --- opening -----------------------------------------------------------------

void CompareDlgTest::opensFromTheMenuAtTheBestLayout_data()
{
    QTest::addColumn<MenuTarget>("target");
    QTest::addColumn<bool>("zero");
    QTest::newRow("context menu of the background") << MenuTarget::Background << false;
    QTest::newRow("context menu of result label 1012") << MenuTarget::ResultLabel << false;
    QTest::newRow("Zero, context menu of the background") << MenuTarget::Background << true;
}

void CompareDlgTest::opensFromTheMenuAtTheBestLayout()
{
    QFETCH(MenuTarget, target);
    QFETCH(bool, zero);

    CTarvelDlg main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Typed but not calculated: opening calculates first.
    auto* boss = FindControl<QLineEdit>(main, IDC_BOSS_DAMAGE_EDIT);
    QTest::mouseClick(boss, Qt::LeftButton);
    QTest::keyClick(boss, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(boss, QStringLiteral("150"));
    if (zero)
        QTest::mouseClick(FindControl(main, IDC_JOB_ZERO), Qt::LeftButton, {}, QPoint(6, 5));

    // The steps are queued before the right click because the menu and the dialog may run their
    // own event loops inside it. ModalSteps polls with timers, which fire in those loops too.
    ModalSteps steps;
    QStringList entries;
    steps.Then<QMenu>([&entries](QMenu& menu) {
        const auto actions = menu.actions();
        for (QAction* action : actions)
            entries << action->text();
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(actions.at(1)).center());
    });
    // The step only copies values out, and the checks follow at the end of the test. By then the
    // window is gone, and a failed QCOMPARE inside the lambda would leave only the lambda.
    QString caption;
    PotentialLayout shown{};
    QList<bool> secondary;
    bool modal = false;
    bool focusOnFirstList = false;
    QPoint offset;
    steps.Then<CCompareDlg>([&](CCompareDlg& compare) {
        caption = compare.windowTitle();
        shown = compare.CurrentLayout();
        // A layout counts three lines per item, so 3 to 5 are the three lines of the secondary
        // weapon.
        for (int index = 3; index < 6; ++index)
            secondary << FindControl<QComboBox>(compare, GridListId(index))->isEnabled();
        modal = QApplication::activeModalWidget() == &compare && compare.parentWidget() == &main;
        focusOnFirstList = QApplication::focusWidget() == FindControl(compare, IDC_CURRENT_WEAPON_LINE_1);
        offset = compare.geometry().center() - main.geometry().center();
        QTest::mouseClick(FindControl<QPushButton>(compare, IDOK), Qt::LeftButton);
    });
    QWidget* at = target == MenuTarget::Background ? static_cast<QWidget*>(&main) : FindControl(main, IDC_RESULT_GAIN);
    QTest::mouseClick(at, Qt::RightButton, {}, target == MenuTarget::Background ? QPoint(2, 2) : at->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(steps.AllDone(), kPatience);

    // The order matters beyond this test, since others click the entry at position 1 without
    // reading its text.
    QCOMPARE(entries, (QStringList{QStringLiteral("타르벨 정보(&A)..."), kCompareEntry,
                                   QStringLiteral("방어율별 최적 배치(&D)...")}));
    QCOMPARE(caption, QStringLiteral("잠재능력 비교"));
    QVERIFY(modal);
    QVERIFY(focusOnFirstList);
    // Centres are whole pixels, so windows of odd and even size can be one pixel apart and still
    // be centred.
    QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1, "not centred over the main window");
    CalculationInputs inputs = Inputs(zero ? JobKind::Zero : JobKind::OtherJob);
    // Inputs() gives 120 and 40. The main window was given 150 by typing and still has its default
    // attack of 0, so both are set to match it.
    inputs.nBossDamage = 150;
    inputs.nAttackPercent = 0;
    QCOMPARE(FormatLayout(shown), FormatLayout(FindBestLayout(inputs, LineValues{}).aBestLayout));
    QCOMPARE(secondary, QList<bool>(3, !zero));
    // The calculation ran: the main window shows the result too.
    QVERIFY(FindControl<QLabel>(main, IDC_RESULT_GAIN)->text() != QStringLiteral("대미지 상승률 : 0.000%"));
    // The comparison was a child of the main window, so an empty list means it was destroyed on
    // closing and not merely hidden.
    QVERIFY(main.findChildren<CCompareDlg*>().isEmpty());
}

// A field the calculation refuses: its message, the focus back in the field,
// and no comparison window.
void CompareDlgTest::failedCalculationKeepsItClosed()
{
    CTarvelDlg main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto* attack = FindControl<QLineEdit>(main, IDC_ATTACK_EDIT);
    QTest::mouseClick(attack, Qt::LeftButton);
    QTest::keyClick(attack, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(attack, QStringLiteral("abc"));

    ModalSteps steps;
    steps.Then<QMenu>([](QMenu& menu) {
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions().at(1)).center());
    });
    bool opened = false;
    QObject guard;
    // Any comparison window that ever shows is noted.
    QTimer poll;
    // The timer also fires inside the loops of the menu and the message box, so a window that
    // opened only briefly could still be noticed. The search covers children of the main window,
    // which is where the comparison is created.
    QObject::connect(&poll, &QTimer::timeout, &guard, [&] {
        if (!main.findChildren<CCompareDlg*>().isEmpty())
            opened = true;
    });
    poll.start(5);
    // Set up before the click, because a message box may hold the click until someone presses its
    // button.
    MessageBoxWatcher watcher;
    QTest::mouseClick(&main, Qt::RightButton, {}, QPoint(2, 2));
    QTRY_VERIFY_WITH_TIMEOUT(steps.AllDone() && watcher.Seen().size() == 1, kPatience);
    // Leaves room for a window that would open late, after the message box: at one poll every 5 ms
    // this is up to about twenty more looks.
    QTest::qWait(100);

    QCOMPARE(watcher.Seen().first().text, QStringLiteral("정수를 입력하십시오."));
    QVERIFY(!opened);
    // QApplication::focusWidget() gives nothing while no window is active, so the main window must
    // be active again before the focus can be checked.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(QApplication::focusWidget(), attack);
    // The refused text is selected as a whole, so the next key typed replaces it.
    QCOMPARE(attack->selectedText(), attack->text());
}

// A reopened window starts from the lines last chosen in this run, 기타
// included; an illegal pick after them leaves them as they were.
void CompareDlgTest::reopenStartsFromTheChosenLines()
{
    CTarvelDlg main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto* button = FindControl<QPushButton>(main, IDC_COMPARE);

    ModalSteps steps;
    PotentialLayout chosen{};
    steps.Then<CCompareDlg>([&](CCompareDlg& compare) {
        Pick(*FindControl<QComboBox>(compare, IDC_CURRENT_EMBLEM_LINE_3), 2); // 기타
        chosen = compare.CurrentLayout();
        QTest::mouseClick(FindControl<QPushButton>(compare, IDOK), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(steps.AllDone(), kPatience);
    // Index 8 is the emblem's third line: item 2 times three lines, plus position 2. Its list has
    // 기타 at entry 2, the one picked above.
    QCOMPARE(chosen[8], PotentialLineKind::OtherLine);

    PotentialLayout reopened{};
    QString shownEntry;
    // The first object is still alive and polling, but its queue is empty, so it leaves the second
    // window to this one.
    ModalSteps again;
    again.Then<CCompareDlg>([&](CCompareDlg& compare) {
        reopened = compare.CurrentLayout();
        shownEntry = FindControl<QComboBox>(compare, IDC_CURRENT_EMBLEM_LINE_3)->currentText();
        // Three boss lines on the weapon break a rule: not kept.
        for (const int id : {IDC_CURRENT_WEAPON_LINE_1, IDC_CURRENT_WEAPON_LINE_2, IDC_CURRENT_WEAPON_LINE_3})
            Pick(*FindControl<QComboBox>(compare, id), 0);
        QTest::mouseClick(FindControl<QPushButton>(compare, IDOK), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(again.AllDone(), kPatience);
    QCOMPARE(FormatLayout(reopened), FormatLayout(chosen));
    QCOMPARE(shownEntry, QStringLiteral("기타"));
    // Skipping four characters drops the weapon and its slash: of 131/131/330 this leaves 131/330.
    // The secondary weapon and the emblem must be as chosen.
    QCOMPARE(FormatLayout(*main.CurrentLines()).substr(4), FormatLayout(chosen).substr(4));
    // The weapon is held only to not being 111, since on the way to three boss lines a pick may
    // still be legal and so be kept. From 131 the second list already makes 111, and 131 stays.
    QCOMPARE(FormatLayout(*main.CurrentLines()).substr(0, 3) == "111", false);
}

// --- the lists and the results -----------------------------------------------

void CompareDlgTest::picksRewriteTheResults_data()
{
    QTest::addColumn<bool>("zero");
    QTest::addColumn<QString>("layout"); // picked list by list, Zero's secondary left to follow
    // One digit per line, three per item: 1 is boss damage, 2 attack, 3 ignore-defense and 0 is
    // 기타.
    QTest::newRow("attack everywhere") << false << QStringLiteral("222/222/222");
    QTest::newRow("mixed lines") << false << QStringLiteral("131/121/332");
    // Weapon and secondary are alike because Zero's secondary copies the weapon; a row with
    // different ones could not be reached by picking.
    QTest::newRow("Zero, mixed lines") << true << QStringLiteral("312/312/223");
    QTest::newRow("기타 lines") << false << QStringLiteral("230/131/003");
}

void CompareDlgTest::picksRewriteTheResults()
{
    QFETCH(bool, zero);
    QFETCH(QString, layout);
    const JobKind job = zero ? JobKind::Zero : JobKind::OtherJob;
    CCompareDlg& compare = Open(Inputs(job), LineValues{35, 20, 35});
    // Before any pick the chosen lines are the best ones, so the same layout stands for both.
    ExpectTextsFor(compare, m_inputs, m_values, m_best, m_best);
    QCOMPARE(Text(compare, IDC_BEST_OVER_CURRENT), kSameAsBest);
    QCOMPARE(Text(compare, IDC_REROLL_RANK_1), QStringLiteral("62가지 중 1번째"));

    const PotentialLayout target = *ParseLayout(layout.toStdString());
    PotentialLayout picked = m_best;
    for (int index = 0; index < kLayoutSize; ++index) {
        // Lists that follow the weapon are disabled and cannot be picked. Lines that already match
        // are left out too, so each pick in this loop is a real change.
        if (FollowsWeapon(index, job) || picked[index] == target[index])
            continue;
        const auto item = static_cast<ItemKind>(index / kLinesPerItem);
        // Entry and kind are different numbers: 기타 is kind 0, but entry 3 in a weapon list and
        // entry 2 in an emblem list.
        Pick(List(GridListId(index)), *EntryOfKind(item, target[index]));
        // The test's own copy of the layout, kept in step with the window. The loop passes over
        // the lists that follow the weapon, so for Zero their lines can change in it only through
        // this call.
        picked = WithEntryChosen(picked, job, index, *EntryOfKind(item, target[index]));
        // Rewritten at every pick, with no button.
        ExpectTextsFor(compare, m_inputs, m_values, picked, m_best);
    }
    QCOMPARE(FormatLayout(compare.CurrentLayout()), layout.toStdString());
    QVERIFY(Text(compare, IDC_BEST_OVER_CURRENT) != kSameAsBest);
    // The list shows the magnitudes the main window chose.
    QCOMPARE(List(IDC_CURRENT_WEAPON_LINE_1).itemText(0), QStringLiteral("보공 35%"));
    QCOMPARE(List(IDC_CURRENT_WEAPON_LINE_2).itemText(0), QStringLiteral("보공 20%"));
    // The emblem offers one entry fewer than the weapon, which puts its 기타 at 2 instead of 3.
    QCOMPARE(List(IDC_CURRENT_EMBLEM_LINE_1).count(), 3);
    QCOMPARE(List(IDC_CURRENT_WEAPON_LINE_1).itemText(3), QStringLiteral("기타"));
    QCOMPARE(List(IDC_CURRENT_EMBLEM_LINE_1).itemText(2), QStringLiteral("기타"));
}

// At the best layout nothing improves; one weapon line off it, the weapon is
// the item to re-roll, and the answer says so at once.
void CompareDlgTest::answerNamesTheItemToRerollFirst()
{
    CCompareDlg& compare = Open(Inputs(JobKind::OtherJob), LineValues{35, 20, 35});
    QCOMPARE(Text(compare, IDC_REROLL_ANSWER),
             QStringLiteral("지금 옵션이 이미 가장 좋습니다. 어느 아이템을 다시 돌려도 대미지가 오르지 않습니다."));
    QCOMPARE(FormatLayout(compare.CurrentLayout()), std::string("133/131/233"));
    Pick(List(IDC_CURRENT_WEAPON_LINE_1), 1); // 공퍼 12%
    // Read straight after the pick, without waiting: the answer must already be rewritten when the
    // list has closed.
    const QString answer = Text(compare, IDC_REROLL_ANSWER);
    QVERIFY2(answer.startsWith(QStringLiteral("무기부터 다시 돌리세요. 대미지가 최대 ")), qPrintable(answer));
    // The weapon now reads 233, and the result to keep is 133, the weapon of the best layout. The
    // answer is checked in pieces, which leaves the percentage between them open.
    QVERIFY2(answer.contains(QStringLiteral("남길 결과: 보공 35% / 방무 30% / 방무 30%")), qPrintable(answer));
    QVERIFY2(answer.endsWith(QStringLiteral(" 외 2가지")), qPrintable(answer)); // seven better, five named
}

void CompareDlgTest::illegalLayoutShowsTheRuleWithoutNumbers()
{
    CCompareDlg& compare = Open(Inputs(JobKind::OtherJob));
    // Here the watcher is to stay empty. If a message box did open, it would be closed and
    // recorded instead of blocking the test.
    MessageBoxWatcher watcher;
    for (const int id : {IDC_CURRENT_WEAPON_LINE_1, IDC_CURRENT_WEAPON_LINE_2, IDC_CURRENT_WEAPON_LINE_3}) {
        if (List(id).currentIndex() != 0)
            Pick(List(id), 0); // 보공
    }
    QCOMPARE(Text(compare, IDC_CURRENT_GAIN), QStringLiteral("무기의 세 줄을 모두 보공으로 둘 수 없습니다"));
    const auto labels = compare.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        const int id = label->property(kControlIdProperty).toInt();
        // Captions share the id IDC_STATIC and keep their texts; the gain label holds the rule.
        // Every other label must be empty, so no number from the last legal layout is left
        // standing.
        if (id != IDC_STATIC && id != IDC_CURRENT_GAIN)
            QCOMPARE(label->text(), QString());
    }
    QTest::qWait(50);
    QVERIFY(watcher.Seen().isEmpty());
    QVERIFY(compare.isVisible());

    // With attack on the second line the weapon is 121, which is legal again, and the ranking must
    // come back.
    Pick(List(IDC_CURRENT_WEAPON_LINE_2), 1);
    QVERIFY(Text(compare, IDC_REROLL_RANK_1).endsWith(QStringLiteral("번째")));
}

void CompareDlgTest::zeroSecondaryFollowsTheWeapon()
{
    CCompareDlg& compare = Open(Inputs(JobKind::Zero));
    for (int position = 0; position < kLinesPerItem; ++position) {
        QComboBox& weapon = List(IDC_CURRENT_WEAPON_LINE_1 + position);
        QComboBox& secondary = List(IDC_CURRENT_SECONDARY_LINE_1 + position);
        QVERIFY(!secondary.isEnabled());
        // Steps through the first three entries and leaves out 기타 at 3: 0 goes to 1, 2 goes back
        // to 0. The result differs from the current entry whatever that is, so there is a change
        // for the secondary to follow.
        Pick(weapon, (weapon.currentIndex() + 1) % 3);
        QCOMPARE(secondary.currentText(), weapon.currentText());
        QCOMPARE(secondary.currentIndex(), weapon.currentIndex());
    }
    // A click on a disabled list opens nothing and changes nothing.
    const PotentialLayout before = compare.CurrentLayout();
    QTest::mouseClick(&List(IDC_CURRENT_SECONDARY_LINE_1), Qt::LeftButton);
    QTest::qWait(50);
    QVERIFY(!List(IDC_CURRENT_SECONDARY_LINE_1).view()->isVisible());
    QCOMPARE(compare.CurrentLayout(), before);
    QCOMPARE(Text(compare, IDC_REROLL_ITEM_1), QStringLiteral("무기+보조 무기"));
    // Zero's weapon and secondary are re-rolled as one item, so the table has two rows to fill and
    // the third stays empty.
    QCOMPARE(Text(compare, IDC_REROLL_ITEM_3), QString());
}

// --- keyboard and names ------------------------------------------------------

void CompareDlgTest::tabReachesEveryControl_data()
{
    QTest::addColumn<bool>("zero");
    QTest::addColumn<QList<int>>("order");
    // The first id stands at the end again, so the last press also checks that the focus wraps
    // around. For Zero the ids 1104 to 1106 are missing because disabled lists take no focus.
    QTest::newRow("other job") << false
                               << QList<int>{1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109,
                                             IDC_FILL_FROM_GAME, IDC_OPEN_REROLL_PLAN, IDOK, 1101};
    QTest::newRow("Zero: the secondary's lists take no focus")
        << true << QList<int>{1101, 1102, 1103, 1107, 1108, 1109, IDC_FILL_FROM_GAME, IDC_OPEN_REROLL_PLAN, IDOK, 1101};
}

void CompareDlgTest::tabReachesEveryControl()
{
    QFETCH(bool, zero);
    QFETCH(QList<int>, order);
    CCompareDlg& compare = Open(Inputs(zero ? JobKind::Zero : JobKind::OtherJob));
    QList<int> forward{compare.focusWidget()->property(kControlIdProperty).toInt()};
    // The first id is where the focus was on opening, so a list of 13 ids takes 12 presses.
    for (int i = 1; i < order.size(); ++i) {
        PressKey(compare, Qt::Key_Tab);
        forward << QApplication::focusWidget()->property(kControlIdProperty).toInt();
    }
    QCOMPARE(forward, order);
    QList<int> backward{forward.last()};
    for (int i = 1; i < order.size(); ++i) {
        PressKey(compare, Qt::Key_Backtab, Qt::ShiftModifier);
        // Put in front, so that the ids collected backwards read in forward order.
        backward.prepend(QApplication::focusWidget()->property(kControlIdProperty).toInt());
    }
    // Turning both lists round does not change whether they match, but a mismatch is then reported
    // at the press where it happened.
    std::reverse(order.begin(), order.end());
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(backward, order);

    // A list takes a new line from the keyboard alone.
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(list);
    // Up on the last entry, Down elsewhere, so the press has an entry to move to and the layout
    // does change.
    PressKey(compare, list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
    QVERIFY(compare.CurrentLayout() != m_best);
}

void CompareDlgTest::listsAreNamedByRowAndColumn_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    const char* rows[] = {"무기", "보조 무기", "엠블렘"};
    const char* columns[] = {"선두", "후미 1", "후미 2"};
    for (int index = 0; index < kLayoutSize; ++index) {
        // Index 5, for example, is row 1 and column 2, which gives "보조 무기 후미 2".
        const QString name = QStringLiteral("%1 %2").arg(QString::fromUtf8(rows[index / 3]),
                                                         QString::fromUtf8(columns[index % 3]));
        QTest::addRow("%d", GridListId(index)) << GridListId(index) << name;
    }
}

// Qt names a combo box after its entry and gives its label as a relation;
// screen readers speak both.
void CompareDlgTest::listsAreNamedByRowAndColumn()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    Open(Inputs(JobKind::OtherJob));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&List(id));
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Name), List(id).currentText());
    QStringList labels;
    for (const auto& [other, relation] : list->relations(QAccessible::Label))
        labels << other->text(QAccessible::Name);
    // Exactly one label is expected, naming row and column together; two separate relations for
    // them would fail.
    QCOMPARE(labels, QStringList{name});
}

// --- the game-stats window ----------------------------------------------------

void CompareDlgTest::gameStatsFillTheMainWindow_data()
{
    QTest::addColumn<QStringList>("typed"); // boss, attack, ignore-defense; empty: left as they open
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("mainFields");
    // Opened at what the game shows for the defaults with the lines
    // 231/131/332, and taken back out: four units in the last place above
    // 66.67.
    QTest::newRow("untouched, 확인") << QStringList{} << false
                                   << Texts({"0", "0", "66.67000000000006"});
    // The lines hold 100 boss damage and 21 attack, so 300 and 50 become 200 and 29.
    // Ignore-defense multiplies what is left: the lines leave 0.6 x 0.7 x 0.7 x 0.7 = 0.2058, and
    // 5 / 0.2058 is about 24.295, hence 75.7046.
    QTest::newRow("typed, Enter") << Texts({"300", "50", "95"}) << false
                                << Texts({"200", "29", "75.70456754130223"});
    // The typed numbers are dropped, so the main window keeps its defaults, here without the
    // rounding of the first row.
    QTest::newRow("typed, 취소") << Texts({"300", "50", "95"}) << true << Texts({"0", "0", "66.67"});
}

void CompareDlgTest::gameStatsFillTheMainWindow()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, cancel);
    QFETCH(QStringList, mainFields);
    CTarvelDlg main;
    ModalSteps steps;
    OpenCompareFromTheMenu(main, steps);
    QStringList opened;
    PotentialLayout picked{};
    PotentialLayout kept{};
    CalculationInputs inputs;
    PotentialLayout best{};
    steps.Then<CCompareDlg>([&](CCompareDlg& compare) {
        // The player's own lines, away from the best layout.
        Pick(*FindControl<QComboBox>(compare, IDC_CURRENT_WEAPON_LINE_1), 1);
        picked = compare.CurrentLayout();
        // The click is expected to return only when the game-stats window has closed. The step for
        // that window runs inside it, and what is read below is the state after it.
        QTest::mouseClick(FindControl<QPushButton>(compare, IDC_FILL_FROM_GAME), Qt::LeftButton);
        kept = compare.CurrentLayout();
        inputs = compare.Inputs();
        // New inputs can have another best layout, so it is taken from the main window after its
        // calculation and not from the time of opening.
        best = main.LastBestLayout();
        ExpectTextsFor(compare, inputs, LineValues{}, kept, best);
        QTest::mouseClick(FindControl<QPushButton>(compare, IDOK), Qt::LeftButton);
    });
    // Queued after the comparison's step but finished before it: ModalSteps takes a step off the
    // queue before running it, so this one can run while the other waits in its click.
    steps.Then<CGameStatsDlg>([&](CGameStatsDlg& stats) {
        const int fields[] = {IDC_GAME_BOSS_DAMAGE_EDIT, IDC_GAME_ATTACK_EDIT, IDC_GAME_IGNORE_DEFENSE_EDIT};
        for (int i = 0; i < 3; ++i) {
            auto* field = FindControl<QLineEdit>(stats, fields[i]);
            opened << field->text();
            if (!typed.isEmpty())
                TypeInto(*field, typed[i]);
        }
        if (cancel)
            QTest::mouseClick(FindControl<QPushButton>(stats, IDCANCEL), Qt::LeftButton);
        else if (typed.isEmpty())
            QTest::mouseClick(FindControl<QPushButton>(stats, IDOK), Qt::LeftButton);
        else
            PressKey(stats, Qt::Key_Return);
    });
    RightClickBackground(main);
    QTRY_VERIFY_WITH_TIMEOUT(steps.AllDone(), kPatience);

    // What the game shows with the picked lines on the defaults: boss 30 + 40
    // + 30, attack 12 + 9, ignore-defense one first line and three trailing.
    QCOMPARE(FormatLayout(picked), std::string("231/131/332"));
    // 33.33 of the defense is left at the default 66.67; times 0.2058 that is 6.859314, and 100
    // less that is 93.140686. The digits after it are floating-point residue, which the field
    // shows too.
    QCOMPARE(opened, (Texts({"100", "21", "93.14068600000002"})));
    QCOMPARE(FormatLayout(kept), FormatLayout(picked));
    QCOMPARE((QStringList{FindControl<QLineEdit>(main, IDC_BOSS_DAMAGE_EDIT)->text(),
                          FindControl<QLineEdit>(main, IDC_ATTACK_EDIT)->text(),
                          FindControl<QLineEdit>(main, IDC_IGNORE_DEFENSE_EDIT)->text()}),
             mainFields);
    // The comparison went on from the main window's new calculation.
    QCOMPARE(inputs.nBossDamage, main.LastInputs().nBossDamage);
    QCOMPARE(inputs.dIgnoreDefense, main.LastInputs().dIgnoreDefense);
    QCOMPARE(QString::number(inputs.nBossDamage), mainFields[0]);
}

// A stat that comes out of range once the lines are out: the main window's
// rule in a message box, the focus back in the field, nothing changed.
void CompareDlgTest::gameStatsOutOfRangeChangeNothing()
{
    CTarvelDlg main;
    ModalSteps steps;
    OpenCompareFromTheMenu(main, steps);
    QString gainBefore;
    QString gainAfter;
    steps.Then<CCompareDlg>([&](CCompareDlg& compare) {
        gainBefore = Text(compare, IDC_CURRENT_GAIN);
        QTest::mouseClick(FindControl<QPushButton>(compare, IDC_FILL_FROM_GAME), Qt::LeftButton);
        gainAfter = Text(compare, IDC_CURRENT_GAIN);
        QTest::mouseClick(FindControl<QPushButton>(compare, IDOK), Qt::LeftButton);
    });
    bool focusBack = false;
    steps.Then<CGameStatsDlg>([&](CGameStatsDlg& stats) {
        auto* boss = FindControl<QLineEdit>(stats, IDC_GAME_BOSS_DAMAGE_EDIT);
        // Less than the 140 of boss damage the lines hold.
        TypeInto(*boss, QStringLiteral("100"));
        {
            // Made before the click that opens the box and limited to this block, so it is gone
            // before the test goes on with the game-stats window. The queue of steps is empty by
            // now, so only the watcher handles the box.
            MessageBoxWatcher watcher;
            QTest::mouseClick(FindControl<QPushButton>(stats, IDOK), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(watcher.Seen().size(), 1, kPatience);
            // 100 less the 140 held by the lines is -40, below the 0 that the main window accepts.
            QCOMPARE(watcher.Seen().at(0).text, QStringLiteral("0에서 2000 사이의 정수를 입력하십시오."));
        }
        QTRY_VERIFY(QApplication::activeModalWidget() == &stats);
        focusBack = stats.focusWidget() == boss && boss->selectedText() == QStringLiteral("100");
        // Closes the game-stats window, which lets the click in the comparison's step return and
        // gainAfter be read.
        PressKey(stats, Qt::Key_Escape);
    });
    RightClickBackground(main);
    QTRY_VERIFY_WITH_TIMEOUT(steps.AllDone(), kPatience);
    QVERIFY(focusBack);
    QCOMPARE(gainAfter, gainBefore);
    QCOMPARE(FindControl<QLineEdit>(main, IDC_BOSS_DAMAGE_EDIT)->text(), QStringLiteral("0"));
    QCOMPARE(main.LastInputs().nBossDamage, 0);
}

void CompareDlgTest::waysOut_data()
{
    QTest::addColumn<CloseWay>("way");
    QTest::addColumn<int>("result");
    QTest::newRow("click on 확인") << CloseWay::ClickOk << int(QDialog::Accepted);
    QTest::newRow("Enter on a list") << CloseWay::Enter << int(QDialog::Accepted);
    QTest::newRow("Escape") << CloseWay::Escape << int(QDialog::Rejected);
    QTest::newRow("Shift+Escape") << CloseWay::ShiftEscape << int(QDialog::Rejected);
    QTest::newRow("close request") << CloseWay::CloseRequest << int(QDialog::Rejected);
}

void CompareDlgTest::waysOut()
{
    QFETCH(CloseWay, way);
    QFETCH(int, result);
    CCompareDlg& compare = Open(Inputs(JobKind::OtherJob));
    // Connected before the window is closed, since some of these ways may emit the signal before
    // the call returns.
    QSignalSpy finished(&compare, &QDialog::finished);
    switch (way) {
    case CloseWay::ClickOk:
        QTest::mouseClick(FindControl<QPushButton>(compare, IDOK), Qt::LeftButton);
        break;
    case CloseWay::Enter:
        // The focus is on the first list, so this also checks that a closed list lets Enter
        // through to the dialog.
        PressKey(compare, Qt::Key_Return);
        break;
    case CloseWay::Escape:
        PressKey(compare, Qt::Key_Escape);
        break;
    case CloseWay::ShiftEscape:
        PressKey(compare, Qt::Key_Escape, Qt::ShiftModifier);
        break;
    case CloseWay::CloseRequest:
        // Closes the native window, the way a request from the window system arrives, instead of
        // calling a slot of the dialog.
        compare.windowHandle()->close();
        break;
    }
    // Exactly one signal is expected; a way out that finished the dialog twice would fail here.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), result);
    QVERIFY(!compare.isVisible());
}

// --- room ----------------------------------------------------------------------

// Each result label given the widest of the texts it may have to hold shows
// it whole: a label shows one line and cuts what does not fit.
void CompareDlgTest::resultLabelsHoldTheirLongestTexts()
{
    CCompareDlg& compare = Open(Inputs(JobKind::OtherJob));
    // Collects each label that is too narrow, so that one run reports them together instead of
    // stopping at the first.
    QStringList cut;
    for (const LabelCandidates& candidates : LongestComparisonTexts()) {
        auto* label = FindControl<QLabel>(compare, candidates.controlId);
        QVERIFY(label);
        QString widest;
        for (const std::string& text : candidates.texts) {
            const QString shown = ResourceText(text);
            // Measured in pixels of the label's own font, since the text with the most characters
            // need not be the widest. The search starts from an empty string of width 0.
            if (label->fontMetrics().horizontalAdvance(shown) > label->fontMetrics().horizontalAdvance(widest))
                widest = shown;
        }
        label->setText(widest);
        // The size hint covers the text together with the room the label wants around it, and it
        // is held against the area the label really has for its contents.
        const int needed = label->sizeHint().width();
        if (needed > label->contentsRect().width())
            cut << QStringLiteral("%1: \"%2\" needs %3 px of %4")
                       .arg(candidates.controlId)
                       .arg(widest)
                       .arg(needed)
                       .arg(label->contentsRect().width());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

int main(int argc, char* argv[])
{
    // Must come before QApplication, which reads the variable when it is built. A platform chosen
    // by the caller is kept; without one the test needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared after the application, so it is destroyed first, along with any window it still
    // holds; widgets must not outlive QApplication.
    CompareDlgTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "compare_dlg_test.moc"
