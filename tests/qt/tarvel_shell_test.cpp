// The application shell driven as a user drives it: keys and mouse clicks
// travel the platform's path into the windows, so modal windows block them
// and right clicks open context menus as they do for a user.

// Mouse clicks enter through the window system rather than straight at the
// widget, like the keys below.
#define QTEST_QPA_MOUSE_HANDLING

#include "about_dlg.h"
#include "dialog_builder.h"
#include "key_presses.h"
#include "message_box_watcher.h"
#include "modal_steps.h"
#include "resource_ids.h"
#include "tarvel_app.h"
#include "tarvel_dlg.h"
#include "tarvel_identity.h"
#include "window_probe.h"
#include "window_texts.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace tarvel;
using namespace window_texts;
using window_probe::kEditIds;

namespace {

// The expected texts are spelled out as literals, so a caption changed in the application fails
// the comparison instead of changing along with it.
const QString kAboutCaption = QStringLiteral("타르벨 정보");
// The entries keep their ampersands, because QAction::text() returns the mnemonic marker as part
// of the text it is compared with.
const QString kAboutEntry = QStringLiteral("타르벨 정보(&A)...");
const QString kCompareEntry = QStringLiteral("잠재능력 비교(&P)...");
const QString kSweepEntry = QStringLiteral("방어율별 최적 배치(&D)...");
const QString kOk = QStringLiteral("확인");
const QString kHelpFailed = QStringLiteral("도움말을 시작하지 못했습니다.");

// Bound on waits for what the event loop will deliver, milliseconds; only a
// broken build ever reaches it.
constexpr int kPatience = 30000;


// How a test asks a window to close.
enum class CloseWay { ClickOk, Enter, Escape, ShiftEscape, CloseRequest, CloseCall };

// The platform's close request, as the caption's close button or a window
// manager sends it.
void RequestClose(QWidget& window) { window.windowHandle()->close(); }

// The first four ways go through a button or a key, CloseRequest goes through the native window,
// and CloseCall calls QWidget::close() directly. ClickOk needs a control with the id IDOK; the
// main window is closed here by the last two ways only. CloseRequest needs a dialog that has been
// shown, since it has no windowHandle() before.
void Close(QDialog& dialog, CloseWay way)
{
    switch (way) {
    case CloseWay::ClickOk:
        QTest::mouseClick(FindControl<QPushButton>(dialog, IDOK), Qt::LeftButton);
        break;
    case CloseWay::Enter:
        PressKey(dialog, Qt::Key_Return);
        break;
    case CloseWay::Escape:
        PressKey(dialog, Qt::Key_Escape);
        break;
    case CloseWay::ShiftEscape:
        PressKey(dialog, Qt::Key_Escape, Qt::ShiftModifier);
        break;
    case CloseWay::CloseRequest:
        RequestClose(dialog);
        break;
    case CloseWay::CloseCall:
        dialog.close();
        break;
    }
}

// What one showing of the about box looked like.
struct SeenAbout {
    QString caption;
    QStringList texts;      // the lines of text
    // The flags start at the opposite of what aboutBoxWaysIn expects, so a record that was never
    // filled in cannot pass its checks.
    bool iconShown = false;
    QString okText;
    bool okIsDefault = false;
    bool focusOnOk = false;
    bool fixedSize = false;
    bool minimizable = true;
    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    QPoint centre;
    // Neither Accepted (1) nor Rejected (0), so a box that never reported its finish shows up in
    // the comparison. Observe() leaves it alone; the finished handler in ExpectAboutBox() sets it.
    int result = -1;
};

// Copies what the tests need while the box is still open, because they compare it after the box
// has been destroyed. The parent is kept as a pointer and is only compared.
SeenAbout Observe(CAboutDlg& about)
{
    SeenAbout seen;
    seen.caption = about.windowTitle();
    // Direct children come in the order they were added to the box, and aboutBoxWaysIn compares
    // the lines of text in that order.
    const auto labels = about.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : labels) {
        // A label with a picture counts as the icon and adds no line of text, so texts holds just
        // the written lines.
        if (!label->pixmap().isNull())
            seen.iconShown = true;
        else
            seen.texts << label->text();
    }
    auto* ok = FindControl<QPushButton>(about, IDOK);
    seen.okText = ok->text();
    seen.okIsDefault = ok->isDefault();
    // The focus widget belongs to the whole application, so this also fails when the box is open
    // but not the active window.
    seen.focusOnOk = QApplication::focusWidget() == ok;
    // Equal minimum and maximum sizes keep the user from resizing the box; the last comparison
    // checks that it really stands at that size.
    seen.fixedSize = about.minimumSize() == about.maximumSize() && about.size() == about.minimumSize();
    // Either button hint makes this true, so false means that both are missing.
    seen.minimizable = about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    seen.parent = about.parentWidget();
    seen.modality = about.windowModality();
    seen.centre = about.geometry().center();
    return seen;
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the rows for the slot of
// the same name, and init() and cleanup() run around each row, so every row starts with a new
// window holding its defaults. The members below the slots are helpers and are not run as tests.
// The usual order in a test is: set fields and focus, create the watcher and the modal steps, send
// the input, then compare.
class TarvelShellTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void escapeNeverClosesTheWindow_data();
    void escapeNeverClosesTheWindow();
    void escapeStillClosesAnOpenList();
    void enter_data();
    void enter();

