// The calculator window driven as a user drives it: typing, clicking,
// picking list entries, reading labels and message boxes.

#include "dialog_builder.h"
#include "key_presses.h"
#include "message_box_watcher.h"
#include "resource_ids.h"
#include "tarvel_dlg.h"
#include "window_probe.h"
#include "window_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace tarvel;
using namespace window_texts;
using window_probe::kEditIds;

namespace {

// Drives the main calculator window through its fields, lists, radio buttons and calculate button,
// and compares its labels and message boxes with fixed texts. Most tests follow one path: type the
// stats, press the button, then read the labels with LabelTexts, whose first four texts are
// results and the remaining nine the potential lines. Tests that expect or rule out a message box
// create a MessageBoxWatcher before the press. Others check the layout, tab order and accessible
// names. Each test has its own window, so selections and typed texts do not carry over.
const QString kNotNumber = QStringLiteral("숫자를 입력하십시오.");
const QString kBossRange = QStringLiteral("0에서 2000 사이의 정수를 입력하십시오.");
// Shared by the attack and the monster defense fields, which have the same limits.
const QString kThousandRange = QStringLiteral("0에서 1000 사이의 정수를 입력하십시오.");
const QString kIgnoreRange = QStringLiteral("0에서 100 사이의 숫자를 입력하십시오.");

// The line break is part of the label's text and is compared with it, so the boss lines take two
// rows on screen.
const QString kBossFirst40 = QStringLiteral("보스 몬스터 공격 시 데미지 :\n +40%");
const QString kBossTrailing30 = QStringLiteral("보스 몬스터 공격 시 데미지 :\n +30%");
const QString kIgnoreFirst40 = QStringLiteral("몬스터 방어율 무시 : +40%");
// The ignore-defense trailing magnitude has no list in the window, unlike the two boss magnitudes
// and the first ignore-defense one, so it is 30 in each expected layout.
const QString kIgnoreTrailing = QStringLiteral("몬스터 방어율 무시 : +30%");
const QString kAttackFirst = QStringLiteral("공격력(마력) : +12%");
const QString kAttackTrailing = QStringLiteral("공격력(마력) : +9%");


// Three lines each for weapon, secondary weapon and emblem, the first line before the two trailing
// ones. Weapon and secondary weapon are equal here, which is why choosing 제로 leaves this layout
// unchanged.
const QStringList kDefaultLines{kBossFirst40,  kIgnoreTrailing, kBossTrailing30,
                                kBossFirst40,  kIgnoreTrailing, kBossTrailing30,
                                kIgnoreFirst40, kIgnoreTrailing, kAttackTrailing};


} // namespace

// The private slots are the tests; a slot with the suffix _data supplies the rows for the test of
// the same name, which then runs once per row. init and cleanup surround each row, not just each
// test.
class TarvelDlgTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithTemplateState();
    void templateControlsInOrder();
    void textsFitTheirControls();
    void windowIsFixedSize();
    void tabCyclesTheTabStops();
    void listsAndRadiosAreNotReachedByTab();
    void controlsAreNamedForScreenReaders_data();
    void controlsAreNamedForScreenReaders();

    void integerFieldConversion_data();
    void integerFieldConversion();
    void realFieldConversion_data();
    void realFieldConversion();
    void rejectedInput_data();
    void rejectedInput();
    void onlyFirstFailingFieldIsReported();

    void calculation_data();
    void calculation();
    void boundsAreInclusive_data();
    void boundsAreInclusive();
    void notANumberIgnoreDefenseResetsWithoutMessage();
    void failedTransferNeverLeavesOldResults_data();
    void failedTransferNeverLeavesOldResults();
    void acceptedAgainAfterRejectionShowsOldResults();
    void listSelectionsChangeMagnitudes_data();
    void listSelectionsChangeMagnitudes();
    void jobRadioButtons_data();
    void jobRadioButtons();

private:
    // Two overloads: this one serves focus and geometry checks on a control of whatever kind, the
    // template below adds the cast to a given class.
    QWidget* Control(int id) const;
    template <class T>
    T* Control(int id) const
    {
        // The cast gives null when the control is of another class, which the assertion reports in
        // debug builds.
        auto* control = qobject_cast<T*>(Control(id));
        Q_ASSERT(control);
        return control;
    }
    void Type(int id, const QString& text);
    void TypeStats(const QStringList& texts);
    void Calculate();
    void Pick(int comboId, int index);
    void ClickRadio(int id);
    QStringList LabelTexts() const { return window_probe::LabelTexts(*m_dialog); }
    void ExpectFocusWithSelection(QLineEdit* edit);

    std::unique_ptr<CTarvelDlg> m_dialog;
};

QWidget* TarvelDlgTest::Control(int id) const { return FindControl(*m_dialog, id); }

void TarvelDlgTest::Type(int id, const QString& text)
{
    TypeInto(*Control<QLineEdit>(id), text);
}

// Fills the fields in the order of kEditIds: boss damage, attack, ignore-defense, monster defense.
// A shorter list leaves the later fields as they are.
void TarvelDlgTest::TypeStats(const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        Type(kEditIds[i], texts[i]);
}

// The click is sent straight to the button, so its handler has run when this returns. That is why
// the tests read labels and watcher.Seen() directly afterwards, without waiting.
void TarvelDlgTest::Calculate() { QTest::mouseClick(Control<QPushButton>(IDC_CALCULATE), Qt::LeftButton); }

