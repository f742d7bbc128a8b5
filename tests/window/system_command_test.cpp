/*
 * Checks how a system command word is reduced to a command. Both functions must ignore the low
 * four bits, which Windows uses internally, and the bits above 15. One suite tests the yes-or-no
 * question for the about box, the other the reduced value itself.
 */
#include "system_command.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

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

} // namespace