    void aboutBoxWaysIn_data();
    void aboutBoxWaysIn();
    void aboutBoxWaysOut_data();
    void aboutBoxWaysOut();
    void aboutBoxBlocksTheMainWindow();

    void stripOpensItsWindowsByKeyboard_data();
    void stripOpensItsWindowsByKeyboard();

    void helpKeyInTheWindow_data();
    void helpKeyInTheWindow();
    void helpKeyInTheAboutBox_data();
    void helpKeyInTheAboutBox();

    void fieldMenusAreKorean_data();
    void fieldMenusAreKorean();

    void closingWithInvalidTextEndsAtOnce_data();
    void closingWithInvalidTextEndsAtOnce();
    void initInstanceRunsTheWindowUntilItCloses();

private:
    // The plain QWidget is enough to focus, click or compare a control; name the class where its
    // own functions are needed, as for QLineEdit or QComboBox.
    template <class T = QWidget>
    T* Control(int id) const
    {
        auto* control = FindControl<T>(*m_dialog, id);
        Q_ASSERT(control);
        return control;
    }
    void Type(int id, const QString& text);
    void Focus(int id);
    // The result labels tell whether a calculation ran: they equal kOpeningTexts until the first
    // one and kResetTexts after one stopped by an invalid field.
    QStringList LabelTexts() const { return window_probe::LabelTexts(*m_dialog); }
    QStringList FieldTexts() const { return window_probe::FieldTexts(*m_dialog); }
    // Waits for the about box, records it and closes it the given way.
    void ExpectAboutBox(ModalSteps& steps, QList<SeenAbout>& seen, CloseWay way = CloseWay::ClickOk);
    // The window is open and usable: it can be active again, and a click
    // calculates.
    void ExpectUsable();

    // Members are destroyed in reverse order, so the spy goes before the window and the window
    // before the application object, the same order as in cleanup().
    std::unique_ptr<CTarvelApp> m_app;
    std::unique_ptr<CTarvelDlg> m_dialog;
    std::unique_ptr<QSignalSpy> m_finished;
};

// Created once, after main() has built the QApplication and before init() opens the first window;
// it serves all tests.
void TarvelShellTest::initTestCase() { m_app = std::make_unique<CTarvelApp>(); }

void TarvelShellTest::init()
{
    m_dialog = std::make_unique<CTarvelDlg>();
    // The spy is connected before the window is shown, so no finish can slip by unrecorded.
    m_finished = std::make_unique<QSignalSpy>(m_dialog.get(), &QDialog::finished);
    m_dialog->show();
    // Focus checks and key presses depend on an active window, so a test must not begin before the
    // activation has arrived.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
}

void TarvelShellTest::cleanup()
{
    // The spy watches the window and is released before it.
    m_finished.reset();
    m_dialog.reset();
}

void TarvelShellTest::Type(int id, const QString& text)
{
    TypeInto(*Control<QLineEdit>(id), text);
}

void TarvelShellTest::Focus(int id)
{
    // With the Tab reason a line edit selects its whole text, as it does when the user tabs into
    // it.
    Control(id)->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), Control(id));
}


// Call this before the input that opens the box: that input does not return until the box is
// closed again, so the step has to be waiting by then. Both steps and seen must outlive the box,
// as the step and the finished handler write to seen.
void TarvelShellTest::ExpectAboutBox(ModalSteps& steps, QList<SeenAbout>& seen, CloseWay way)
{
    // The step runs after this helper has returned, so way is captured by value while seen refers
    // to the caller's list.
    steps.Then<CAboutDlg>([&seen, way](CAboutDlg& about) {
        seen << Observe(about);
        // The index is kept rather than a reference to the new record, because a list that grows
        // may move its elements.
        const qsizetype index = seen.size() - 1;
        // Connected before Close(), which makes the box finish and emit the signal with its result
        // code.
        QObject::connect(&about, &QDialog::finished, [&seen, index](int result) { seen[index].result = result; });
        Close(about, way);
    });
}

void TarvelShellTest::ExpectUsable()
{
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_finished->isEmpty());
    // Handing the activation back to the owner is the window manager's job,
    // which the offscreen platform does not do.
    m_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    // A window still blocked by a modal box would not get this click, and the labels would keep
    // their opening texts.
    QTest::mouseClick(Control(IDC_CALCULATE), Qt::LeftButton);
    QVERIFY(LabelTexts() != kOpeningTexts);
}

