// The sweep window driven as a user drives it: opened from the main window's
// context menu with real clicks, read by what it shows, left with keys, the
// mouse and the window manager's close request.

// Mouse clicks enter through the window system, so that a right click opens
// the context menu as it does for a user.
#define QTEST_QPA_MOUSE_HANDLING

#include "dialog_builder.h"
#include "key_presses.h"
#include "message_box_watcher.h"
#include "modal_steps.h"
#include "resource_ids.h"
#include "sweep_dlg.h"
#include "tarvel_app.h"
#include "tarvel_dlg.h"
#include "window_probe.h"
#include "window_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

using namespace tarvel;

namespace {

// Opens the sweep window through the main window's context menu and checks its table, focus,
// placement, ways of closing and what happens when the calculation is refused. Each test first
// queues its ModalSteps, one for the menu and one for the sweep window, and then right-clicks the
// background; the steps run while those windows are open. What they see is copied into SeenSweep
// records or local variables, because the sweep window is gone when the test compares them. Each
// test gets a fresh main window from init.
const QString kCaption = QStringLiteral("방어율별 최적 배치");
const QString kTableLabel = QStringLiteral("방어율 0~1000%의 구간마다 최적 배치와 대미지 상승률 :");
// The order matters beyond the comparison: ChooseSweepEntry clicks the last entry, which has to be
// the sweep.
const QStringList kMenuEntries{QStringLiteral("타르벨 정보(&A)..."), QStringLiteral("잠재능력 비교(&P)..."),
                               QStringLiteral("방어율별 최적 배치(&D)...")};

// Bound on waits for what the event loop will deliver, milliseconds; only a
// broken build ever reaches it.
constexpr int kPatience = 30000;

// The table for 보공+댐퍼 200, 공(마력)퍼 50, 실질 방무 85 and the default
// magnitudes, typed defense 300.
const QStringList kOtherJobRows{
    QStringLiteral("방어율 0~91%  121/121/222  상승률 93.600~93.600%"),
    QStringLiteral("방어율 92~96%  131/121/222  상승률 93.676~94.126%"),
    QStringLiteral("방어율 97~161%  121/121/322  상승률 94.254~105.029%"),
    QStringLiteral("방어율 162~222%  131/121/322  상승률 105.289~123.181%"),
    QStringLiteral("방어율 223~257%  311/121/322  상승률 123.541~137.040%"),
    QStringLiteral("방어율 258~317%  131/131/322  상승률 137.482~169.405%  ◀ 입력한 방어율 300%"),
    QStringLiteral("방어율 318~377%  311/131/322  상승률 170.051~216.816%"),
    QStringLiteral("방어율 378~459%  311/311/322  상승률 217.775~328.511%"),
    QStringLiteral("방어율 460~539%  311/131/332  상승률 330.454~580.233%"),
    QStringLiteral("방어율 540~899%  311/311/332  상승률 585.396%~무한대"),
    QStringLiteral("방어율 900~1000%  331/311/332  상승률 무한대~무한대"),
};

// What one showing of the sweep window looked like.
struct SeenSweep {
    QString caption;
    QString label;
    QStringList rows;
    // -1 is what a list without a current row reports.
    int currentRow = -1;
    bool focusOnTable = false;
    QString tableName; // what the accessibility interface names the table
    QString okText;
    bool okIsDefault = false;
    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    QPoint centre;
    // Stays -1 until the window's finished signal arrives. Accepted is 1 and Rejected is 0, so a
    // wait can tell "still open" from both results.
    int result = -1;
};

// Copies texts and states out of the window while it is open, so the record stays usable after the
// window is destroyed. The parent is kept as a pointer to compare with the main window.
SeenSweep Observe(CSweepDlg& box)
{
    SeenSweep seen;
    seen.caption = box.windowTitle();
    // findChild returns the first label it meets, which has to be the one above the table.
    seen.label = box.findChild<QLabel*>()->text();
    auto* table = FindControl<QListWidget>(box, IDC_SWEEP_TABLE);
    for (int i = 0; i < table->count(); ++i)
        seen.rows << table->item(i)->text();
    seen.currentRow = table->currentRow();
    seen.focusOnTable = QApplication::focusWidget() == table;
    seen.tableName = QAccessible::queryAccessibleInterface(table)->text(QAccessible::Name);
    auto* ok = FindControl<QPushButton>(box, IDOK);
    seen.okText = ok->text();
    seen.okIsDefault = ok->isDefault();
    seen.parent = box.parentWidget();
    seen.modality = box.windowModality();
    seen.centre = box.geometry().center();
    return seen;
}

using WayOut = std::function<void(CSweepDlg&)>;

} // namespace