// Opens the list with the mouse, walks to the entry with the arrow keys and
// takes it with Enter.
void TarvelDlgTest::Pick(int comboId, int index)
{
    auto* combo = Control<QComboBox>(comboId);
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* view = combo->view();
    // Keys sent before the list is open would not move its highlight.
    QTRY_VERIFY(view->isVisible());
    // Signed distance from the current entry: from 0 to 2 it is 2 and Down is pressed twice, from
    // 2 to 0 it is -2 and Up is pressed twice. For the current entry itself it is 0 and just Enter
    // follows.
    const int steps = index - combo->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(view, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    // A failure here leaves Pick but not the calling test, which goes on although it is already
    // marked as failed.
    QCOMPARE(combo->currentIndex(), index);
}

// Clicks the indicator at the button's left edge.
void TarvelDlgTest::ClickRadio(int id)
{
    auto* radio = Control<QRadioButton>(id);
    // A radio button reacts within its indicator and text, which may be narrower than the widget,
    // so its middle is no reliable target.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}


// The field holds the window's focus with its whole text selected, also
// once the window is active again after the message box.
void TarvelDlgTest::ExpectFocusWithSelection(QLineEdit* edit)
{
    // The window's own focus widget can be asked while the window is inactive, as it may be right
    // after the message box; QApplication::focusWidget() needs an active window and is compared
    // after the activation.
    QCOMPARE(m_dialog->focusWidget(), edit);
    QCOMPARE(edit->selectedText(), edit->text());
    m_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    QCOMPARE(QApplication::focusWidget(), edit);
    // Compared a second time because regaining the focus must not drop the selection.
    QCOMPARE(edit->selectedText(), edit->text());
}

// A new window for each row of data, so lists and radio buttons start from their opening state.
// Activation is awaited because tests rely on QApplication::focusWidget().
void TarvelDlgTest::init()
{
    m_dialog = std::make_unique<CTarvelDlg>();
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
}

// Also runs after a failure, so the next test does not compete with an old window for activation.
void TarvelDlgTest::cleanup() { m_dialog.reset(); }

void TarvelDlgTest::opensWithTemplateState()
{
    QCOMPARE(m_dialog->windowTitle(), kCaption);
    QCOMPARE(Control<QLineEdit>(IDC_BOSS_DAMAGE_EDIT)->text(), QStringLiteral("0"));
    QCOMPARE(Control<QLineEdit>(IDC_ATTACK_EDIT)->text(), QStringLiteral("0"));
    QCOMPARE(Control<QLineEdit>(IDC_IGNORE_DEFENSE_EDIT)->text(), QStringLiteral("66.67"));
    QCOMPARE(Control<QLineEdit>(IDC_MONSTER_DEFENSE_EDIT)->text(), QStringLiteral("300"));

    // Reads a list's entries in order; Pick and the selection tests address them by these
    // positions.
    const auto entries = [this](int id) {
        QStringList items;
        auto* combo = Control<QComboBox>(id);
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    };
    QCOMPARE(entries(IDC_IED_FIRST_COMBO), (QStringList{QStringLiteral("40"), QStringLiteral("35")}));
    QCOMPARE(entries(IDC_BOSS_FIRST_COMBO),
             (QStringList{QStringLiteral("40"), QStringLiteral("35"), QStringLiteral("30")}));
    QCOMPARE(entries(IDC_BOSS_TRAILING_COMBO), (QStringList{QStringLiteral("30"), QStringLiteral("20")}));
    QCOMPARE(Control<QComboBox>(IDC_IED_FIRST_COMBO)->currentText(), QStringLiteral("40"));
    QCOMPARE(Control<QComboBox>(IDC_BOSS_FIRST_COMBO)->currentText(), QStringLiteral("40"));
    QCOMPARE(Control<QComboBox>(IDC_BOSS_TRAILING_COMBO)->currentText(), QStringLiteral("30"));
    // In an editable list a user could enter a magnitude that is not among the entries.
    for (int id : {IDC_IED_FIRST_COMBO, IDC_BOSS_FIRST_COMBO, IDC_BOSS_TRAILING_COMBO})
        QVERIFY(!Control<QComboBox>(id)->isEditable());

    QVERIFY(Control<QRadioButton>(IDC_JOB_OTHER)->isChecked());
    QVERIFY(!Control<QRadioButton>(IDC_JOB_ZERO)->isChecked());

    // Nothing has been calculated yet, and the window must show its opening texts instead of
    // results for the default stats.
    QCOMPARE(LabelTexts(), kOpeningTexts);

    QCOMPARE(QApplication::focusWidget(), Control(IDC_BOSS_DAMAGE_EDIT));
    // Push buttons in a dialog are auto-default unless told otherwise, and then Enter in a field
    // could press one of them.
    QVERIFY(!Control<QPushButton>(IDC_CALCULATE)->autoDefault());
    QVERIFY(!Control<QPushButton>(IDC_ABOUT)->autoDefault());
}

// Every control of the window, in creation order, with its kind and text.
void TarvelDlgTest::templateControlsInOrder()
{
    // An id of -1 marks controls that no code looks up by id. A null text means that this test
    // does not check it: fields and lists have no caption, and the result labels are compared
    // elsewhere.
    struct Expected {
        const char* kind;
        int id;
        const char* text;
    };
    const Expected expected[] = {
        {"QLineEdit", 1006, nullptr}, {"QLineEdit", 1007, nullptr}, {"QLineEdit", 1008, nullptr},
        {"QLineEdit", 1009, nullptr}, {"QPushButton", 1010, "계산하기"}, {"QPushButton", 1011, "프로그램 정보"},
        {"QLabel", -1, "1. 방무 선두 옵션(%) :"}, {"QComboBox", 1001, nullptr},
        {"QLabel", -1, "2. 보공 선두 옵션(%) :"}, {"QComboBox", 1002, nullptr},
        {"QLabel", -1, "3. 보공 후미 옵션(%) :"}, {"QComboBox", 1003, nullptr},
        {"QLabel", -1, "4. 유저 직업 :"}, {"QRadioButton", 1004, "제로"}, {"QRadioButton", 1005, "그 외 직업"},
        {"QLabel", -1, "5. 보공+댐퍼(%) :"}, {"QLabel", -1, "6. 공(마력)퍼(%) :"},
        {"QLabel", -1, "7. 실질 방무(%) :"}, {"QLabel", -1, "8. 몬스터 방어율(%) :"},
        {"QGroupBox", -1, "최적 스펙"}, {"QLabel", 1012, nullptr}, {"QLabel", 1013, nullptr},
        {"QLabel", 1014, nullptr}, {"QLabel", 1015, nullptr}, {"QGroupBox", -1, "무기"},
        {"QGroupBox", -1, "보조 무기"}, {"QGroupBox", -1, "엠블렘"}, {"QLabel", 1016, nullptr},
        {"QLabel", 1017, nullptr}, {"QLabel", 1018, nullptr}, {"QLabel", 1019, nullptr},
        {"QLabel", 1020, nullptr}, {"QLabel", 1021, nullptr}, {"QLabel", 1022, nullptr},
        {"QLabel", 1023, nullptr}, {"QLabel", 1024, nullptr},
        {"QLabel", -1, "무기류 잠재능력의 수치를 제외한 능력치를 입력해주세요."},
        // The strip under the template's area.
        {"QPushButton", 1025, "잠재능력 비교(&P)..."}, {"QPushButton", 1026, "방어율별 최적 배치(&D)..."},
    };
    // children() lists objects in creation order, which is also the order Tab follows unless it is
    // changed. Children without a controlId property, such as helper objects, are left out.
    QList<QWidget*> controls;
    for (QObject* child : m_dialog->children()) {
        if (child->isWidgetType() && child->property("controlId").isValid())
            controls << static_cast<QWidget*>(child);
    }
    // 37 controls from the template and 2 from the strip, as many as the table has entries. A
    // mismatch ends the test here, so the loop below cannot index past the table.
    QCOMPARE(controls.size(), 37 + 2);
    for (int i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i];
        // Compares the exact class, so a subclass with its own meta-object would not match.
        QCOMPARE(control->metaObject()->className(), expected[i].kind);
        QCOMPARE(control->property("controlId").toInt(), expected[i].id);
        if (!expected[i].text)
            continue;
        const QString text = QString::fromUtf8(expected[i].text);
        if (auto* label = qobject_cast<QLabel*>(control))
            QCOMPARE(label->text(), text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), text);
        else if (auto* box = qobject_cast<QGroupBox*>(control))
            QCOMPARE(box->title(), text);
    }
    // The object name is the name of the id constant; one control from the template's start and
    // the last potential line stand as samples.
    QCOMPARE(Control(IDC_CALCULATE)->objectName(), QStringLiteral("IDC_CALCULATE"));
    QCOMPARE(Control(IDC_EMBLEM_LINE_3)->objectName(), QStringLiteral("IDC_EMBLEM_LINE_3"));
}