// --- Escape and Enter --------------------------------------------------------

void TarvelShellTest::escapeNeverClosesTheWindow_data()
{
    QTest::addColumn<int>("focus");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("autoRepeat");

    const std::pair<int, const char*> controls[] = {
        {IDC_BOSS_DAMAGE_EDIT, "edit 1006"},   {IDC_MONSTER_DEFENSE_EDIT, "edit 1009"},
        {IDC_CALCULATE, "button 1010"},        {IDC_ABOUT, "button 1011"},
        {IDC_JOB_ZERO, "radio 1004"},          {IDC_BOSS_FIRST_COMBO, "closed list 1002"},
    };
    const std::pair<Qt::KeyboardModifiers, const char*> modifiers[] = {
        {Qt::NoModifier, "Escape"},
        {Qt::ShiftModifier, "Shift+Escape"},
        {Qt::ControlModifier, "Ctrl+Escape"},
        {Qt::AltModifier, "Alt+Escape"},
    };
    // Six controls, four modifiers and two repeat states give 48 rows, with names such as "edit
    // 1006, Shift+Escape, auto-repeated".
    for (const auto& [id, control] : controls) {
        for (const auto& [modifier, key] : modifiers) {
            for (const bool repeat : {false, true}) {
                QTest::addRow("%s, %s%s", control, key, repeat ? ", auto-repeated" : "")
                    << id << modifier << repeat;
            }
        }
    }
}

void TarvelShellTest::escapeNeverClosesTheWindow()
{
    QFETCH(int, focus);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, autoRepeat);

    Focus(focus);
    // Taken after the focus has moved and just before the key, so any difference later is the work
    // of the key.
    const QStringList fields = FieldTexts();
    // It has to exist before the key is sent in order to record a message box which that key might
    // open.
    MessageBoxWatcher watcher;
    PressKey(*m_dialog, Qt::Key_Escape, modifiers, autoRepeat);

    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_finished->isEmpty());
    QCOMPARE(QApplication::focusWidget(), Control(focus));
    QCOMPARE(FieldTexts(), fields);
    // Unchanged opening texts show that Escape did not start a calculation either.
    QCOMPARE(LabelTexts(), kOpeningTexts);
    QVERIFY(watcher.Seen().isEmpty());
}

// A list's open pop-up is not the window: Escape closes the pop-up, keeps the
// selection, and the window stays.
void TarvelShellTest::escapeStillClosesAnOpenList()
{
    auto* list = Control<QComboBox>(IDC_BOSS_FIRST_COMBO);
    QTest::mouseClick(list, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(list->view()->isVisible(), kPatience);
    // Down moves only the highlight within the pop-up; the list's own selection would change if
    // the entry were accepted.
    QTest::keyClick(list->view(), Qt::Key_Down);
    // The active pop-up is the window around the view, not the view itself, and the Escape key is
    // sent to that window.
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);

    PressKey(*popup, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!list->view()->isVisible(), kPatience);
    // Index 0 is the selection from before the pop-up opened, so the highlight moved by Down has
    // been dropped.
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_finished->isEmpty());
}

// What Enter does depends on the control with the focus: fields, radio buttons and closed lists
// give Nothing, while a button acts as if clicked. ValidationMessage is a calculation that stopped
// at an invalid field.
enum class EnterOutcome { Nothing, Calculates, ValidationMessage, AboutBox };

void TarvelShellTest::enter_data()
{
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("field");   // 0: the defaults stay
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<EnterOutcome>("outcome");

    const int none = 0;
    const QString nothing;
    using O = EnterOutcome;
    // The int() casts give each cell the type declared with addColumn<int>; QtTest refuses a cell
    // of another type, such as the enum Qt::Key. Invalid text still expects Nothing, because Enter
    // in a field does not validate it.
    QTest::newRow("edit 1006, invalid integer") << int(IDC_BOSS_DAMAGE_EDIT) << int(IDC_BOSS_DAMAGE_EDIT)
                                                << QStringLiteral("abc") << int(Qt::Key_Return) << O::Nothing;
    QTest::newRow("edit 1008, invalid number, keypad Enter")
        << int(IDC_IGNORE_DEFENSE_EDIT) << int(IDC_IGNORE_DEFENSE_EDIT) << QStringLiteral("x") << int(Qt::Key_Enter)
        << O::Nothing;
    QTest::newRow("edit 1009, out of range") << int(IDC_MONSTER_DEFENSE_EDIT) << int(IDC_MONSTER_DEFENSE_EDIT)
                                             << QStringLiteral("5000") << int(Qt::Key_Return) << O::Nothing;
    // Even valid input does not calculate on Enter, so no default button may take the key from a
    // field.
    QTest::newRow("edit 1007, valid") << int(IDC_ATTACK_EDIT) << int(IDC_ATTACK_EDIT) << QStringLiteral("50")
                                      << int(Qt::Key_Return) << O::Nothing;
    QTest::newRow("radio 1005") << int(IDC_JOB_OTHER) << none << nothing << int(Qt::Key_Return) << O::Nothing;
    QTest::newRow("closed list 1001") << int(IDC_IED_FIRST_COMBO) << none << nothing << int(Qt::Key_Return)
                                      << O::Nothing;
    QTest::newRow("button 1010") << int(IDC_CALCULATE) << none << nothing << int(Qt::Key_Return) << O::Calculates;
    QTest::newRow("button 1010, keypad Enter") << int(IDC_CALCULATE) << none << nothing << int(Qt::Key_Enter)
                                               << O::Calculates;
    // Focus and typed field differ here: the key goes to the button while the invalid text stands
    // in 1006.
    QTest::newRow("button 1010, invalid integer in 1006")
        << int(IDC_CALCULATE) << int(IDC_BOSS_DAMAGE_EDIT) << QStringLiteral("abc") << int(Qt::Key_Return)
        << O::ValidationMessage;
    QTest::newRow("button 1011") << int(IDC_ABOUT) << none << nothing << int(Qt::Key_Return) << O::AboutBox;
    QTest::newRow("button 1011, keypad Enter") << int(IDC_ABOUT) << none << nothing << int(Qt::Key_Enter)
                                               << O::AboutBox;
}