// The main window is created anew for each test, while the application object is shared by them
// all. m_dialog is declared after m_app and so is destroyed first.
class SweepDlgTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFromTheMenuWithTheTable_data();
    void opensFromTheMenuWithTheTable();
    void waysOut_data();
    void waysOut();
    void keyboardReachesTheTable();
    void refusedCalculationOpensNothing_data();
    void refusedCalculationOpensNothing();

private:
    // With the default argument, Control(id) gives a plain QWidget for clicks and focus
    // comparisons; name a type to reach its own functions. The id must belong to a control of that
    // type.
    template <class T = QWidget>
    T* Control(int id) const
    {
        auto* control = FindControl<T>(*m_dialog, id);
        Q_ASSERT(control);
        return control;
    }
    void Type(int id, const QString& text);
    // When the menu opens, picks the sweep entry; the entries seen go to
    // `entries`.
    static void ChooseSweepEntry(ModalSteps& steps, QStringList& entries);
    // Opens the window's menu.
    void RightClickBackground();
    // Waits for the sweep window, records it and closes it the given way.
    void ExpectSweep(ModalSteps& steps, QList<SeenSweep>& seen, WayOut wayOut);

    std::unique_ptr<CTarvelApp> m_app;
    std::unique_ptr<CTarvelDlg> m_dialog;
};

void SweepDlgTest::initTestCase() { m_app = std::make_unique<CTarvelApp>(); }

// Waits for activation because focus and key handling depend on the window being the active one.
void SweepDlgTest::init()
{
    m_dialog = std::make_unique<CTarvelDlg>();
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
}

// Runs after failed tests as well, so a test that returned early leaves no window behind for the
// next.
void SweepDlgTest::cleanup() { m_dialog.reset(); }

void SweepDlgTest::Type(int id, const QString& text)
{
    TypeInto(*Control<QLineEdit>(id), text);
}

void SweepDlgTest::ChooseSweepEntry(ModalSteps& steps, QStringList& entries)
{
    // `entries` is captured by reference and filled when the menu opens, so the caller's list has
    // to live until the step has run.
    steps.Then<QMenu>([&entries](QMenu& menu) {
        // A copy of the action list, taken before the click that closes the menu.
        const auto actions = menu.actions();
        for (QAction* action : actions)
            entries << action->text();
        // The click goes to the place where the menu draws the entry, so the entry has to be
        // visible and enabled to react.
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(actions.last()).center());
    });
}

// The point near the corner lies on the window's own background. A click on a field would bring up
// that field's menu instead.
void SweepDlgTest::RightClickBackground() { QTest::mouseClick(m_dialog.get(), Qt::RightButton, {}, QPoint(2, 2)); }

void SweepDlgTest::ExpectSweep(ModalSteps& steps, QList<SeenSweep>& seen, WayOut wayOut)
{
    // `seen` is captured by reference since the caller reads it afterwards; `wayOut` is copied
    // because the step runs after this function has returned.
    steps.Then<CSweepDlg>([&seen, wayOut](CSweepDlg& box) {
        seen << Observe(box);
        // The position is remembered instead of a reference, which would dangle if a later append
        // moved the list's elements.
        const qsizetype index = seen.size() - 1;
        // Connected before the window is told to close, because `wayOut` may emit finished before
        // it returns.
        QObject::connect(&box, &QDialog::finished, [&seen, index](int result) { seen[index].result = result; });
        wayOut(box);
    });
}

// --- opening -----------------------------------------------------------------

