#pragma once
// The keys that the program's dialogs treat specially, recognised in one
// place: the window's own handling decides what they do.

class QEvent;

namespace tarvel {

// A key press of Escape, whatever modifiers are held, auto-repeated or not.
// Its release is not a press.
bool IsEscapeKeyDown(const QEvent& event);

// A key press of Enter, on the main keyboard or the keypad.
bool IsEnterKeyDown(const QEvent& event);

// A key press of F1 with none of Shift, Ctrl and Alt held.
bool IsHelpKeyDown(const QEvent& event);

} // namespace tarvel
