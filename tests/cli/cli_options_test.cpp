// Reading the command line: accepted values land in the right field, refused
// ones end with status 2, nothing on stdout and one message naming the cause.

#include "cli_options.h"
#include "double_bits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace {

using tarvel::Bits;
using tarvel::JobKind;
using tarvel::PotentialLayout;
using tarvel::PotentialLineKind;
using tarvel::cli::CliExit;
using tarvel::cli::CliOptions;
using tarvel::cli::ParseCommandLine;

// Builds a layout from its digits in reading order: three for the weapon, three for the secondary,
// three for the emblem, so 131/121/322 is {1, 3, 1, 1, 2, 1, 3, 2, 2}. The list must not be longer
// than the layout; a shorter one leaves the other lines at zero.
PotentialLayout Layout(std::initializer_list<int> kinds)
{
    PotentialLayout layout{};
    int i = 0;
    for (const int kind : kinds)
        layout[i++] = static_cast<PotentialLineKind>(kind);
    return layout;
}

// An empty command line is a valid one and gives a full set of options, so the defaults are pinned
// down here.
TEST(CliOptionsTest, NoArgumentsGiveTheWindowDefaults)
{
    const auto parsed = ParseCommandLine({});
    ASSERT_TRUE(std::holds_alternative<CliOptions>(parsed));
    const CliOptions& o = std::get<CliOptions>(parsed);
    EXPECT_EQ(o.inputs.nBossDamage, 0);
    EXPECT_EQ(o.inputs.nAttackPercent, 0);
    // Compared as bits, so the default has to be the very double that the literal 66.67 gives, not
    // a neighbour that prints alike.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(o.inputs.dIgnoreDefense), std::bit_cast<std::uint64_t>(66.67));
    EXPECT_EQ(o.inputs.nMonsterDefense, 300);
    EXPECT_EQ(o.inputs.nJob, JobKind::OtherJob);
    EXPECT_EQ(o.values.nBossFirstLine, 40);
    EXPECT_EQ(o.values.nBossTrailingLine, 30);
    EXPECT_EQ(o.values.nIgnoreDefenseFirstLine, 40);
    EXPECT_FALSE(o.bJson);
    EXPECT_FALSE(o.bTies);
    // Empty rather than a default layout: without --layout there is nothing to evaluate.
    EXPECT_FALSE(o.evaluatedLayout.has_value());
}

struct AcceptedCase {
    const char* name;
    std::vector<std::string> arguments;
    // Tells whether the parsed options hold the expected value. It is a function and not a value
    // because the cases look at fields of different types.
    std::function<bool(const CliOptions&)> holds;
};

class AcceptedArgumentsTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedArgumentsTest, StoresTheValue)
{
    const auto parsed = ParseCommandLine(GetParam().arguments);
    // The message after << is evaluated only when the assertion fails, which is when parsed holds
    // a CliExit. Evaluated on a good parse, std::get would throw.
    ASSERT_TRUE(std::holds_alternative<CliOptions>(parsed)) << std::get<CliExit>(parsed).stderrText;
    EXPECT_TRUE(GetParam().holds(std::get<CliOptions>(parsed)));
}