void SweepDlgTest::opensFromTheMenuWithTheTable_data()
{
    QTest::addColumn<QStringList>("typed"); // the four fields
    QTest::addColumn<bool>("zero");         // "제로" clicked
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("markedRow");
    QTest::addColumn<QString>("markedText");

    // The table has 11 rows. Defense 300 lies in the interval 258~317, the sixth row, hence index
    // 5 counted from 0.
    QTest::newRow("other job, defense 300")
        << QStringList{QStringLiteral("200"), QStringLiteral("50"), QStringLiteral("85"), QStringLiteral("300")}
        << false << 11 << 5 << kOtherJobRows[5];
    // Same table, but the mark moves to the first row: 0 belongs to the interval 0~91.
    QTest::newRow("other job, defense 0")
        << QStringList{QStringLiteral("200"), QStringLiteral("50"), QStringLiteral("85"), QStringLiteral("0")}
        << false << 11 << 0 << QStringLiteral("방어율 0~91%  121/121/222  상승률 93.600~93.600%  ◀ 입력한 방어율 0%");
    // Choosing 제로 changes the intervals, leaving 8 rows. Defense 1000 is the inclusive end of the
    // last one, index 7.
    QTest::newRow("제로, defense 1000")
        << QStringList{QStringLiteral("200"), QStringLiteral("50"), QStringLiteral("85"), QStringLiteral("1000")}
        << true << 8 << 7 << QStringLiteral("방어율 493~1000%  311/311/332  상승률 405.977%~무한대  ◀ 입력한 방어율 1000%");
    // A score without the lines of a few units in the last place: a gain of
    // about 10^17 %, written short.
    QTest::newRow("실질 방무 90, defense 1000")
        << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("1000")}
        << false << 6 << 5 << QStringLiteral("방어율 735~1000%  131/131/332  상승률 737.848%~93.6경%  ◀ 입력한 방어율 1000%");
}

void SweepDlgTest::opensFromTheMenuWithTheTable()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, zero);
    QFETCH(int, rowCount);
    QFETCH(int, markedRow);
    QFETCH(QString, markedText);

    // The texts are in the order of kEditIds: 보공+댐퍼, 공(마력)퍼, 실질 방무, 몬스터 방어율.
    for (int i = 0; i < typed.size(); ++i)
        Type(window_probe::kEditIds[i], typed[i]);
    if (zero)
        QTest::mouseClick(Control(IDC_JOB_ZERO), Qt::LeftButton);

    ModalSteps steps;
    QStringList entries;
    QList<SeenSweep> seen;
    // Steps run in the order they are added, so the menu's step comes before the window's. Both
    // have to be queued before the right click.
    ChooseSweepEntry(steps, entries);
    ExpectSweep(steps, seen, [](CSweepDlg& box) { QTest::mouseClick(FindControl(box, IDOK), Qt::LeftButton); });
    RightClickBackground();
    // The menu stays open after the click; its entry opens the window later.
    QTRY_VERIFY_WITH_TIMEOUT(steps.AllDone(), kPatience);
    // A used-up step does not yet mean a closed window. The expression yields -1 until one showing
    // is recorded, which also keeps first() off an empty list.
    QTRY_COMPARE_WITH_TIMEOUT(seen.size() == 1 ? seen.first().result : -1, int(QDialog::Accepted), kPatience);

    QCOMPARE(entries, kMenuEntries);
    const SeenSweep& sweep = seen.first();
    QCOMPARE(sweep.caption, kCaption);
    QCOMPARE(sweep.label, kTableLabel);
    QCOMPARE(sweep.tableName, kTableLabel);
    QCOMPARE(sweep.rows.size(), rowCount);
    // kOtherJobRows contains the mark for defense 300, so the whole table can be compared for that
    // row of data only; the others check the count and the marked row.
    if (!zero && typed.last() == QStringLiteral("300"))
        QCOMPARE(sweep.rows, kOtherJobRows);
    QCOMPARE(sweep.currentRow, markedRow);
    QCOMPARE(sweep.rows[markedRow], markedText);
    // Only the marked row carries the mark.
    QCOMPARE(sweep.rows.filter(QStringLiteral("입력한 방어율")), QStringList{markedText});
    QVERIFY(sweep.focusOnTable);
    QCOMPARE(sweep.okText, QStringLiteral("확인"));
    QVERIFY(sweep.okIsDefault);
    QCOMPARE(sweep.parent, m_dialog.get());
    // Window modality blocks the main window that owns this one, and not unrelated windows of the
    // application.
    QCOMPARE(sweep.modality, Qt::WindowModal);
    const QPoint offset = sweep.centre - m_dialog->geometry().center();
    // Centres are whole pixels, so halving an odd width or height can shift them by one.
    QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1, "the window is not centred over the main one");

    // Opening it calculated: the main window shows the result for the
    // typed defense.
    QVERIFY(window_probe::LabelTexts(*m_dialog) != window_texts::kOpeningTexts);
    // Ruling out the opening texts is not enough: a refused calculation writes the reset texts,
    // which differ from results as well.
    QVERIFY(window_probe::LabelTexts(*m_dialog) != window_texts::kResetTexts);
    // The window has to be destroyed after closing, not merely hidden as a child of the main
    // window.
    QVERIFY(m_dialog->findChildren<CSweepDlg*>().isEmpty());
}

