#pragma once
// The keys that the program's windows treat specially, and what each window
// does with them. Front-ends describe a key press in these terms and carry
// out the action; they decide nothing themselves.

namespace tarvel {

enum class DialogKey {
    Escape,
    Enter, // on the main keyboard or the keypad
    F1,
    Other,
};

// Where the key press goes.
enum class KeyTarget {
    PushButton,
    OpenList, // a drop-down list showing its entries
    Other,    // any other control, or the window itself
};

// One key press (not its release), auto-repeated or not.
struct KeyDown {
    DialogKey key = DialogKey::Other;
    bool shift = false;
    bool control = false;
    bool alt = false;
    KeyTarget target = KeyTarget::Other;
};

enum class KeyAction {
    PassOn,             // the toolkit's usual handling
    Swallow,            // nothing at all happens
    PressFocusedButton, // the push button that has the key is clicked
    Accept,             // the window's accept command
    Cancel,             // the window's cancel command: it closes
    Help,               // the help request
};

// The calculator window: Escape never closes it, Enter presses the push
// button that has the focus and is the (empty) accept command anywhere else,
// F1 asks for help. An open list keeps its own Escape and Enter.
KeyAction MainWindowKeyAction(const KeyDown& key);

// The about box and the sweep window: Escape closes it whatever modifiers
// are held, F1 asks for help; Enter is its default button's, as the toolkit
// handles it.
KeyAction AboutBoxKeyAction(const KeyDown& key);

} // namespace tarvel