// The bounds themselves are accepted, such as 2000, 1000 and 100 at the top. A minus sign is read
// as part of the number, so -0 passes as 0, and a real number may have an exponent or begin with
// its point. The two underflow cases compare bits because 0.0 == -0.0 is true and would hide a
// lost sign. The offered choices 30, 20 and 35 differ from the defaults 40, 30 and 40, so an
// option that was read and then dropped would fail.
INSTANTIATE_TEST_SUITE_P(
    Values, AcceptedArgumentsTest,
    testing::Values(
        AcceptedCase{"BossDamageUpperBound", {"--boss-damage", "2000"},
                     [](const CliOptions& o) { return o.inputs.nBossDamage == 2000; }},
        AcceptedCase{"AttackUpperBoundWithEquals", {"--attack=1000"},
                     [](const CliOptions& o) { return o.inputs.nAttackPercent == 1000; }},
        AcceptedCase{"MonsterDefenseLowerBound", {"--monster-defense", "0"},
                     [](const CliOptions& o) { return o.inputs.nMonsterDefense == 0; }},
        AcceptedCase{"MinusZeroIsZero", {"--attack", "-0"},
                     [](const CliOptions& o) { return o.inputs.nAttackPercent == 0; }},
        AcceptedCase{"IgnoreDefenseDecimal", {"--ignore-defense", "85.5"},
                     [](const CliOptions& o) { return o.inputs.dIgnoreDefense == 85.5; }},
        AcceptedCase{"IgnoreDefenseUpperBound", {"--ignore-defense", "100"},
                     [](const CliOptions& o) { return o.inputs.dIgnoreDefense == 100.0; }},
        AcceptedCase{"IgnoreDefenseExponent", {"--ignore-defense", "1e2"},
                     [](const CliOptions& o) { return o.inputs.dIgnoreDefense == 100.0; }},
        AcceptedCase{"IgnoreDefenseLeadingPoint", {"--ignore-defense", ".5"},
                     [](const CliOptions& o) { return o.inputs.dIgnoreDefense == 0.5; }},
        // Read as the window reads its field: too small for a double is 0,
        // with the sign that was written.
        AcceptedCase{"IgnoreDefenseUnderflowIsZero", {"--ignore-defense", "1e-400"},
                     [](const CliOptions& o) { return Bits(o.inputs.dIgnoreDefense) == Bits(0.0); }},
        AcceptedCase{"IgnoreDefenseNegativeUnderflowIsMinusZero", {"--ignore-defense", "-1e-400"},
                     [](const CliOptions& o) { return Bits(o.inputs.dIgnoreDefense) == Bits(-0.0); }},
        AcceptedCase{"BossFirstOffered", {"--boss-first", "30"},
                     [](const CliOptions& o) { return o.values.nBossFirstLine == 30; }},
        AcceptedCase{"BossTrailingOffered", {"--boss-trailing", "20"},
                     [](const CliOptions& o) { return o.values.nBossTrailingLine == 20; }},
        AcceptedCase{"IgnoreDefenseFirstOffered", {"--ignore-defense-first", "35"},
                     [](const CliOptions& o) { return o.values.nIgnoreDefenseFirstLine == 35; }},
        AcceptedCase{"JobZero", {"--job", "zero"}, [](const CliOptions& o) { return o.inputs.nJob == JobKind::Zero; }},
        AcceptedCase{"JobOther", {"--job", "other"},
                     [](const CliOptions& o) { return o.inputs.nJob == JobKind::OtherJob; }},
        AcceptedCase{"Switches", {"--ties", "--json"}, [](const CliOptions& o) { return o.bJson && o.bTies; }},
        AcceptedCase{"LayoutWithBlanks", {"--layout", "131 / 121 / 322"},
                     [](const CliOptions& o) {
                         // Blanks around the slashes are dropped: the nine digits are stored in a
                         // row, three for each item.
                         return o.evaluatedLayout == Layout({1, 3, 1, 1, 2, 1, 3, 2, 2});
                     }},
        // The job is known before the layout is checked, whatever the order.
        AcceptedCase{"ZeroLayoutBeforeJob", {"--layout", "121/121/332", "--job", "zero"},
                     [](const CliOptions& o) {
                         // 121/121 meets Zero's rule that weapon and secondary agree, so the
                         // layout passes although --job comes after it.
                         return o.inputs.nJob == JobKind::Zero &&
                                o.evaluatedLayout == Layout({1, 2, 1, 1, 2, 1, 3, 3, 2});
                     }}),
    [](const testing::TestParamInfo<AcceptedCase>& info) { return info.param.name; });