// --- closing -----------------------------------------------------------------

void SweepDlgTest::waysOut_data()
{
    // Each row carries the closing action itself. The lambdas are wrapped in WayOut because the
    // streamed type must be exactly the column's type.
    QTest::addColumn<WayOut>("wayOut");
    QTest::addColumn<int>("result");
    QTest::newRow("click on 확인") << WayOut([](CSweepDlg& box) {
        QTest::mouseClick(FindControl(box, IDOK), Qt::LeftButton);
    }) << int(QDialog::Accepted);
    // No focus is set first: the table has it from the opening, and Enter there must reach the
    // default button.
    QTest::newRow("Enter on the table") << WayOut([](CSweepDlg& box) { PressKey(box, Qt::Key_Return); })
                                        << int(QDialog::Accepted);
    QTest::newRow("Escape") << WayOut([](CSweepDlg& box) { PressKey(box, Qt::Key_Escape); })
                            << int(QDialog::Rejected);
    // QDialog's own cancel key is Escape without modifiers, so the shifted key is checked
    // separately.
    QTest::newRow("Shift+Escape") << WayOut([](CSweepDlg& box) {
        PressKey(box, Qt::Key_Escape, Qt::ShiftModifier);
    }) << int(QDialog::Rejected);
    // Closing the QWindow takes the path of a close request from the window system, unlike calling
    // reject() on the dialog.
    QTest::newRow("close request") << WayOut([](CSweepDlg& box) { box.windowHandle()->close(); })
                                   << int(QDialog::Rejected);
}

void SweepDlgTest::waysOut()
{
    QFETCH(WayOut, wayOut);
    QFETCH(int, result);

    // The whole way through the menu is repeated for each way out, so each one closes a newly
    // opened window.
    ModalSteps steps;
    QStringList entries;
    QList<SeenSweep> seen;
    ChooseSweepEntry(steps, entries);
    ExpectSweep(steps, seen, wayOut);
    RightClickBackground();
    QTRY_VERIFY_WITH_TIMEOUT(steps.AllDone(), kPatience);
    QTRY_COMPARE_WITH_TIMEOUT(seen.size() == 1 ? seen.first().result : -1, result, kPatience);
    QVERIFY(m_dialog->findChildren<CSweepDlg*>().isEmpty());

    // The main window is usable again.
    m_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    // Typing needs a window that no modal window blocks any more.
    Type(IDC_BOSS_DAMAGE_EDIT, QStringLiteral("200"));
    // The key or close request meant for the sweep window must not have closed the main window
    // too.
    QVERIFY(m_dialog->isVisible());
}