// No text is cut off: each label, button and radio button is at least as
// large as its text needs, also after a calculation has written two lines.
void TarvelDlgTest::textsFitTheirControls()
{
    // A lambda because it runs twice. A failed check leaves the lambda at that control, so at most
    // one misfit is reported per pass.
    const auto check = [this] {
        for (QObject* child : m_dialog->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            // Lists and group boxes are left out; fields pass this line but meet neither of the
            // checks below.
            if (!widget || qobject_cast<QComboBox*>(widget) || qobject_cast<QGroupBox*>(widget))
                continue;
            // Labels without an id all report -1, so the name mostly helps for controls that have
            // one.
            const QString name = widget->objectName() + QLatin1Char(' ') + widget->property("controlId").toString();
            auto* label = qobject_cast<QLabel*>(widget);
            // A wrapping label can always be made narrower by adding lines, so what counts is the
            // height its text takes at the label's actual width.
            if (label && label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
                continue;
            }
            if (label || qobject_cast<QAbstractButton*>(widget)) {
                // Text that does not wrap is lost at the side, so the width decides.
                QVERIFY2(widget->sizeHint().width() <= widget->width(), qPrintable(name));
            }
        }
    };
    check();
    // Results can be longer than the opening texts, and boss lines contain a line break, so the
    // second pass tests other sizes than the first.
    Calculate();
    check();
}

void TarvelDlgTest::windowIsFixedSize()
{
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
    QCOMPARE(m_dialog->size(), m_dialog->minimumSize());
    const Qt::WindowFlags flags = m_dialog->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Proportions of the template: 345 by 229 dialog units, each unit a
    // quarter of the average letter width and an eighth of the line height.
    const QFontMetricsF metrics(m_dialog->font());
    // The 52 letters give the average width, and a quarter of it is one unit. With 364 pixels for
    // the letters the average is 7 and a unit 1.75, so 345 units are 603.75 and the window has to
    // be 604 pixels wide.
    const double unitX = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0 / 4.0;
    const double unitY = metrics.height() / 8.0;
    // Half a pixel is the most that rounding to whole pixels can add.
    QVERIFY(std::abs(m_dialog->width() - 345 * unitX) <= 0.5);
    // The strip adds 21 units under the template's 229, and its buttons sit
    // there, below every control of the template.
    QVERIFY(std::abs(m_dialog->height() - (229 + 21) * unitY) <= 0.5);
    const QRect calculate = Control(IDC_CALCULATE)->geometry();
    // One control from the template is enough to show that positions scale with the same units as
    // the window.
    QVERIFY(std::abs(calculate.x() - 175 * unitX) <= 0.5);
    QVERIFY(std::abs(calculate.y() - 43 * unitY) <= 0.5);
    for (const int id : {IDC_COMPARE, IDC_SWEEP}) {
        const QRect button = Control(id)->geometry();
        QVERIFY(std::abs(button.y() - 229 * unitY) <= 0.5);
        // bottom() is the last pixel row inside the button, so it has to be less than the height
        // for the button to fit.
        QVERIFY(button.bottom() < m_dialog->height());
    }
    // right() is the last pixel column inside the button; adding 1 gives the edge that the 328
    // units describe.
    QVERIFY(std::abs(Control(IDC_SWEEP)->geometry().right() + 1 - 328 * unitX) <= 0.5);
}