void TarvelShellTest::enter()
{
    QFETCH(int, focus);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(EnterOutcome, outcome);

    // With field 0 the row leaves the defaults alone and typed is ignored.
    if (field)
        Type(field, typed);
    // The focus is set after the typing, because a row may send the key to another control than
    // the one typed into.
    Focus(focus);
    const QStringList fields = FieldTexts();
    MessageBoxWatcher watcher;
    ModalSteps steps;
    QList<SeenAbout> abouts;
    // The step must be registered before the key. The key press returns once the box has been
    // closed, which is why abouts can be counted right after it without waiting.
    if (outcome == EnterOutcome::AboutBox)
        ExpectAboutBox(steps, abouts);

    PressKey(*m_dialog, key);

    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_finished->isEmpty());
    QCOMPARE(FieldTexts(), fields);
    QCOMPARE(abouts.size(), outcome == EnterOutcome::AboutBox ? 1 : 0);
    switch (outcome) {
    case EnterOutcome::Nothing:
    case EnterOutcome::AboutBox:
        QVERIFY(watcher.Seen().isEmpty());
        QCOMPARE(LabelTexts(), kOpeningTexts);
        break;
    case EnterOutcome::Calculates: {
        QVERIFY(watcher.Seen().isEmpty());
        const QStringList results = LabelTexts();
        QVERIFY(results != kOpeningTexts);
        QTest::mouseClick(Control(IDC_CALCULATE), Qt::LeftButton); // the same inputs by mouse
        // Equal texts show that Enter ran the same calculation as a click does.
        QCOMPARE(LabelTexts(), results);
        break;
    }
    case EnterOutcome::ValidationMessage:
        QCOMPARE(watcher.Seen().size(), 1);
        QCOMPARE(watcher.Seen().first().text, kNotInteger);
        // A calculation that fails validation clears the results to the reset texts; it leaves
        // neither the opening texts nor an earlier result.
        QCOMPARE(LabelTexts(), kResetTexts);
        break;
    }
}

// --- about box ---------------------------------------------------------------

enum class AboutWayIn { ButtonClick, ContextMenuOnLabel, ContextMenuOnGroupBox, ContextMenuOnBackground };

void TarvelShellTest::aboutBoxWaysIn_data()
{
    QTest::addColumn<AboutWayIn>("way");
    QTest::newRow("click on 1011") << AboutWayIn::ButtonClick;
    QTest::newRow("context menu of label 1012") << AboutWayIn::ContextMenuOnLabel;
    QTest::newRow("context menu of a group box") << AboutWayIn::ContextMenuOnGroupBox;
    QTest::newRow("context menu of the window background") << AboutWayIn::ContextMenuOnBackground;
}