// The table takes the focus first, the arrow keys read its rows, and Tab
// goes between it and "확인".
void SweepDlgTest::keyboardReachesTheTable()
{
    // Filled inside the step and compared by address after the window has closed.
    QWidget* focusAtOpening = nullptr;
    QStringList readRows;
    QWidget* focusAfterTab = nullptr;
    QWidget* focusAfterSecondTab = nullptr;
    QWidget* table = nullptr;
    QWidget* ok = nullptr;
    ModalSteps steps;
    QStringList entries;
    ChooseSweepEntry(steps, entries);
    steps.Then<CSweepDlg>([&](CSweepDlg& box) {
        auto* list = FindControl<QListWidget>(box, IDC_SWEEP_TABLE);
        table = list;
        ok = FindControl(box, IDOK);
        focusAtOpening = QApplication::focusWidget();
        readRows << list->currentItem()->text();
        PressKey(box, Qt::Key_Down);
        readRows << list->currentItem()->text();
        // Home shows that the keys move to the table's start, not just to the neighbouring row.
        PressKey(box, Qt::Key_Home);
        readRows << list->currentItem()->text();
        PressKey(box, Qt::Key_Tab);
        focusAfterTab = QApplication::focusWidget();
        PressKey(box, Qt::Key_Tab);
        focusAfterSecondTab = QApplication::focusWidget();
        // Closes the window from inside the step; otherwise it would stay open and the wait for
        // its removal below would run out.
        PressKey(box, Qt::Key_Escape);
    });
    Type(IDC_BOSS_DAMAGE_EDIT, QStringLiteral("200"));
    Type(IDC_ATTACK_EDIT, QStringLiteral("50"));
    // The defense field is left alone. It opens with 300, which puts the mark on row 5 of
    // kOtherJobRows.
    Type(IDC_IGNORE_DEFENSE_EDIT, QStringLiteral("85"));
    RightClickBackground();
    QTRY_VERIFY_WITH_TIMEOUT(steps.AllDone(), kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog->findChildren<CSweepDlg*>().isEmpty(), kPatience);

    QCOMPARE(focusAtOpening, table);
    // From the marked row 5, Down leads to row 6 and Home to row 0.
    QCOMPARE(readRows, (QStringList{kOtherJobRows[5], kOtherJobRows[6], kOtherJobRows[0]}));
    QCOMPARE(focusAfterTab, ok);
    // Table and button are the only two stops, so the second Tab is back at the table.
    QCOMPARE(focusAfterSecondTab, table);
}

// --- a refused calculation ----------------------------------------------------

void SweepDlgTest::refusedCalculationOpensNothing_data()
{
    // The numbers in the row names are the control ids of the fields.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("no integer in 1006")
        << int(IDC_BOSS_DAMAGE_EDIT) << QStringLiteral("abc") << window_texts::kNotInteger;
    QTest::newRow("grouped digits in 1007")
        << int(IDC_ATTACK_EDIT) << QStringLiteral("1,250") << window_texts::kNotInteger;
    // 1001 is the first value above the range, and the message for it names the range instead of
    // asking for an integer.
    QTest::newRow("1009 out of range")
        << int(IDC_MONSTER_DEFENSE_EDIT) << QStringLiteral("1001")
        << QStringLiteral("0에서 1000 사이의 정수를 입력하십시오.");
}

void SweepDlgTest::refusedCalculationOpensNothing()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    Type(field, typed);
    // Has to exist before the menu entry is chosen, since it records the message box that the
    // refused calculation opens.
    MessageBoxWatcher watcher;
    ModalSteps steps;
    QStringList entries;
    ChooseSweepEntry(steps, entries);
    bool opened = false;
    // Expected not to run. It is queued so that a window opened by mistake is noted and closed
    // again instead of staying open; for the same reason the test does not wait for AllDone().
    steps.Then<CSweepDlg>([&opened](CSweepDlg& box) {
        opened = true;
        box.reject();
    });
    RightClickBackground();
    QTRY_COMPARE_WITH_TIMEOUT(watcher.Seen().size(), 1, kPatience);
    // The message box closed, so the command that showed it has returned.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kPatience);

    QCOMPARE(watcher.Seen().first().text, message);
    QVERIFY(!opened);
    QVERIFY(m_dialog->findChildren<CSweepDlg*>().isEmpty());
    QCOMPARE(window_probe::LabelTexts(*m_dialog), window_texts::kResetTexts);
    // Asks the window and not the application, so the answer does not depend on which window is
    // active after the message box.
    QCOMPARE(m_dialog->focusWidget(), Control(field));
    // The selection equals the typed text, so the whole entry is replaced by the next key.
    QCOMPARE(Control<QLineEdit>(field)->selectedText(), typed);
}

int main(int argc, char* argv[])
{
    // QApplication reads the variable when it is constructed, so this has to come first. A
    // platform chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SweepDlgTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "sweep_dlg_test.moc"
