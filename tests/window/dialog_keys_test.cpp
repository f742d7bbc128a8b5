// What each window does with a key press, as both front-ends carry it out.

#include "dialog_keys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using tarvel::DialogKey;
using tarvel::KeyAction;
using tarvel::KeyDown;
using tarvel::KeyTarget;

// Tables one key press per row with the action expected from the main window and from the about
// box, and runs each row through both decision functions. Only the returned action is compared; no
// window is opened and no action is carried out. A press consists of the key, its modifiers and
// the kind of control that has the focus.
struct KeyCase {
    std::string name;
    KeyDown key;
    KeyAction inMainWindow;
    KeyAction inAboutBox;
};

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

// The target comes second here but last in KeyDown, so that most rows can leave out the modifiers.
// Shift, control and alt follow in that order: false, true, true means Ctrl+Alt.
KeyDown Press(DialogKey key, KeyTarget target = KeyTarget::Other, bool shift = false, bool control = false,
              bool alt = false)
{
    return {key, shift, control, alt, target};
}

constexpr auto kButton = KeyTarget::PushButton;
constexpr auto kOpenList = KeyTarget::OpenList;

// In the main window an open list gets Escape and Enter itself, yet F1 still asks for help there.
// The about box gives the same action whatever the target. Modifiers don't change the Escape and
// Enter rows that have them, but any one of them turns F1 into a key that is passed on.
const KeyCase kCases[] = {
    {"EscapeInAField", Press(DialogKey::Escape), KeyAction::Swallow, KeyAction::Cancel},
    {"EscapeOnAButton", Press(DialogKey::Escape, kButton), KeyAction::Swallow, KeyAction::Cancel},
    {"ShiftEscape", Press(DialogKey::Escape, KeyTarget::Other, true), KeyAction::Swallow, KeyAction::Cancel},
    {"CtrlAltEscape", Press(DialogKey::Escape, kButton, false, true, true), KeyAction::Swallow, KeyAction::Cancel},
    {"EscapeInAnOpenList", Press(DialogKey::Escape, kOpenList), KeyAction::PassOn, KeyAction::Cancel},
    {"EnterInAField", Press(DialogKey::Enter), KeyAction::Accept, KeyAction::PassOn},
    {"EnterOnAButton", Press(DialogKey::Enter, kButton), KeyAction::PressFocusedButton, KeyAction::PassOn},
    {"ShiftEnterOnAButton", Press(DialogKey::Enter, kButton, true), KeyAction::PressFocusedButton,
     KeyAction::PassOn},
    {"EnterInAnOpenList", Press(DialogKey::Enter, kOpenList), KeyAction::PassOn, KeyAction::PassOn},
    {"F1", Press(DialogKey::F1), KeyAction::Help, KeyAction::Help},
    {"F1OnAButton", Press(DialogKey::F1, kButton), KeyAction::Help, KeyAction::Help},
    {"F1InAnOpenList", Press(DialogKey::F1, kOpenList), KeyAction::Help, KeyAction::Help},
    {"ShiftF1", Press(DialogKey::F1, KeyTarget::Other, true), KeyAction::PassOn, KeyAction::PassOn},
    {"CtrlF1", Press(DialogKey::F1, KeyTarget::Other, false, true), KeyAction::PassOn, KeyAction::PassOn},
    {"AltF1", Press(DialogKey::F1, KeyTarget::Other, false, false, true), KeyAction::PassOn, KeyAction::PassOn},
    {"OtherKey", Press(DialogKey::Other), KeyAction::PassOn, KeyAction::PassOn},
    {"OtherKeyOnAButton", Press(DialogKey::Other, kButton), KeyAction::PassOn, KeyAction::PassOn},
};

class DialogKeysTest : public testing::TestWithParam<KeyCase> {};

TEST_P(DialogKeysTest, MainWindow) { EXPECT_EQ(tarvel::MainWindowKeyAction(GetParam().key), GetParam().inMainWindow); }

TEST_P(DialogKeysTest, AboutBox) { EXPECT_EQ(tarvel::AboutBoxKeyAction(GetParam().key), GetParam().inAboutBox); }

// The row names become test name suffixes, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, DialogKeysTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

} // namespace