void TarvelShellTest::aboutBoxWaysIn()
{
    QFETCH(AboutWayIn, way);

    QWidget* target = m_dialog.get();
    // Positions are relative to the target widget. This one, near the window's top left corner, is
    // used as it stands for the background row.
    QPoint pressAt(2, 2);
    switch (way) {
    case AboutWayIn::ButtonClick:
        target = Control(IDC_ABOUT);
        pressAt = target->rect().center();
        break;
    case AboutWayIn::ContextMenuOnLabel:
        target = Control(IDC_RESULT_GAIN);
        pressAt = target->rect().center();
        break;
    case AboutWayIn::ContextMenuOnGroupBox:
        target = m_dialog->findChild<QGroupBox*>();
        // Close to the left edge and halfway down, for a height of 100 at (3, 50), to hit the
        // group box itself: the click goes to whichever widget lies under the point.
        pressAt = QPoint(3, target->height() / 2);
        break;
    case AboutWayIn::ContextMenuOnBackground:
        break;
    }

    ModalSteps steps;
    QStringList menuEntries;
    // The menu step is added before the step for the about box, since the menu opens first and its
    // entry leads to the box. A click on the button opens the box without a menu.
    if (way != AboutWayIn::ButtonClick) {
        steps.Then<QMenu>([&menuEntries](QMenu& menu) {
            // Separators are recorded as "-", so one that appeared between the entries would break
            // the comparison with the three expected texts.
            const auto actions = menu.actions();
            for (QAction* action : actions)
                menuEntries << (action->isSeparator() ? QStringLiteral("-") : action->text());
            // The first action is taken to be the about entry; the comparison of menuEntries
            // further down confirms that order.
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(actions.first()).center());
        });
    }
    QList<SeenAbout> seen;
    ExpectAboutBox(steps, seen);

    QTest::mouseClick(target, way == AboutWayIn::ButtonClick ? Qt::LeftButton : Qt::RightButton, {}, pressAt);
    // The menu stays open after the click; its entry opens the box later.
    QTRY_VERIFY_WITH_TIMEOUT(steps.AllDone(), kPatience);

    if (way != AboutWayIn::ButtonClick)
        QCOMPARE(menuEntries, (QStringList{kAboutEntry, kCompareEntry, kSweepEntry}));
    QCOMPARE(seen.size(), 1);
    const SeenAbout& about = seen.first();
    QCOMPARE(about.caption, kAboutCaption);
    // The expected lines come from the identity constants, so this shows that the box displays
    // them but not that they are well formed.
    QCOMPARE(about.texts, (QStringList{QString::fromUtf8(kAboutTitleLine), QString::fromUtf8(kRightsNotice),
                                       QStringLiteral("버전 ") + QString::fromUtf8(kVersionText)}));
    // Checks the form of the version independently of the constant: four numbers separated by
    // dots, as in 1.0.0.1.
    QVERIFY(QRegularExpression(QStringLiteral("^버전 \\d+\\.\\d+\\.\\d+\\.\\d+$")).match(about.texts.last()).hasMatch());
    QVERIFY(about.texts.first().startsWith(QStringLiteral("타르벨, ")));
    QVERIFY(about.iconShown);
    QCOMPARE(about.okText, kOk);
    QVERIFY(about.okIsDefault);
    QVERIFY(about.focusOnOk);
    QVERIFY(about.fixedSize);
    QVERIFY(!about.minimizable);
    QCOMPARE(about.parent, m_dialog.get());
    QCOMPARE(about.modality, Qt::WindowModal);
    // One pixel is allowed because QRect::center() rounds. A window 401 wide at x 0 has its centre
    // at 200; a box 200 wide placed at 100 spans 100 to 299 and has its centre at 199.
    const QPoint offset = about.centre - m_dialog->geometry().center();
    QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1, "the about box is not centred over the window");
    QCOMPARE(about.result, int(QDialog::Accepted));
    // The box must be destroyed after use, not left behind as a hidden child of the window.
    QVERIFY(m_dialog->findChildren<CAboutDlg*>().isEmpty());
    ExpectUsable();
}

void TarvelShellTest::aboutBoxWaysOut_data()
{
    QTest::addColumn<CloseWay>("way");
    QTest::addColumn<int>("result");
    // Only the button and Enter accept; the two Escape rows, the close request and close() all end
    // in Rejected.
    QTest::newRow("click on 확인") << CloseWay::ClickOk << int(QDialog::Accepted);
    QTest::newRow("Enter") << CloseWay::Enter << int(QDialog::Accepted);
    QTest::newRow("Escape") << CloseWay::Escape << int(QDialog::Rejected);
    QTest::newRow("Shift+Escape") << CloseWay::ShiftEscape << int(QDialog::Rejected);
    QTest::newRow("close request") << CloseWay::CloseRequest << int(QDialog::Rejected);
    QTest::newRow("close()") << CloseWay::CloseCall << int(QDialog::Rejected);
}

void TarvelShellTest::aboutBoxWaysOut()
{
    QFETCH(CloseWay, way);
    QFETCH(int, result);

    ModalSteps steps;
    QList<SeenAbout> seen;
    ExpectAboutBox(steps, seen, way);
    QTest::mouseClick(Control(IDC_ABOUT), Qt::LeftButton);

    // No wait is needed: the click on the button returns only after the box has closed. By the
    // context menu the box opens later, so aboutBoxWaysIn has to wait.
    QVERIFY(steps.AllDone());
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().result, result);
    QVERIFY(m_dialog->findChildren<CAboutDlg*>().isEmpty());
    // Opening and closing the box must not calculate; ExpectUsable() comes after this check
    // because it does.
    QCOMPARE(LabelTexts(), kOpeningTexts);
    ExpectUsable();
}

