// Runs the built tarvel-cli and checks what it prints and its exit status.

#include "run_program.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#ifndef TARVEL_CLI_PATH
#error "TARVEL_CLI_PATH must name the built tarvel-cli"
#endif

namespace {

// Starts the executable named by TARVEL_CLI_PATH through RunProgram and examines the collected
// stdout, stderr and exit status. Ordinary runs go through RunCli, while FullStreamTest calls
// RunProgram itself because it also redirects the streams. Where the format matters the whole
// output is compared; elsewhere a fragment is searched for or the JSON is parsed. Each test starts
// its own runs, so their order does not matter.
ProgramRun RunCli(const std::vector<std::string>& arguments,
                  const std::vector<std::pair<std::string, std::string>>& environment = {})
{
    return RunProgram(TARVEL_CLI_PATH, arguments, environment);
}

TEST(CliProgramTest, DefaultsAsJson)
{
    const ProgramRun run = RunCli({"--json"});
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_EQ(run.stderrText, "");
    EXPECT_EQ(run.stdoutText, "{\n"
                              "  \"layout\": \"131/131/332\",\n"
                              "  \"damage_gain\": 2077581.0372756172,\n"
                              "  \"boss_damage\": 140,\n"
                              "  \"attack_percent\": 9,\n"
                              "  \"ignore_defense\": 93.14068600000002,\n"
                              "  \"baseline_score\": 1000.0000000021103,\n"
                              "  \"best_score\": 20776810.372800015\n"
                              "}\n");
}

TEST(CliProgramTest, DefaultsAsText)
{
    const ProgramRun run = RunCli({});
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_EQ(run.stderrText, "");
    // The same result as in the JSON test, but rounded for reading: the gain has three decimals.
    // The digits of 131 appear as lines, 1 for boss damage and 3 for ignore-defense, with +40% in
    // first place and +30% behind it.
    EXPECT_EQ(run.stdoutText, "최적 배치 131/131/332\n"
                              "  대미지 상승률 : 2077581.037%\n"
                              "  최적 보공+댐퍼 : 140%\n"
                              "  최적 공(마력)퍼 : 9%\n"
                              "  최적 실질 방무 : 93.140686%\n"
                              "\n"
                              "무기\n"
                              "  선두    보스 몬스터 공격 시 데미지 : +40%\n"
                              "  후미 1  몬스터 방어율 무시 : +30%\n"
                              "  후미 2  보스 몬스터 공격 시 데미지 : +30%\n"
                              "\n"
                              "보조 무기\n"
                              "  선두    보스 몬스터 공격 시 데미지 : +40%\n"
                              "  후미 1  몬스터 방어율 무시 : +30%\n"
                              "  후미 2  보스 몬스터 공격 시 데미지 : +30%\n"
                              "\n"
                              "엠블렘\n"
                              "  선두    몬스터 방어율 무시 : +40%\n"
                              "  후미 1  몬스터 방어율 무시 : +30%\n"
                              "  후미 2  공격력(마력) : +9%\n");
}

TEST(CliProgramTest, TiesOfTheDefaultsInVisitingOrder)
{
    const ProgramRun run = RunCli({"--json", "--ties"});
    ASSERT_EQ(run.nStatus, 0);
    const auto document = nlohmann::json::parse(run.stdoutText);
    // Swapping the two trailing lines of a group changes no total, so 113 equals 131 and 323
    // equals 332, which gives 2 * 2 * 2 = 8 ties. Arrays compare in order, and the last entry is
    // the layout that the report names as best.
    EXPECT_EQ(document.at("ties"),
              nlohmann::json({"113/113/323", "113/113/332", "113/131/323", "113/131/332", "131/113/323",
                              "131/113/332", "131/131/323", "131/131/332"}));
}

TEST(CliProgramTest, ZeroBaselineGivesInfiniteGain)
{
    // With a defense of 100 and nothing ignored, no damage is left without the lines, so the
    // baseline is 0 and any positive best score gives an infinite gain.
    const ProgramRun run =
        RunCli({"--boss-damage", "0", "--attack", "0", "--ignore-defense", "0", "--monster-defense", "100", "--json"});
    ASSERT_EQ(run.nStatus, 0);
    // JSON has no number for infinity, so the value is expected as a quoted string.
    EXPECT_NE(run.stdoutText.find("\"damage_gain\": \"Infinity\","), std::string::npos) << run.stdoutText;
    EXPECT_NE(run.stdoutText.find("\"baseline_score\": 0,"), std::string::npos) << run.stdoutText;
}

// With the defense fully in force the baseline scores 0, and a layout
// without ignore-defense lines scores 0 as well: its gain is 0 / 0.
const std::vector<std::string> kZeroOverZero = {"--ignore-defense", "0", "--monster-defense", "100", "--layout",
                                                "121/121/222"};

TEST(CliProgramTest, GainsOverAZeroBaselineAsJson)
{
    // A copy, because the shared list is const and the text test needs it without --json.
    std::vector<std::string> arguments = kZeroOverZero;
    arguments.push_back("--json");
    const ProgramRun run = RunCli(arguments);
    ASSERT_EQ(run.nStatus, 0);
    const auto document = nlohmann::json::parse(run.stdoutText);
    // One run shows both cases: the best layout has ignore-defense lines and scores above 0 over
    // the zero baseline, while the evaluated 121/121/222 has none.
    EXPECT_EQ(document.at("damage_gain"), "Infinity");
    EXPECT_EQ(document.at("evaluated").at("damage_gain"), "NaN");
}

TEST(CliProgramTest, GainsOverAZeroBaselineAsText)
{
    const ProgramRun run = RunCli(kZeroOverZero);
    ASSERT_EQ(run.nStatus, 0);
    // The text report explains the value in words, and the reason differs from the one given for
    // the evaluated layout below.
    EXPECT_NE(run.stdoutText.find("최적 배치 131/131/332\n"
                                  "  대미지 상승률 : 무한대 (잠재능력 9줄이 없을 때의 점수가 0)\n"),
              std::string::npos)
        << run.stdoutText;
    EXPECT_NE(run.stdoutText.find("지정 배치 121/121/222\n"
                                  "  대미지 상승률 : 정의되지 않음 (잠재능력 9줄이 없을 때와 이 배치의 점수가 모두 0)\n"),
              std::string::npos)
        << run.stdoutText;
}

TEST(CliProgramTest, MinusZeroKeepsItsSignThroughAJsonReader)
{
    // The layout adds no ignore-defense line to the -0 that was typed.
    const ProgramRun run = RunCli({"--ignore-defense", "-0", "--layout", "121/121/222", "--json"});
    ASSERT_EQ(run.nStatus, 0);
    const auto ignoreDefense = nlohmann::json::parse(run.stdoutText).at("evaluated").at("ignore_defense");
    // Must come before get, which throws if the value was written as a string.
    ASSERT_TRUE(ignoreDefense.is_number()) << run.stdoutText;
    // The sign bit is tested because -0.0 == 0.0 is true. The JSON reader takes a bare -0 for an
    // integer and loses the sign, so the report has to write the value in floating-point form.
    EXPECT_TRUE(std::signbit(ignoreDefense.get<double>())) << run.stdoutText;
}

TEST(CliProgramTest, EvaluatedLayoutAgainstTheBaseline)
{
    const ProgramRun run = RunCli({"--json", "--layout", "131/121/322"});
    ASSERT_EQ(run.nStatus, 0);
    // 131/121/322 has ignore-defense lines of 30 and 40: 0.3333 * 0.7 * 0.6 = 0.139986 remains,
    // hence 86.0014. Its three attack lines of 9 give 27. No comma follows the closing brace, so
    // this object must end the report.
    EXPECT_NE(run.stdoutText.find("  \"evaluated\": {\n"
                                  "    \"layout\": \"131/121/322\",\n"
                                  "    \"damage_gain\": 1767868.0159962696,\n"
                                  "    \"boss_damage\": 140,\n"
                                  "    \"attack_percent\": 27,\n"
                                  "    \"ignore_defense\": 86.0014,\n"
                                  "    \"score\": 17679680.160000004\n"
                                  "  }\n"),
              std::string::npos)
        << run.stdoutText;
}

TEST(CliProgramTest, BadArgumentExitsWithTwoAndNothingOnStdout)
{
    const ProgramRun run = RunCli({"--json", "--boss-damage", "2001"});
    EXPECT_EQ(run.nStatus, 2);
    EXPECT_EQ(run.stdoutText, "");
    EXPECT_EQ(run.stderrText, "tarvel-cli: --boss-damage 값 \"2001\": 0에서 2000 사이의 정수를 입력하십시오.\n");
}

TEST(CliProgramTest, UnknownOptionExitsWithTwoAndNothingOnStdout)
{
    const ProgramRun run = RunCli({"--frobnicate"});
    EXPECT_EQ(run.nStatus, 2);
    EXPECT_EQ(run.stdoutText, "");
    EXPECT_NE(run.stderrText.find("알 수 없는 인수"), std::string::npos) << run.stderrText;
}

// Output that does not reach its stream whole ends the program with status
// 1, whatever it was about to end with.
struct FullStreamCase {
    const char* name;
    std::vector<std::string> arguments;
    // Where stdout and stderr go; an empty path leaves that stream collected.
    ProgramOutputFiles files;
    std::string stderrText; // of a run whose stderr is collected
};

class FullStreamTest : public testing::TestWithParam<FullStreamCase> {};

TEST_P(FullStreamTest, ExitsWithOne)
{
    // Calls RunProgram directly because RunCli has no parameter for the output files.
    const ProgramRun run = RunProgram(TARVEL_CLI_PATH, GetParam().arguments, {}, GetParam().files);
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_EQ(run.stderrText, GetParam().stderrText);
}

// Writes to /dev/full fail as on a full disk. The first path is for stdout and the second for
// stderr.
const ProgramOutputFiles kFullStdout = {"/dev/full", ""};
const ProgramOutputFiles kFullStderr = {"", "/dev/full"};
const std::string kStdoutFailure = "tarvel-cli: 결과를 표준 출력에 쓸 수 없습니다.\n";

// The refusal would normally end with 2, so its row shows that a failed write to stderr replaces
// that status too. Its expected text is empty because nothing of stderr is collected.
INSTANTIATE_TEST_SUITE_P(
    Runs, FullStreamTest,
    testing::Values(FullStreamCase{"HelpOnFullStdout", {"--help"}, kFullStdout, kStdoutFailure},
                    FullStreamCase{"VersionOnFullStdout", {"--version"}, kFullStdout, kStdoutFailure},
                    FullStreamCase{"TextReportOnFullStdout", {}, kFullStdout, kStdoutFailure},
                    FullStreamCase{"JsonReportOnFullStdout", {"--json", "--ties"}, kFullStdout, kStdoutFailure},
                    FullStreamCase{"RefusalOnFullStderr", {"--attack", "x"}, kFullStderr, ""}),
    [](const testing::TestParamInfo<FullStreamCase>& info) { return info.param.name; });

TEST(CliProgramTest, GermanLocaleInTheEnvironmentChangesNothing)
{
    // 85.5 has to be read and fractions have to be written, so a decimal comma would show in
    // either direction, and both report formats are covered.
    const std::vector<std::vector<std::string>> commandLines = {
        {"--ignore-defense", "85.5", "--ties", "--layout", "131/121/322"},
        {"--ignore-defense", "85.5", "--ties", "--layout", "131/121/322", "--json"},
    };
    for (const auto& arguments : commandLines) {
        // LC_ALL overrides the other locale variables, so the reference run does not depend on the
        // machine's own settings.
        const ProgramRun plain = RunCli(arguments, {{"LC_ALL", "C"}});
        const ProgramRun german = RunCli(arguments, {{"LC_ALL", "de_DE.UTF-8"}});
        // Without this check, two runs failing in the same way would count as equal.
        EXPECT_EQ(plain.nStatus, 0);
        EXPECT_EQ(german.nStatus, plain.nStatus);
        EXPECT_EQ(german.stdoutText, plain.stdoutText);
        EXPECT_EQ(german.stderrText, plain.stderrText);
    }
}

} // namespace