// The template's six, then the strip's two buttons.
void TarvelDlgTest::tabCyclesTheTabStops()
{
    // The focus starts on 1006, so the first Tab reaches 1007. The list runs past 1026 to 1006 and
    // 1007 to include the wrap from the last stop to the first.
    const QList<int> forward{1007, 1008, 1009, 1010, 1011, 1025, 1026, 1006, 1007};
    for (int id : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Control(id));
    }
    // Starts where the forward pass ended, on 1007, and wraps the other way, from 1006 to 1026.
    const QList<int> backward{1006, 1026, 1025, 1011, 1010, 1009, 1008, 1007, 1006};
    for (int id : backward) {
        // Shift+Tab arrives in Qt as the Backtab key with the Shift modifier.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Control(id));
    }
}

void TarvelDlgTest::listsAndRadiosAreNotReachedByTab()
{
    // Only the Tab part of the policy is excluded; a click may still give these controls the
    // focus, as the next step does.
    for (int id : {IDC_IED_FIRST_COMBO, IDC_BOSS_FIRST_COMBO, IDC_BOSS_TRAILING_COMBO, IDC_JOB_ZERO, IDC_JOB_OTHER})
        QVERIFY(!(Control(id)->focusPolicy() & Qt::TabFocus));
    // Leaving a clicked radio button by Tab lands on a tab stop again, the
    // next one in creation order: the strip's first button.
    ClickRadio(IDC_JOB_ZERO);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control(IDC_COMPARE));
}

// Each typed text must calculate exactly as its plain number does; the
// boss-damage total shows the number, so a misread one shows.
void TarvelDlgTest::integerFieldConversion_data()
{
    // `typed` is the text under test and `plain` the simple spelling of the same number.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("plain");
    const int boss = IDC_BOSS_DAMAGE_EDIT;
    QTest::newRow("blank before and after") << boss << QStringLiteral(" 150 ") << QStringLiteral("150");
    QTest::newRow("percent sign after") << boss << QStringLiteral("150%") << QStringLiteral("150");
    QTest::newRow("plus sign") << boss << QStringLiteral("+7") << QStringLiteral("7");
    // The sign alone is no reason to refuse: -0 is the number 0 and lies in the range, unlike -5.
    QTest::newRow("minus zero") << boss << QStringLiteral("-0") << QStringLiteral("0");
    QTest::newRow("blank then percent") << boss << QStringLiteral("250 %") << QStringLiteral("250");
    // 64 characters whose value counts as 0: the final 5 is not read, although the field keeps the
    // whole text.
    QTest::newRow("63 zeros then 5") << boss << QString(63, QLatin1Char('0')) + QLatin1Char('5') << QStringLiteral("0");
    QTest::newRow("attack with blank after") << int(IDC_ATTACK_EDIT) << QStringLiteral("200 ") << QStringLiteral("200");
    QTest::newRow("monster defense blank") << int(IDC_MONSTER_DEFENSE_EDIT) << QStringLiteral(" 250") << QStringLiteral("250");
}

void TarvelDlgTest::integerFieldConversion()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, plain);

    // The plain number goes first, so its labels become the expected texts without figures written
    // into the test.
    Type(field, plain);
    Calculate();
    const QStringList expected = LabelTexts();
    QVERIFY(expected != kResetTexts);

    // 2 is not the value of a row in the data, so the labels must change here. Without this step,
    // labels left from the first calculation would pass even if the typed text had no effect.
    Type(field, QStringLiteral("2")); // other results in between
    Calculate();
    QVERIFY(LabelTexts() != expected);
    Type(field, typed);
    // Created after the two plain calculations, so it covers just the press with the unusual
    // spelling.
    MessageBoxWatcher watcher;
    Calculate();
    QVERIFY(watcher.Seen().isEmpty());
    QCOMPARE(LabelTexts(), expected);
    QCOMPARE(Control<QLineEdit>(field)->text(), typed); // the field is not rewritten
}

void TarvelDlgTest::realFieldConversion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("plain");
    // One sign, a point at either end, an exponent and a percent sign surrounded by blanks are all
    // accepted in the ignore-defense field.
    QTest::newRow("percent sign after") << QStringLiteral("66.67%") << QStringLiteral("66.67");
    QTest::newRow("leading point") << QStringLiteral(".5") << QStringLiteral("0.5");
    QTest::newRow("trailing point") << QStringLiteral("85.") << QStringLiteral("85");
    // 100 is the upper limit and still valid. An integer field refuses the same text.
    QTest::newRow("exponent") << QStringLiteral("1e2") << QStringLiteral("100");
    QTest::newRow("blank and sign") << QStringLiteral(" +85.25") << QStringLiteral("85.25");
    QTest::newRow("percent between blanks") << QStringLiteral(" 85.5 % ") << QStringLiteral("85.5");
}

void TarvelDlgTest::realFieldConversion()
{
    QFETCH(QString, typed);
    QFETCH(QString, plain);
    Type(IDC_IGNORE_DEFENSE_EDIT, plain);
    Calculate();
    const QStringList expected = LabelTexts();
    QVERIFY(expected != kResetTexts);

    // 50 differs from each plain value above, so the labels have to change before the typed
    // spelling is tried.
    Type(IDC_IGNORE_DEFENSE_EDIT, QStringLiteral("50"));
    Calculate();
    QVERIFY(LabelTexts() != expected);
    Type(IDC_IGNORE_DEFENSE_EDIT, typed);
    MessageBoxWatcher watcher;
    Calculate();
    QVERIFY(watcher.Seen().isEmpty());
    QCOMPARE(LabelTexts(), expected);
}