// While the about box is open, clicks and keys aimed at the main window do
// not reach it.
void TarvelShellTest::aboutBoxBlocksTheMainWindow()
{
    // The invalid text makes a blocked click provable: if the click on the calculate button got
    // through, it would open a validation message and the watcher would record it.
    Type(IDC_BOSS_DAMAGE_EDIT, QStringLiteral("abc"));
    ModalSteps steps;
    bool aboutWasModal = false;
    steps.Then<CAboutDlg>([this, &aboutWasModal](CAboutDlg& about) {
        aboutWasModal = QApplication::activeModalWidget() == &about;
        // Each of these three inputs would leave a trace if it reached the window: a message box,
        // a closed window, or a second about box.
        QTest::mouseClick(Control(IDC_CALCULATE), Qt::LeftButton);
        PressKey(*m_dialog, Qt::Key_Escape);
        QTest::mouseClick(Control(IDC_ABOUT), Qt::LeftButton);
        Close(about, CloseWay::ClickOk);
    });
    MessageBoxWatcher watcher;
    Focus(IDC_ABOUT);
    PressKey(*m_dialog, Qt::Key_Return);

    QVERIFY(steps.AllDone());
    QVERIFY(aboutWasModal);
    QVERIFY(watcher.Seen().isEmpty()); // the click on 1010 never calculated
    QCOMPARE(LabelTexts(), kOpeningTexts);
    QVERIFY(m_dialog->findChildren<CAboutDlg*>().isEmpty());
    // The Escape sent to the window while it was blocked has not closed it after the box was gone
    // either.
    QVERIFY(m_dialog->isVisible());
}

// --- the strip under the window ----------------------------------------------

void TarvelShellTest::stripOpensItsWindowsByKeyboard_data()
{
    QTest::addColumn<int>("tabs"); // Tab presses from field 1006 first
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("focused"); // where the Tab presses end; 0: not checked
    QTest::addColumn<QString>("opens");
    const QString compare = QStringLiteral("잠재능력 비교");
    const QString sweep = QStringLiteral("방어율별 최적 배치");
    // Held as an int because the column is declared as int; the test turns the value back into
    // modifier flags.
    const int none = Qt::NoModifier;
    QTest::newRow("Tab to 1025, Space") << 6 << int(Qt::Key_Space) << none << int(IDC_COMPARE) << compare;
    QTest::newRow("Tab to 1025, Enter") << 6 << int(Qt::Key_Return) << none << int(IDC_COMPARE) << compare;
    QTest::newRow("Tab to 1026, Space") << 7 << int(Qt::Key_Space) << none << int(IDC_SWEEP) << sweep;
    // A negative count means Shift+Tab. One step back from field 1006 wraps around to 1026, the
    // last tab stop.
    QTest::newRow("Shift+Tab to 1026, Enter") << -1 << int(Qt::Key_Return) << none << int(IDC_SWEEP) << sweep;
    // Without any Tab press the focus stays in the field, so the mnemonic has to work while the
    // user is typing there.
    QTest::newRow("Alt+P in field 1006") << 0 << int(Qt::Key_P) << int(Qt::AltModifier) << 0 << compare;
    QTest::newRow("Alt+D in field 1006") << 0 << int(Qt::Key_D) << int(Qt::AltModifier) << 0 << sweep;
}

// The strip's buttons are tab stops after the template's and carry the menu
// entries' mnemonics: each window opens from the keyboard alone, on a fresh
// calculation of the stats on screen.
void TarvelShellTest::stripOpensItsWindowsByKeyboard()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, focused);
    QFETCH(QString, opens);
    // The Tab counts of the rows start from this field, so the window must open with the focus in
    // it.
    QCOMPARE(QApplication::focusWidget(), Control(IDC_BOSS_DAMAGE_EDIT));
    // The sign gives the direction and the size the number of presses: 6 sends six Tabs, -1 sends
    // one Shift+Tab, which Qt reports as Key_Backtab with the Shift modifier.
    for (int i = 0; i < std::abs(tabs); ++i)
        PressKey(*m_dialog, tabs > 0 ? Qt::Key_Tab : Qt::Key_Backtab, tabs > 0 ? Qt::NoModifier : Qt::ShiftModifier);
    if (focused)
        QCOMPARE(QApplication::focusWidget(), Control(focused));

    ModalSteps steps;
    QString caption;
    QWidget* parent = nullptr;
    // The step accepts any QDialog, so it is the recorded caption that tells which window the key
    // opened. The values are copied before reject(), as the window may be gone afterwards.
    steps.Then<QDialog>([&caption, &parent](QDialog& window) {
        caption = window.windowTitle();
        parent = window.parentWidget();
        window.reject();
    });
    PressKey(*m_dialog, key, Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY_WITH_TIMEOUT(steps.AllDone(), kPatience);
    QCOMPARE(caption, opens);
    QCOMPARE(parent, m_dialog.get());
    QVERIFY(LabelTexts() != kOpeningTexts); // it calculated first
    ExpectUsable();
}

