#pragma once
// Key presses as the platform delivers them.

#include <Qt>

class QLineEdit;
class QString;
class QWidget;

// Presses a key as the platform delivers it to the window that holds
// `widget`: to its focus widget, or to the open pop-up, unless a modal window
// blocks it. QTest's own key functions cannot send an auto-repeated press.
void PressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false);

// Replaces a field's text as a user does: a click into it, Ctrl+A, Delete,
// then the text key by key.
void TypeInto(QLineEdit& edit, const QString& text);