// The exit of a command line that must be refused, after checking what
// every refusal shares: status 2 and nothing on stdout.
CliExit Refusal(const std::vector<std::string>& arguments)
{
    const auto parsed = ParseCommandLine(arguments);
    // ADD_FAILURE and a return stand in for ASSERT_TRUE, which returns without a value and so
    // cannot be used in a function with a result. The empty exit that goes back has no message, so
    // the caller's own checks fail too.
    if (!std::holds_alternative<CliExit>(parsed)) {
        ADD_FAILURE() << "accepted";
        return {};
    }
    const CliExit& exit = std::get<CliExit>(parsed);
    // Checked with EXPECT, so that the caller still gets the exit and can report a wrong message
    // along with a wrong status.
    EXPECT_EQ(exit.nStatus, 2);
    EXPECT_EQ(exit.stdoutText, "");
    return exit;
}

// A refused command line with the fragments its message must hold, usually the option and the rule
// it broke. The rest of the wording is free; RefusalCase below fixes the whole message.
struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> mentions; // parts the message must contain
};

class RefusedArgumentsTest : public testing::TestWithParam<RefusedCase> {};

// Status and stdout are checked by Refusal; here only the message is looked at. EXPECT in the loop
// lets one run list each missing fragment.
TEST_P(RefusedArgumentsTest, ExitsWithStatusTwoAndOneMessage)
{
    const CliExit exit = Refusal(GetParam().arguments);
    for (const std::string& part : GetParam().mentions)
        EXPECT_NE(exit.stderrText.find(part), std::string::npos) << exit.stderrText << " lacks " << part;
    // One message: a single line.
    ASSERT_FALSE(exit.stderrText.empty());
    // The first line feed must be the last character, which allows exactly one line. The ASSERT
    // above is needed for this: for an empty text, size() - 1 wraps to npos, the very value find
    // returns, and the check would pass.
    EXPECT_EQ(exit.stderrText.find('\n'), exit.stderrText.size() - 1) << exit.stderrText;
}

