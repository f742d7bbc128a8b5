/*
 * Each test goes through KeyDown first and reads the key only when that gives a pointer, so other
 * event types simply answer false.
 */
#include "dialog_keys.h"

#include <QKeyEvent>

namespace tarvel {

namespace {

const QKeyEvent* KeyDown(const QEvent& event)
{
    // The type is checked before the cast because only key events are QKeyEvent objects.
    return event.type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(&event) : nullptr;
}

} // namespace

bool IsEscapeKeyDown(const QEvent& event)
{
    const QKeyEvent* key = KeyDown(event);
    return key && key->key() == Qt::Key_Escape;
}

bool IsEnterKeyDown(const QEvent& event)
{
    const QKeyEvent* key = KeyDown(event);
    return key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

bool IsHelpKeyDown(const QEvent& event)
{
    const QKeyEvent* key = KeyDown(event);
    // Other modifiers, such as the keypad's, do not block F1.
    constexpr Qt::KeyboardModifiers kBlocking = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return key && key->key() == Qt::Key_F1 && !(key->modifiers() & kBlocking);
}

} // namespace tarvel