// --- help key ----------------------------------------------------------------

void TarvelShellTest::helpKeyInTheWindow_data()
{
    QTest::addColumn<int>("focus");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("message");

    const std::pair<int, const char*> controls[] = {
        {IDC_BOSS_DAMAGE_EDIT, "edit 1006"},
        {IDC_CALCULATE, "button 1010"},
        {IDC_JOB_OTHER, "radio 1005"},
        {IDC_BOSS_TRAILING_COMBO, "closed list 1003"},
    };
    // Four controls with four key combinations give 16 rows; only F1 without a modifier is
    // expected to bring the message.
    for (const auto& [id, control] : controls) {
        QTest::addRow("%s, F1", control) << id << Qt::KeyboardModifiers() << true;
        // The conversion to KeyboardModifiers matches the column's type; Qt::ShiftModifier alone
        // is a value of the enum KeyboardModifier.
        QTest::addRow("%s, Shift+F1", control) << id << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::addRow("%s, Ctrl+F1", control) << id << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::addRow("%s, Alt+F1", control) << id << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    }
}

void TarvelShellTest::helpKeyInTheWindow()
{
    QFETCH(int, focus);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, message);

    Type(IDC_ATTACK_EDIT, QStringLiteral("abc")); // no transfer may read it
    Focus(focus);
    const QStringList fields = FieldTexts();
    MessageBoxWatcher watcher;
    PressKey(*m_dialog, Qt::Key_F1, modifiers);

    QCOMPARE(watcher.Seen().size(), message ? 1 : 0);
    if (message) {
        // The comparison above returns from the test when the count is wrong, so the list holds
        // exactly one entry here.
        const SeenMessageBox& box = watcher.Seen().first();
        QCOMPARE(box.caption, kCaption);
        QCOMPARE(box.text, kHelpFailed);
        QCOMPARE(box.buttons, QStringList{kOk});
        QCOMPARE(box.parent, m_dialog.get());
        QVERIFY(box.windowModal);
    }
    QCOMPARE(FieldTexts(), fields);
    QCOMPARE(LabelTexts(), kOpeningTexts);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_finished->isEmpty());
}

void TarvelShellTest::helpKeyInTheAboutBox_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("message");
    QTest::newRow("F1") << Qt::KeyboardModifiers() << true;
    QTest::newRow("Shift+F1") << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+F1") << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("Alt+F1") << Qt::KeyboardModifiers(Qt::AltModifier) << false;
}

void TarvelShellTest::helpKeyInTheAboutBox()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, message);

    ModalSteps steps;
    MessageBoxWatcher watcher;
    // Qt sets this pointer to null when the box is destroyed, which is what the check near the end
    // relies on. The plain address is kept beside it because the message's parent is compared
    // after that.
    QPointer<CAboutDlg> about;
    const QWidget* aboutAddress = nullptr; // compared, never used once it is gone
    bool stillOpen = false;
    steps.Then<CAboutDlg>([&](CAboutDlg& box) {
        about = &box;
        aboutAddress = &box;
        PressKey(box, Qt::Key_F1, modifiers);
        // Read after the key and before Close(), so it tells whether the help key left the box
        // open.
        stillOpen = box.isVisible();
        Close(box, CloseWay::ClickOk);
    });
    QTest::mouseClick(Control(IDC_ABOUT), Qt::LeftButton);

    QVERIFY(steps.AllDone());
    QVERIFY(stillOpen);
    QCOMPARE(watcher.Seen().size(), message ? 1 : 0);
    if (message) {
        const SeenMessageBox& box = watcher.Seen().first();
        QCOMPARE(box.caption, kCaption);
        QCOMPARE(box.text, kHelpFailed);
        QCOMPARE(box.buttons, QStringList{kOk});
        // The message belongs to the about box where the key was pressed, not to the main window
        // behind it.
        QCOMPARE(box.parent, aboutAddress);
    }
    QVERIFY(!about);
    QCOMPARE(LabelTexts(), kOpeningTexts);
}

// --- closing -----------------------------------------------------------------

void TarvelShellTest::closingWithInvalidTextEndsAtOnce_data()
{
    QTest::addColumn<CloseWay>("way");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    // Each row leaves text that a calculation would have to reject, and closing must neither
    // validate nor report it.
    QTest::newRow("close request, no integer in 1006")
        << CloseWay::CloseRequest << int(IDC_BOSS_DAMAGE_EDIT) << QStringLiteral("abc");
    QTest::newRow("close request, 1009 out of range")
        << CloseWay::CloseRequest << int(IDC_MONSTER_DEFENSE_EDIT) << QStringLiteral("5000");
    QTest::newRow("close(), no number in 1008")
        << CloseWay::CloseCall << int(IDC_IGNORE_DEFENSE_EDIT) << QStringLiteral("x");
}