void TarvelDlgTest::rejectedInput_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const int boss = IDC_BOSS_DAMAGE_EDIT;
    const int attack = IDC_ATTACK_EDIT;
    const int ignore = IDC_IGNORE_DEFENSE_EDIT;
    const int monster = IDC_MONSTER_DEFENSE_EDIT;
    // An empty field is refused and not read as 0.
    QTest::newRow("boss empty") << boss << QString() << kNotInteger;
    QTest::newRow("boss blanks only") << boss << QStringLiteral("   ") << kNotInteger;
    QTest::newRow("boss letters") << boss << QStringLiteral("abc") << kNotInteger;
    QTest::newRow("boss lone plus") << boss << QStringLiteral("+") << kNotInteger;
    QTest::newRow("boss lone minus") << boss << QStringLiteral("-") << kNotInteger;
    // 2001 is the first value above the limit; 2000 itself is accepted in boundsAreInclusive.
    QTest::newRow("boss 2001") << boss << QStringLiteral("2001") << kBossRange;
    QTest::newRow("boss -5") << boss << QStringLiteral("-5") << kBossRange;
    // Too large for a 32-bit integer, yet still a number: it has to be reported as out of range,
    // not wrapped into some other value or called text.
    QTest::newRow("boss beyond 32 bits") << boss << QStringLiteral("99999999999") << kBossRange;
    QTest::newRow("boss below 32 bits") << boss << QStringLiteral("-99999999999") << kBossRange;
    // A number followed by anything but white space and one "%" is no number.
    QTest::newRow("boss grouping comma") << boss << QStringLiteral("1,250") << kNotInteger;
    // Not cut down to 3: the integer fields take no fraction at all.
    QTest::newRow("boss fraction") << boss << QStringLiteral("3.9") << kNotInteger;
    QTest::newRow("boss exponent") << boss << QStringLiteral("1e2") << kNotInteger;
    QTest::newRow("boss hex prefix") << boss << QStringLiteral("0x10") << kNotInteger;
    QTest::newRow("boss two percent signs") << boss << QStringLiteral("12%%") << kNotInteger;
    QTest::newRow("attack letters") << attack << QStringLiteral("x1") << kNotInteger;
    QTest::newRow("attack letters after") << attack << QStringLiteral("50abc") << kNotInteger;
    QTest::newRow("ignore comma") << ignore << QStringLiteral("85,9") << kNotNumber;
    QTest::newRow("ignore letters after") << ignore << QStringLiteral("66.67x") << kNotNumber;
    QTest::newRow("monster fraction") << monster << QStringLiteral("90.5") << kNotInteger;
    QTest::newRow("attack 1001") << attack << QStringLiteral("1001") << kThousandRange;
    QTest::newRow("ignore empty") << ignore << QString() << kNotNumber;
    QTest::newRow("ignore letters") << ignore << QStringLiteral("abc") << kNotNumber;
    // Read as 1000 and refused by the range, which shows that the exponent was understood.
    QTest::newRow("ignore 1e3") << ignore << QStringLiteral("1e3") << kIgnoreRange;
    // Infinity counts as a number above the limit and gets the range message; NaN has its own test
    // because it gets none.
    QTest::newRow("ignore inf") << ignore << QStringLiteral("inf") << kIgnoreRange;
    QTest::newRow("ignore 100.5") << ignore << QStringLiteral("100.5") << kIgnoreRange;
    // Just below zero, so a check that rounds first would let it through.
    QTest::newRow("ignore negative") << ignore << QStringLiteral("-0.001") << kIgnoreRange;
    QTest::newRow("monster -1") << monster << QStringLiteral("-1") << kThousandRange;
    QTest::newRow("monster 1001") << monster << QStringLiteral("1001") << kThousandRange;
    QTest::newRow("monster letters") << monster << QStringLiteral("abc") << kNotInteger;
}

void TarvelDlgTest::rejectedInput()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    Calculate(); // earlier results that must not survive
    QVERIFY(LabelTexts() != kResetTexts);
    Type(field, typed);
    {
        // The block ends the watcher before the focus checks. `box` refers into the watcher's list
        // and is valid within the block only.
        MessageBoxWatcher watcher;
        Calculate();
        // Checked before first(), which needs an entry to exist.
        QCOMPARE(watcher.Seen().size(), 1);
        const SeenMessageBox& box = watcher.Seen().first();
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, kCaption);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QStringList{QStringLiteral("확인")});
        QCOMPARE(box.parent, m_dialog.get());
        // The box has to block the calculator window until it is answered.
        QVERIFY(box.windowModal);
    }
    auto* edit = Control<QLineEdit>(field);
    ExpectFocusWithSelection(edit);
    // The refused text stays in the field for the user to correct.
    QCOMPARE(edit->text(), typed);
    QCOMPARE(LabelTexts(), kResetTexts);
}

void TarvelDlgTest::onlyFirstFailingFieldIsReported()
{
    Type(IDC_BOSS_DAMAGE_EDIT, QStringLiteral("abc"));
    // Both fields are wrong in different ways: boss damage holds no number, monster defense lies
    // above its limit. The single message has to be the one for boss damage, and the focus has to
    // go there.
    Type(IDC_MONSTER_DEFENSE_EDIT, QStringLiteral("5000"));
    MessageBoxWatcher watcher;
    Calculate();
    QCOMPARE(watcher.Seen().size(), 1);
    QCOMPARE(watcher.Seen().first().text, kNotInteger);
    ExpectFocusWithSelection(Control<QLineEdit>(IDC_BOSS_DAMAGE_EDIT));
    QCOMPARE(LabelTexts(), kResetTexts);
}

