#include "key_presses.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

void PressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    QWindow* window = widget.window()->windowHandle();
    QVERIFY(window);
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers);
    if (autoRepeat) {
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, {}, true);
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, {}, true);
    }
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers);
}