void TarvelShellTest::closingWithInvalidTextEndsAtOnce()
{
    QFETCH(CloseWay, way);
    QFETCH(int, field);
    QFETCH(QString, typed);

    Type(field, typed);
    MessageBoxWatcher watcher;
    Close(*m_dialog, way);

    // Closing only hides the window. It still belongs to m_dialog, so its labels can be read
    // below.
    QVERIFY(!m_dialog->isVisible());
    // Exactly one finish is expected, and its only argument is the dialog's result code.
    QCOMPARE(m_finished->size(), 1);
    QCOMPARE(m_finished->first().first().toInt(), int(QDialog::Rejected));
    QVERIFY(watcher.Seen().isEmpty());
    QCOMPARE(LabelTexts(), kOpeningTexts);
}

// The start-up routine names the program, runs its window modally and
// returns once the window has been closed, with invalid text in a field and
// without any message.
void TarvelShellTest::initInstanceRunsTheWindowUntilItCloses()
{
    // The window from init() goes first, so that the step below meets the one InitInstance()
    // creates. cleanup() then resets pointers that are already empty, which does nothing.
    m_finished.reset();
    m_dialog.reset();

    ModalSteps steps;
    QPointer<CTarvelDlg> window;
    QString title;
    bool focusInFirstField = false;
    bool hasIcon = false;
    // Runs while InitInstance() is showing its window. The close request has to come last: without
    // it the call would not return.
    steps.Then<CTarvelDlg>([&](CTarvelDlg& dlg) {
        window = &dlg;
        title = dlg.windowTitle();
        focusInFirstField = QApplication::focusWidget() == FindControl(dlg, IDC_BOSS_DAMAGE_EDIT);
        hasIcon = !dlg.windowIcon().isNull();
        auto* edit = FindControl<QLineEdit>(dlg, IDC_BOSS_DAMAGE_EDIT);
        // Ctrl+A selects the text in the field, so the typed letters replace it instead of being
        // added to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("abc"));
        // With invalid text in the field, neither key may close the window or bring up a message;
        // the empty watcher confirms the latter.
        PressKey(dlg, Qt::Key_Escape);
        PressKey(dlg, Qt::Key_Return);
        RequestClose(dlg);
    });
    MessageBoxWatcher watcher;

    // Blocks until the step above has closed the window. The expected return value is false even
    // though the run went well.
    QVERIFY(!m_app->InitInstance());

    QVERIFY(steps.AllDone());
    QVERIFY(!window); // destroyed on the way out
    QCOMPARE(title, kCaption);
    QVERIFY(focusInFirstField);
    QVERIFY(hasIcon);
    QVERIFY(watcher.Seen().isEmpty());
    // The window class is ASCII; what the user reads is the caption.
    QCOMPARE(QApplication::applicationName(), QStringLiteral("tarvel"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.0.0.1"));
    QVERIFY(!QApplication::windowIcon().isNull());
}

void TarvelShellTest::fieldMenusAreKorean_data()
{
    QTest::addColumn<int>("id");
    for (const int id : window_probe::kEditIds)
        QTest::addRow("edit %d", id) << id;
}

// The toolkit's own texts come in Korean whatever the locale: a right click
// on a field opens its standard menu, and no entry of it reads in English.
// Mnemonics such as "(&U)" and the key names after a tab are left aside.
void TarvelShellTest::fieldMenusAreKorean()
{
    QFETCH(int, id);
    auto* field = Control<QLineEdit>(id);
    QTest::mouseClick(field, Qt::RightButton, {}, QPoint(5, 5));
    // The menu may appear only after the click has returned, so the test waits for it; the cast
    // below relies on the type checked here.
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = static_cast<QMenu*>(QApplication::activePopupWidget());

    // Removes a mnemonic in brackets together with its letter, which would otherwise count as
    // English, and also a lone ampersand. "실행 취소(&U)" followed by a tab and "Ctrl+Z" is cut at the
    // tab and becomes "실행 취소", while "&Undo" becomes "Undo" and is reported.
    const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&"));
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QStringList english;
    int entries = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ++entries;
        const QString text = action->text().section(QLatin1Char('\t'), 0, 0).remove(mnemonic);
        if (text.contains(latin))
            english << action->text();
    }
    // Closed before the checks, because a failed check returns at once and would leave the menu
    // open over the window.
    menu->close();
    // A menu without entries would pass the next check, so at least one is required.
    QVERIFY(entries > 0);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" / "))));
}

int main(int argc, char* argv[])
{
    // The variable must be set before the QApplication is constructed, as that is when Qt picks
    // its platform. A value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared after the application object and so destroyed before it; the windows the tests
    // create need a living QApplication.
    TarvelShellTest test;
    // Returns 0 when all tests pass and another value otherwise, which becomes the exit code. The
    // arguments can select single tests or rows.
    return QTest::qExec(&test, argc, argv);
}

#include "tarvel_shell_test.moc"