void TarvelDlgTest::calculation_data()
{
    QTest::addColumn<QStringList>("stats");
    QTest::addColumn<bool>("zero");
    QTest::addColumn<QStringList>("results");
    // Lines are given where the layout itself is of interest. For an empty list the test just
    // requires that the slot names were replaced.
    QTest::addColumn<QStringList>("lines"); // empty: not checked

    const QStringList defaults{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("66.67"), QStringLiteral("300")};
    // The totals follow from kDefaultLines. Boss damage is 0 + 40 + 30 + 40 + 30 = 140 and attack
    // 0 + 9 = 9. Ignore-defense lines multiply what is left: 33.33% × 0.7 × 0.7 × 0.6 × 0.7 =
    // 6.859314%, so 93.140686% is ignored.
    const QStringList defaultResults{
        QStringLiteral("대미지 상승률 : 2077581.037%"), QStringLiteral("최적 보공+댐퍼 : 140%"),
        QStringLiteral("최적 공(마력)퍼 : 9%"), QStringLiteral("최적 실질 방무 : 93.140686%")};
    QTest::newRow("defaults") << defaults << false << defaultResults << kDefaultLines;
    // The default layout already has the same lines on weapon and secondary weapon, so the job
    // changes nothing.
    QTest::newRow("defaults zero") << defaults << true << defaultResults << kDefaultLines;

    // Boss damage 200 + 140 = 340 and attack 50 + 9 + 9 = 68. Of the defense 15% × 0.7 × 0.7 × 0.6
    // = 4.41% is left, which gives 95.59%.
    QTest::newRow("worked example")
        << QStringList{QStringLiteral("200"), QStringLiteral("50"), QStringLiteral("85"), QStringLiteral("300")} << false
        << QStringList{QStringLiteral("대미지 상승률 : 159.153%"), QStringLiteral("최적 보공+댐퍼 : 340%"),
                       QStringLiteral("최적 공(마력)퍼 : 68%"), QStringLiteral("최적 실질 방무 : 95.590000%")}
        << QStringList{kBossFirst40, kIgnoreTrailing, kBossTrailing30, kBossFirst40, kIgnoreTrailing,
                       kBossTrailing30, kIgnoreFirst40, kAttackTrailing, kAttackTrailing};

    // With 60% ignored, 40% of a 300% defense is left. That is 120%, more than the whole damage,
    // so the baseline is zero and the gain relative to it is infinite.
    QTest::newRow("zero baseline gives inf")
        << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("60"), QStringLiteral("300")} << false
        << QStringList{QStringLiteral("대미지 상승률 : inf%"), QStringLiteral("최적 보공+댐퍼 : 130%"),
                       QStringLiteral("최적 공(마력)퍼 : 9%"), QStringLiteral("최적 실질 방무 : 92.944000%")}
        << QStringList{};

    // At 100% ignored further ignore-defense lines add nothing, and 40 more on 2000 boss damage is
    // small. All nine lines become attack: 3 × 12 + 6 × 9 = 90, which is the gain as well since
    // attack starts at 0.
    QTest::newRow("all attack")
        << QStringList{QStringLiteral("2000"), QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("300")} << false
        << QStringList{QStringLiteral("대미지 상승률 : 90.000%"), QStringLiteral("최적 보공+댐퍼 : 2000%"),
                       QStringLiteral("최적 공(마력)퍼 : 90%"), QStringLiteral("최적 실질 방무 : 100.000000%")}
        << QStringList{kAttackFirst, kAttackTrailing, kAttackTrailing, kAttackFirst, kAttackTrailing,
                       kAttackTrailing, kAttackFirst, kAttackTrailing, kAttackTrailing};
}

void TarvelDlgTest::calculation()
{
    QFETCH(QStringList, stats);
    QFETCH(bool, zero);
    QFETCH(QStringList, results);
    QFETCH(QStringList, lines);

    // All four fields are typed, so no row depends on what the window shows at opening.
    TypeStats(stats);
    if (zero)
        ClickRadio(IDC_JOB_ZERO);
    MessageBoxWatcher watcher;
    Calculate();
    QVERIFY(watcher.Seen().isEmpty());
    const QStringList texts = LabelTexts();
    // The four result labels come first; the nine lines start at index 4.
    QCOMPARE(texts.mid(0, 4), results);
    if (!lines.isEmpty())
        QCOMPARE(texts.mid(4), lines);
    else
        QVERIFY(texts.mid(4) != kSlotNames);
    // Pressing again with the same input writes the same texts.
    Calculate();
    QCOMPARE(LabelTexts(), texts);
}

void TarvelDlgTest::boundsAreInclusive_data()
{
    // Values exactly on the limits. rejectedInput has the neighbours just outside, such as 2001,
    // 1001 and -1.
    QTest::addColumn<QStringList>("stats");
    QTest::newRow("upper bounds")
        << QStringList{QStringLiteral("2000"), QStringLiteral("1000"), QStringLiteral("100"), QStringLiteral("1000")};
    QTest::newRow("lower bounds")
        << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    // Nothing ignored against the highest defense, the least favourable pair that the fields
    // allow.
    QTest::newRow("ignore zero, monster at top")
        << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1000")};
}

void TarvelDlgTest::boundsAreInclusive()
{
    QFETCH(QStringList, stats);
    TypeStats(stats);
    MessageBoxWatcher watcher;
    Calculate();
    QVERIFY(watcher.Seen().isEmpty());
    const QStringList texts = LabelTexts();
    // The absence of a message is not enough, because NaN shows that labels can be reset silently.
    // Both parts must therefore hold calculated texts.
    QVERIFY(texts.mid(0, 4) != kResetResults);
    QVERIFY(texts.mid(4) != kSlotNames);
}

