#include "system_command.h"

#include "dialog_template.h"
#include "string_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace {

struct SystemCommandCase {
    std::string name;
    std::uint32_t commandWord;
    bool opensAbout;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const SystemCommandCase& row, std::ostream* out)
{
    *out << row.name;
}

class SystemCommandTest : public testing::TestWithParam<SystemCommandCase> {};

TEST_P(SystemCommandTest, OnlyTheAboutCommandOpensTheAboutBox)
{
    const SystemCommandCase& row = GetParam();
    EXPECT_EQ(tarvel::IsAboutSystemCommand(row.commandWord), row.opensAbout);
}

// The words 0x0010 to 0x001F count as one command, and 0x10010 joins them once the bits above 15
// are dropped; the neighbours 0x000F and 0x0020 fix both ends of that range.
INSTANTIATE_TEST_SUITE_P(
    CommandWords, SystemCommandTest,
    testing::Values(
        SystemCommandCase{"AboutExactly", 0x0010, true},
        SystemCommandCase{"AboutWithLowFlagBit", 0x0011, true},
        SystemCommandCase{"AboutWithAllLowFlagBits", 0x001F, true},
        SystemCommandCase{"AboutWithBitAbove15", 0x10010, true},
        SystemCommandCase{"JustBelowAbout", 0x000F, false},
        SystemCommandCase{"NextCommandUp", 0x0020, false},
        SystemCommandCase{"Close", 0xF060, false},
        SystemCommandCase{"Minimise", 0xF020, false}),
    [](const testing::TestParamInfo<SystemCommandCase>& info) { return info.param.name; });

struct CommandCase {
    std::string name;
    std::uint32_t commandWord;
    std::uint32_t command;
};

void PrintTo(const CommandCase& row, std::ostream* out) { *out << row.name; }

class SystemCommandOfTest : public testing::TestWithParam<CommandCase> {};

TEST_P(SystemCommandOfTest, IgnoresThePlatformsFlagBits)
{
    EXPECT_EQ(tarvel::SystemCommandOf(GetParam().commandWord), GetParam().command);
}

// The low bits are cut, not rounded: 0x002F gives 0x0020 although 0x0030 is nearer. The words are
// spelled as numbers, so a changed IDM_SWEEPBOX fails here.
INSTANTIATE_TEST_SUITE_P(
    CommandWords, SystemCommandOfTest,
    testing::Values(CommandCase{"SweepExactly", 0x0030, tarvel::IDM_SWEEPBOX},
                    CommandCase{"SweepWithAllLowFlagBits", 0x003F, tarvel::IDM_SWEEPBOX},
                    CommandCase{"SweepWithBitAbove15", 0x10030, tarvel::IDM_SWEEPBOX},
                    CommandCase{"JustBelowSweep", 0x002F, 0x0020},
                    CommandCase{"Close", 0xF061, 0xF060}),
    [](const testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// The letter after the one "&" of a menu or button text, upper case; 0 when
// the text has none or more than one.
char MnemonicOf(std::string_view text)
{
    const std::size_t at = text.find('&');
    if (at == std::string_view::npos || at + 1 >= text.size() || text.find('&', at + 1) != std::string_view::npos)
        return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text[at + 1])));
}

// Alt+Space and a letter choose the system menu's first entry with that
// letter: an entry of the program's that shared one with 복원 R, 이동 M,
// 크기 조정 S, 최소화 N, 최대화 X or 닫기 C would lose to it or take its place.
TEST(SystemMenuEntries, EachHasALetterOfItsOwn)
{
    const std::set<char> systems{'R', 'M', 'S', 'N', 'X', 'C'};
    std::set<char> taken;
    for (const tarvel::SystemMenuEntry& entry : tarvel::kSystemMenuEntries) {
        const std::string_view text = tarvel::LoadStringText(entry.textId);
        const char letter = MnemonicOf(text);
        ASSERT_NE(letter, 0) << text;
        EXPECT_FALSE(systems.contains(letter)) << text;
        EXPECT_TRUE(taken.insert(letter).second) << text;
    }
    EXPECT_TRUE(taken.contains('A')); // the about entry keeps its own
}

// The strip's buttons open what the menu's entries open, by the same letters.
TEST(SystemMenuEntries, StripButtonsShareTheirLetters)
{
    std::set<char> menu;
    for (const tarvel::SystemMenuEntry& entry : tarvel::kSystemMenuEntries) {
        if (entry.command != tarvel::IDM_ABOUTBOX)
            menu.insert(MnemonicOf(tarvel::LoadStringText(entry.textId)));
    }
    const tarvel::ControlStrip* strip = tarvel::FindDialogTemplate(tarvel::IDD_TARVEL_DIALOG)->strip;
    ASSERT_NE(strip, nullptr);
    std::set<char> buttons;
    for (const tarvel::ControlTemplate& control : strip->controls)
        buttons.insert(MnemonicOf(control.text));
    EXPECT_EQ(buttons, menu);
}

} // namespace
