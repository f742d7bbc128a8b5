/*
 * Sends input to widgets for the tests, keys through the platform window in PressKey and straight
 * to the field in TypeInto, with failures reported by QtTest macros.
 */
#include "key_presses.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

void PressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    QWindow* window = widget.window()->windowHandle();
    QVERIFY(window);
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers);
    // A held key: repeats are further presses with no release between them.
    if (autoRepeat) {
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, {}, true);
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, {}, true);
    }
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers);
}

void TypeInto(QLineEdit& edit, const QString& text)
{
    QTest::mouseClick(&edit, Qt::LeftButton);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
    QCOMPARE(edit.text(), text);
}