// NaN compares false with both limits, so it is neither below nor above the range. The expected
// outcome is no message but cleared labels.
void TarvelDlgTest::notANumberIgnoreDefenseResetsWithoutMessage()
{
    // Puts results on the labels first, so that the reset is visible.
    Calculate();
    Type(IDC_IGNORE_DEFENSE_EDIT, QStringLiteral("NaN"));
    MessageBoxWatcher watcher;
    Calculate();
    QVERIFY(watcher.Seen().isEmpty());
    QCOMPARE(LabelTexts(), kResetTexts);
}

// Whether the transfer stops at text that is not a number or at a number out
// of range, the labels never show results next to input that differs.
void TarvelDlgTest::failedTransferNeverLeavesOldResults_data()
{
    QTest::addColumn<QStringList>("stats");
    // The wrong text is in the second field, after a boss damage that is valid and unchanged.
    QTest::newRow("attack not a number, others in range")
        << QStringList{QStringLiteral("200"), QStringLiteral("abc"), QStringLiteral("85"), QStringLiteral("300")};
    // The last field fails, after three valid numbers that differ from the accepted ones, so a
    // transfer that stops midway has already met new values.
    QTest::newRow("monster not a number after changes")
        << QStringList{QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("80"), QStringLiteral("?")};
    QTest::newRow("ignore empty")
        << QStringList{QStringLiteral("200"), QStringLiteral("50"), QString(), QStringLiteral("300")};
}

void TarvelDlgTest::failedTransferNeverLeavesOldResults()
{
    QFETCH(QStringList, stats);
    // An accepted set first, so there are results that could be left standing.
    TypeStats({QStringLiteral("200"), QStringLiteral("50"), QStringLiteral("85"), QStringLiteral("300")});
    Calculate();
    QVERIFY(LabelTexts() != kResetTexts);
    TypeStats(stats);
    MessageBoxWatcher watcher;
    Calculate();
    // One press gives one message, even though the labels are reset as well.
    QCOMPARE(watcher.Seen().size(), 1);
    QCOMPARE(LabelTexts(), kResetTexts);
}

void TarvelDlgTest::acceptedAgainAfterRejectionShowsOldResults()
{
    TypeStats({QStringLiteral("200"), QStringLiteral("50"), QStringLiteral("85"), QStringLiteral("300")});
    Calculate();
    const QStringList accepted = LabelTexts();
    Type(IDC_ATTACK_EDIT, QStringLiteral("1001"));
    {
        // Limited to the refused press; the later, accepted one runs without a watcher.
        MessageBoxWatcher watcher;
        Calculate();
        QCOMPARE(watcher.Seen().size(), 1);
    }
    QCOMPARE(LabelTexts(), kResetTexts);
    Type(IDC_ATTACK_EDIT, QStringLiteral("50"));
    Calculate();
    // A refused press must leave nothing behind that alters the next calculation: the same stats
    // give the same texts.
    QCOMPARE(LabelTexts(), accepted);
}

void TarvelDlgTest::listSelectionsChangeMagnitudes_data()
{
    QTest::addColumn<QList<int>>("picks"); // list id, entry index, ...
    QTest::addColumn<QStringList>("stats");
    QTest::addColumn<QStringList>("lines");
    const QString boss35 = QStringLiteral("보스 몬스터 공격 시 데미지 :\n +35%");
    const QString boss20 = QStringLiteral("보스 몬스터 공격 시 데미지 :\n +20%");
    const QStringList defaults{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("66.67"), QStringLiteral("300")};
    // Entry 1 is 35 in the first-line list and 20 in the trailing list. The layout keeps its shape
    // and the boss lines show the new numbers.
    QTest::newRow("boss 35 and 20")
        << QList<int>{IDC_BOSS_FIRST_COMBO, 1, IDC_BOSS_TRAILING_COMBO, 1} << defaults
        << QStringList{boss35, kIgnoreTrailing, boss20, boss35, kIgnoreTrailing, boss20,
                       kIgnoreFirst40, kIgnoreTrailing, kAttackTrailing};
    // Starts from 0 ignored, where ignore-defense lines are worth most, so the layout contains the
    // picked 35 on the emblem's first line.
    QTest::newRow("ignore-defense 35")
        << QList<int>{IDC_IED_FIRST_COMBO, 1}
        << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("300")}
        << QStringList{kBossFirst40, kIgnoreTrailing, kIgnoreTrailing, kBossFirst40, kIgnoreTrailing,
                       kIgnoreTrailing, QStringLiteral("몬스터 방어율 무시 : +35%"), kIgnoreTrailing, kAttackTrailing};
    // Each list is moved away and then back, so a magnitude that stuck at the earlier choice would
    // show up in the lines.
    QTest::newRow("away and back to the first entries")
        << QList<int>{IDC_BOSS_FIRST_COMBO, 2, IDC_BOSS_TRAILING_COMBO, 1, IDC_IED_FIRST_COMBO, 1,
                      IDC_BOSS_FIRST_COMBO, 0, IDC_BOSS_TRAILING_COMBO, 0, IDC_IED_FIRST_COMBO, 0}
        << defaults << kDefaultLines;
}

void TarvelDlgTest::listSelectionsChangeMagnitudes()
{
    QFETCH(QList<int>, picks);
    QFETCH(QStringList, stats);
    QFETCH(QStringList, lines);
    // Takes the list two entries at a time, a control id and the index to pick there.
    for (int i = 0; i + 1 < picks.size(); i += 2)
        Pick(picks[i], picks[i + 1]);
    // The stats are typed after the picks, and the calculation uses what the lists hold when the
    // button is pressed.
    TypeStats(stats);
    Calculate();
    QCOMPARE(LabelTexts().mid(4), lines);
}