// Which message comes back depends on how far the value gets. Text that does not read as the
// wanted kind of number is told to enter one: 12abc, +5, a leading blank, 66,67 and 0x10. Text
// that reads as a number but lies outside the range gets the range message: 99999999999, which
// does not fit 32 bits, and also nan, inf and 1e999. 3.9 is refused as an integer and not cut to
// 3. Choices name the offered values instead, even for forty. --boss is not taken as short for
// --boss-damage.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedArgumentsTest,
    testing::Values(
        RefusedCase{"BossDamageAboveRange", {"--boss-damage", "2001"}, {"--boss-damage", "0에서 2000 사이의 정수"}},
        RefusedCase{"BossDamageNegative", {"--boss-damage=-5"}, {"--boss-damage", "0에서 2000 사이의 정수"}},
        RefusedCase{"AttackBeyondInt32", {"--attack", "99999999999"}, {"--attack", "0에서 1000 사이의 정수"}},
        RefusedCase{"AttackTrailingCharacters", {"--attack", "12abc"}, {"--attack", "\"12abc\"", "정수를 입력"}},
        RefusedCase{"AttackDecimal", {"--attack", "3.9"}, {"--attack", "정수를 입력"}},
        RefusedCase{"AttackLeadingBlank", {"--attack", " 5"}, {"--attack", "정수를 입력"}},
        RefusedCase{"AttackPlusSign", {"--attack", "+5"}, {"--attack", "정수를 입력"}},
        RefusedCase{"MonsterDefenseAboveRange", {"--monster-defense", "1001"},
                    {"--monster-defense", "0에서 1000 사이의 정수"}},
        RefusedCase{"IgnoreDefenseAboveRange", {"--ignore-defense", "100.5"},
                    {"--ignore-defense", "0에서 100 사이의 숫자"}},
        RefusedCase{"IgnoreDefenseNegative", {"--ignore-defense", "-0.5"}, {"--ignore-defense", "0에서 100 사이의 숫자"}},
        RefusedCase{"IgnoreDefenseNan", {"--ignore-defense", "nan"}, {"--ignore-defense", "0에서 100 사이의 숫자"}},
        RefusedCase{"IgnoreDefenseInfinity", {"--ignore-defense", "inf"}, {"--ignore-defense", "0에서 100 사이의 숫자"}},
        RefusedCase{"IgnoreDefenseHuge", {"--ignore-defense", "1e999"}, {"--ignore-defense", "0에서 100 사이의 숫자"}},
        RefusedCase{"IgnoreDefenseDecimalComma", {"--ignore-defense", "66,67"}, {"--ignore-defense", "숫자를 입력"}},
        RefusedCase{"IgnoreDefenseHexadecimal", {"--ignore-defense", "0x10"}, {"--ignore-defense", "숫자를 입력"}},
        RefusedCase{"IgnoreDefensePercentSign", {"--ignore-defense", "66.67%"}, {"--ignore-defense", "숫자를 입력"}},
        RefusedCase{"BossFirstNotOffered", {"--boss-first", "45"}, {"--boss-first", "40, 35, 30 중 하나"}},
        RefusedCase{"BossTrailingNotOffered", {"--boss-trailing", "40"}, {"--boss-trailing", "30, 20 중 하나"}},
        RefusedCase{"IgnoreDefenseFirstNotANumber", {"--ignore-defense-first", "forty"},
                    {"--ignore-defense-first", "40, 35 중 하나"}},
        RefusedCase{"UnknownJob", {"--job", "hero"}, {"--job", "\"hero\"", "zero", "other"}},
        RefusedCase{"MalformedLayout", {"--layout", "13/121/322"}, {"--layout", "131/121/322처럼"}},
        RefusedCase{"LayoutWithKindFour", {"--layout", "131/121/324"}, {"--layout", "131/121/322처럼"}},
        RefusedCase{"BossLineOnEmblem", {"--layout", "131/121/122"}, {"--layout", "엠블렘", "보스 몬스터 공격 시 데미지"}},
        RefusedCase{"AllBossOnSecondary", {"--layout", "131/111/322"}, {"--layout", "(111)"}},
        RefusedCase{"AllIgnoreDefenseOnEmblem", {"--layout", "131/121/333"}, {"--layout", "(333)"}},
        RefusedCase{"ZeroSecondaryDiffers", {"--job", "zero", "--layout", "131/121/322"}, {"--layout", "제로", "보조 무기"}},
        RefusedCase{"UnknownOption", {"--boss", "5"}, {"알 수 없는 인수", "\"--boss\""}},
        RefusedCase{"StrayArgument", {"--json", "extra"}, {"알 수 없는 인수", "\"extra\""}},
        RefusedCase{"MissingValueAtEnd", {"--attack"}, {"--attack", "값이 없습니다"}},
        RefusedCase{"MissingValueBeforeOption", {"--attack", "--json"}, {"--attack", "값이 없습니다"}},
        RefusedCase{"EmptyValue", {"--monster-defense="}, {"--monster-defense", "값이 없습니다"}},
        RefusedCase{"RepeatedOption", {"--attack", "5", "--attack", "6"}, {"--attack", "한 번만"}},
        RefusedCase{"ValueOnSwitch", {"--json=yes"}, {"--json", "값을 붙일 수 없습니다"}}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// Refusals whose message is known to the letter.
struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string message; // without the program name and the line feed
};

class RefusalMessageTest : public testing::TestWithParam<RefusalCase> {};

// Compares all of stderr, so extra text before or after the message fails. Refusal has already
// checked the status and stdout.
TEST_P(RefusalMessageTest, IsTheOnlyOutput)
{
    EXPECT_EQ(Refusal(GetParam().arguments).stderrText, "tarvel-cli: " + GetParam().message + "\n");
}

// option is the name without the attached part: --json= is reported as --json, and -hx as -h.
std::string NoValueAllowed(const std::string& option)
{
    return option + " 옵션에는 값을 붙일 수 없습니다.";
}

