/*
 * Maps a key press to the action a window takes, from the press alone and with no state kept
 * between calls. Both windows test for the help request first.
 */
#include "dialog_keys.h"

namespace tarvel {

namespace {

// F1 with Shift, Ctrl or Alt held is no help request.
bool IsHelpRequest(const KeyDown& key) { return key.key == DialogKey::F1 && !key.shift && !key.control && !key.alt; }

} // namespace

KeyAction MainWindowKeyAction(const KeyDown& key)
{
    if (IsHelpRequest(key))
        return KeyAction::Help;
    // Has to precede the switch, or Escape would be swallowed and Enter would become the accept
    // command while a list is open.
    if (key.target == KeyTarget::OpenList)
        return KeyAction::PassOn;
    switch (key.key) {
    case DialogKey::Escape:
        return KeyAction::Swallow;
    case DialogKey::Enter:
        return key.target == KeyTarget::PushButton ? KeyAction::PressFocusedButton : KeyAction::Accept;
    default:
        return KeyAction::PassOn;
    }
}

KeyAction AboutBoxKeyAction(const KeyDown& key)
{
    if (IsHelpRequest(key))
        return KeyAction::Help;
    if (key.key == DialogKey::Escape)
        return KeyAction::Cancel;
    return KeyAction::PassOn;
}

} // namespace tarvel