// With these stats the job decides the layout: for 제로 the secondary
// weapon must copy the weapon, which costs a little gain.
void TarvelDlgTest::jobRadioButtons_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("gain");
    // The two gains differ by 1.718 percentage points, so the first label alone tells which job
    // was used.
    const QString zero = QStringLiteral("대미지 상승률 : 612.827%");
    const QString other = QStringLiteral("대미지 상승률 : 614.545%");
    QTest::newRow("no click") << QList<int>{} << other;
    QTest::newRow("zero") << QList<int>{IDC_JOB_ZERO} << zero;
    // A second click on the chosen button must not switch it off.
    QTest::newRow("zero twice") << QList<int>{IDC_JOB_ZERO, IDC_JOB_ZERO} << zero;
    QTest::newRow("zero then other") << QList<int>{IDC_JOB_ZERO, IDC_JOB_OTHER} << other;
    // The first click repeats the opening choice and must have no effect on the second.
    QTest::newRow("other then zero") << QList<int>{IDC_JOB_OTHER, IDC_JOB_ZERO} << zero;
}

void TarvelDlgTest::jobRadioButtons()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, gain);

    TypeStats({QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("75"), QStringLiteral("300")});
    for (int id : clicks)
        ClickRadio(id);
    // The last click decides; without clicks the opening choice, 그 외 직업, stays.
    const bool zero = !clicks.isEmpty() && clicks.last() == IDC_JOB_ZERO;
    // The buttons exclude each other, so both are checked: exactly one is on.
    QCOMPARE(Control<QRadioButton>(IDC_JOB_ZERO)->isChecked(), zero);
    QCOMPARE(Control<QRadioButton>(IDC_JOB_OTHER)->isChecked(), !zero);
    Calculate();
    QCOMPARE(LabelTexts().first(), gain);
}

void TarvelDlgTest::controlsAreNamedForScreenReaders_data()
{
    // `name` is what the control is called, `labelledBy` the text of a label that is tied to it.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("labelledBy"); // empty: no label names it
    const QString none;
    // A field has no text of its own to serve as a name, so the label's text is expected both as
    // name and through the relation.
    QTest::newRow("edit 1006") << int(IDC_BOSS_DAMAGE_EDIT) << QStringLiteral("5. 보공+댐퍼(%) :")
                               << QStringLiteral("5. 보공+댐퍼(%) :");
    QTest::newRow("edit 1007") << int(IDC_ATTACK_EDIT) << QStringLiteral("6. 공(마력)퍼(%) :")
                               << QStringLiteral("6. 공(마력)퍼(%) :");
    QTest::newRow("edit 1008") << int(IDC_IGNORE_DEFENSE_EDIT) << QStringLiteral("7. 실질 방무(%) :")
                               << QStringLiteral("7. 실질 방무(%) :");
    QTest::newRow("edit 1009") << int(IDC_MONSTER_DEFENSE_EDIT) << QStringLiteral("8. 몬스터 방어율(%) :")
                               << QStringLiteral("8. 몬스터 방어율(%) :");
    // On Linux a list is named by its entry; the label comes as a relation.
    QTest::newRow("list 1001") << int(IDC_IED_FIRST_COMBO) << QStringLiteral("40")
                               << QStringLiteral("1. 방무 선두 옵션(%) :");
    QTest::newRow("list 1002") << int(IDC_BOSS_FIRST_COMBO) << QStringLiteral("40")
                               << QStringLiteral("2. 보공 선두 옵션(%) :");
    QTest::newRow("list 1003") << int(IDC_BOSS_TRAILING_COMBO) << QStringLiteral("30")
                               << QStringLiteral("3. 보공 후미 옵션(%) :");
    // Buttons and result labels carry their own text, so no other label may be attached to them.
    QTest::newRow("radio 1004") << int(IDC_JOB_ZERO) << QStringLiteral("제로") << none;
    QTest::newRow("button 1010") << int(IDC_CALCULATE) << QStringLiteral("계산하기") << none;
    QTest::newRow("result 1012") << int(IDC_RESULT_GAIN) << QStringLiteral("대미지 상승률 : 0.000%") << none;
    // Before a calculation a line label shows the name of its slot, and that is what is spoken.
    QTest::newRow("line 1024") << int(IDC_EMBLEM_LINE_3) << QStringLiteral("엠블 후미 옵션 2") << none;
    // Named as the page names them; the mnemonic is the shortcut.
    QTest::newRow("strip button 1025") << int(IDC_COMPARE) << QStringLiteral("잠재능력 비교...") << none;
    QTest::newRow("strip button 1026") << int(IDC_SWEEP) << QStringLiteral("방어율별 최적 배치...") << none;
}

// What a screen reader speaks for each control, read through the
// accessibility interface: a field is named after the label on its row, a
// list is labelled by it, every other control speaks its own text.
void TarvelDlgTest::controlsAreNamedForScreenReaders()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, labelledBy);
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Control(id));
    QVERIFY(control);
    QCOMPARE(control->text(QAccessible::Name), name);
    QStringList labels;
    // Asks for the objects that act as label for this control; each entry pairs such an object
    // with the kind of relation.
    for (const auto& [other, relation] : control->relations(QAccessible::Label))
        labels << other->text(QAccessible::Name);
    // The whole list is compared, so a second label tied to the control by mistake fails the test
    // just as a missing one does.
    QCOMPARE(labels, labelledBy.isEmpty() ? QStringList() : QStringList{labelledBy});
}

int main(int argc, char* argv[])
{
    // Must precede QApplication, which picks its platform plugin on construction. The offscreen
    // plugin needs no display; a value set by the caller is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Created after the application object and therefore destroyed before it, together with a
    // window it may still hold.
    TarvelDlgTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tarvel_dlg_test.moc"