// Options without a value take none: every attached value is refused with
// the same message, naming the option as written.
INSTANTIATE_TEST_SUITE_P(
    AttachedValues, RefusalMessageTest,
    testing::Values(RefusalCase{"JsonTrue", {"--json=true"}, NoValueAllowed("--json")},
                    RefusalCase{"JsonFalse", {"--json=false"}, NoValueAllowed("--json")},
                    RefusalCase{"JsonOne", {"--json=1"}, NoValueAllowed("--json")},
                    RefusalCase{"JsonEmpty", {"--json="}, NoValueAllowed("--json")},
                    RefusalCase{"TiesTrue", {"--ties=true"}, NoValueAllowed("--ties")},
                    RefusalCase{"HelpOne", {"--help=1"}, NoValueAllowed("--help")},
                    RefusalCase{"ShortHelpWithLetter", {"-hx"}, NoValueAllowed("-h")},
                    RefusalCase{"VersionEmpty", {"--version="}, NoValueAllowed("--version")},
                    RefusalCase{"AfterValidOptions", {"--attack", "5", "--ties=1"}, NoValueAllowed("--ties")}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// Expected in several cases below with the faults in different orders, which shows that the text
// of a message does not depend on what else is wrong on the line.
const std::string kBadAttack = "--attack 값 \"x\": 정수를 입력하십시오.";
const std::string kBadJob = "--job 값 \"hero\": zero(제로)와 other(그 외 직업) 중 하나를 입력하십시오.";
const std::string kUnknownBogus = "알 수 없는 인수입니다: \"--bogus\". 사용법은 --help로 볼 수 있습니다.";

// The message is about the first argument on the command line that is wrong,
// and about what is wrong with it.
INSTANTIATE_TEST_SUITE_P(
    FirstFaults, RefusalMessageTest,
    testing::Values(
        // After an option that takes a value, any argument not beginning
        // with "--" is that value.
        RefusalCase{"NegativeInfinityIsAValue", {"--ignore-defense", "-inf"},
                    "--ignore-defense 값 \"-inf\": 0에서 100 사이의 숫자를 입력하십시오."},
        RefusalCase{"ShortHelpAfterValueOptionIsItsValue", {"--attack", "-h"},
                    "--attack 값 \"-h\": 정수를 입력하십시오."},
        RefusalCase{"DoubleDashIsNoValue", {"--attack", "--", "5"}, "--attack 옵션에 값이 없습니다."},
        RefusalCase{"ArgumentAfterDoubleDash", {"--json", "--", "5"},
                    "알 수 없는 인수입니다: \"5\". 사용법은 --help로 볼 수 있습니다."},
        RefusalCase{"JobBeforeAttack", {"--job", "hero", "--attack", "x"}, kBadJob},
        RefusalCase{"AttackBeforeJob", {"--attack", "x", "--job", "hero"}, kBadAttack},
        RefusalCase{"BadValueBeforeUnknown", {"--attack", "x", "--bogus"}, kBadAttack},
        RefusalCase{"UnknownBeforeBadValue", {"--bogus", "--attack", "x"}, kUnknownBogus},
        RefusalCase{"BadValueBeforeMissingValue", {"--attack", "x", "--boss-damage"}, kBadAttack},
        RefusalCase{"BadValueBeforeValueOnSwitch", {"--attack", "x", "--json=1"}, kBadAttack},
        RefusalCase{"BadValueBeforeRepeat", {"--monster-defense", "5000", "--attack", "1", "--attack", "2"},
                    "--monster-defense 값 \"5000\": 0에서 1000 사이의 정수를 입력하십시오."},
        // The layout is checked against the job wherever --job stands.
        RefusalCase{"LayoutBeforeTheJobItBreaks", {"--layout", "131/121/322", "--attack", "x", "--job", "zero"},
                    "--layout 값 \"131/121/322\": 제로의 보조 무기는 무기와 같은 옵션이어야 합니다."},
        RefusalCase{"LayoutBeforeARefusedJob", {"--layout", "131/121/322", "--job", "hero"}, kBadJob}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// A refused argument is quoted as one line of valid UTF-8 that a terminal
// shows as text: control characters, "\" and bytes that are no UTF-8 are
// escaped, and a long argument is cut after 40 characters.
std::string Unknown(const std::string& shown)
{
    // shown is the argument as it must appear between the quotes, already escaped and cut. The
    // caller spells that out, so the test does not lean on the program's own escaping.
    return "알 수 없는 인수입니다: \"" + shown + "\". 사용법은 --help로 볼 수 있습니다.";
}

// Begins after the closing quote of the quoted value, which the cases put together themselves.
const std::string kNotInteger = ": 정수를 입력하십시오.";
const std::string kJobChoice = ": zero(제로)와 other(그 외 직업) 중 하나를 입력하십시오.";

// Repeats a piece of several bytes, which std::string(count, char) cannot do: 가 is three bytes in
// UTF-8, and an escape such as \x1b is four characters once written out. Zero times gives an empty
// string.
std::string Repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    HostileArguments, RefusalMessageTest,
    testing::Values(
        RefusalCase{"ColourSequence", {"--attack", "\x1b[31m1\x1b[0m"},
                    "--attack 값 \"\\x1b[31m1\\x1b[0m\"" + kNotInteger},
        RefusalCase{"CarriageReturnOverwritesTheLine", {"--job", "zero\rtarvel-cli: ok"},
                    "--job 값 \"zero\\rtarvel-cli: ok\"" + kJobChoice},
        RefusalCase{"LineFeedInAnUnknownArgument", {"--bogus\nsecond line"}, Unknown("--bogus\\nsecond line")},
        RefusalCase{"TabBellAndDelete", {"--attack", "1\t\a\x7f"}, "--attack 값 \"1\\t\\x07\\x7f\"" + kNotInteger},
        RefusalCase{"EightBitControlSequenceIntroducer", {"--attack", "\xc2\x9b" "31m"},
                    "--attack 값 \"\\u009b31m\"" + kNotInteger},
        RefusalCase{"InvalidBytes", {"--layout", "131/\xff\xfe/332"},
                    "--layout 값 \"131/\\xff\\xfe/332\": 배치는 131/121/322처럼 무기/보조 무기/엠블렘 순서로 1~3의 "
                    "숫자 세 개씩을 \"/\"로 나누어 쓰십시오 (1 보스 몬스터 공격 시 데미지, 2 공격력(마력), 3 몬스터 "
                    "방어율 무시)."},
        RefusalCase{"TruncatedHangul", {"--job", "\xec\xa0"}, "--job 값 \"\\xec\\xa0\"" + kJobChoice},
        RefusalCase{"OverlongSlash", {"--job", "\xc0\xaf"}, "--job 값 \"\\xc0\\xaf\"" + kJobChoice},
        RefusalCase{"EncodedSurrogate", {"--job", "\xed\xa0\x80"}, "--job 값 \"\\xed\\xa0\\x80\"" + kJobChoice},
        // "\" itself is escaped, so that an escape in the message always
        // stands for a byte the argument held.
        RefusalCase{"BackslashIsEscaped", {"--job", "\\x1b"}, "--job 값 \"\\\\x1b\"" + kJobChoice},
        RefusalCase{"ValidKoreanUnchanged", {"--job", "제로"}, "--job 값 \"제로\"" + kJobChoice},
        RefusalCase{"FortyCharactersUncut", {"--job", std::string(40, 'a')},
                    "--job 값 \"" + std::string(40, 'a') + "\"" + kJobChoice},
        RefusalCase{"LongArgumentCut", {"--job", std::string(128 * 1024, 'a')},
                    "--job 값 \"" + std::string(40, 'a') + "…\"" + kJobChoice},
        RefusalCase{"LongUnknownArgumentCut", {"--" + std::string(128 * 1024, 'x')},
                    Unknown("--" + std::string(38, 'x') + "…")},
        RefusalCase{"HangulCutBetweenCharacters", {"--job", Repeated("가", 41)},
                    "--job 값 \"" + Repeated("가", 40) + "…\"" + kJobChoice},
        RefusalCase{"AnEscapeCountsAsOneCharacter", {"--job", Repeated("\x1b", 41)},
                    "--job 값 \"" + Repeated("\\x1b", 40) + "…\"" + kJobChoice},
        RefusalCase{"InvalidBytesCut", {"--job", std::string(128 * 1024, '\xff')},
                    "--job 값 \"" + Repeated("\\xff", 40) + "…\"" + kJobChoice}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// --help and --version act only on a command line without faults ...
INSTANTIATE_TEST_SUITE_P(
    LeaveOptionsWithFaults, RefusalMessageTest,
    testing::Values(RefusalCase{"VersionBeforeUnknown", {"--version", "--bogus"}, kUnknownBogus},
                    RefusalCase{"HelpAfterUnknown", {"--bogus", "--help"}, kUnknownBogus},
                    RefusalCase{"HelpWithBadValue", {"--help", "--attack", "5000"},
                                "--attack 값 \"5000\": 0에서 1000 사이의 정수를 입력하십시오."}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// ... and on one without faults the first of them prints as if alone.
struct LeaveCase {
    const char* name;
    std::vector<std::string> arguments;
    // The option whose output, when given alone, the whole line must print. -h has --help here, as
    // both print the same.
    const char* winner;
};

class LeaveOptionsTest : public testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveOptionsTest, FirstOnePrintsAsIfAlone)
{
    const auto parsed = ParseCommandLine(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<CliExit>(parsed));
    const CliExit& exit = std::get<CliExit>(parsed);
    EXPECT_EQ(exit.nStatus, 0);
    // Compares with a second parse of the winner alone, so the test need not hold the help text.
    // If that parse did not end in an exit, std::get would throw and fail the test.
    EXPECT_EQ(exit.stdoutText, std::get<CliExit>(ParseCommandLine({GetParam().winner})).stdoutText);
    EXPECT_EQ(exit.stderrText, "");
}

// In two of the cases --help and --version swap places, so the result must come from their order
// and not from a fixed priority. The other options in front are valid and have no effect; not even
// --json changes the output.
INSTANTIATE_TEST_SUITE_P(
    Values, LeaveOptionsTest,
    testing::Values(LeaveCase{"ShortHelpAfterValidOptions", {"--attack", "5", "--json", "-h"}, "--help"},
                    LeaveCase{"HelpBeforeVersion", {"--help", "--version"}, "--help"},
                    LeaveCase{"VersionBeforeHelp", {"--ties", "--version", "--help"}, "--version"}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

TEST(CliOptionsTest, VersionIsTheProjectVersion)
{
    const auto parsed = ParseCommandLine({"--version"});
    ASSERT_TRUE(std::holds_alternative<CliExit>(parsed));
    const CliExit& exit = std::get<CliExit>(parsed);
    EXPECT_EQ(exit.nStatus, 0);
    // The number is written out, so a new version must be entered here as well.
    EXPECT_EQ(exit.stdoutText, "1.0.0.1\n");
    EXPECT_EQ(exit.stderrText, "");
}

// Looks for fragments rather than the whole text, so the help can be reworded. The list is kept by
// hand: an option is checked once its name is added.
TEST(CliOptionsTest, HelpNamesEveryOptionAndExitsWithZero)
{
    const auto parsed = ParseCommandLine({"--help"});
    ASSERT_TRUE(std::holds_alternative<CliExit>(parsed));
    const CliExit& exit = std::get<CliExit>(parsed);
    EXPECT_EQ(exit.nStatus, 0);
    EXPECT_EQ(exit.stderrText, "");
    // --ignore-defense ends in a blank here because it is also the start of
    // --ignore-defense-first; without the blank, the longer name alone would satisfy the search.
    // The last three entries look for the usage heading, a default and a list of choices.
    for (const char* option : {"--boss-damage", "--attack", "--ignore-defense ", "--monster-defense", "--boss-first",
                               "--boss-trailing", "--ignore-defense-first", "--job", "--json", "--ties", "--layout",
                               "--stats-include-current",
                               "--version", "사용법", "기본값 66.67", "40, 35, 30 중 하나"})
        EXPECT_NE(exit.stdoutText.find(option), std::string::npos) << option;
}

} // namespace
