// --keep, --current and --sweep-defense: what they print, and the argument
// errors they give, read and reported in-process as tarvel-cli does.
#include "cli_options.h"
#include "cli_report.h"
#include "command_line_report.h"
#include "damage_model.h"
#include "json_output.h"
#include "text_output.h"

#include "double_bits.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace tarvel::cli {
namespace {

std::string Report(const std::vector<std::string>& arguments)
{
    return CommandLineReport(arguments);
}

// One refused command line. The message leaves out the program name in front and the line feed at
// the end, which the test adds.
struct RefusedCase {
    // Becomes the end of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class CliLinesRefused : public testing::TestWithParam<RefusedCase> {};

// The whole error text is compared, so a second message or a missing line feed fails as well. The
// ASSERT on the variant must come before std::get, which throws when the parse was accepted.
TEST_P(CliLinesRefused, OneMessageExitTwoNothingOnStdout)
{
    const ParsedCommandLine parsed = ParseCommandLine(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<CliExit>(parsed));
    const CliExit& exit = std::get<CliExit>(parsed);
    EXPECT_EQ(exit.nStatus, kUsageErrorStatus);
    EXPECT_EQ(exit.stdoutText, "");
    EXPECT_EQ(exit.stderrText, std::string("tarvel-cli: ") + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliLinesRefused,
    testing::Values(
        RefusedCase{"SweepFromAboveTo", {"--sweep-defense", "5:3"}, "--sweep-defense 값 \"5:3\": FROM은 TO보다 클 수 없습니다."},
        RefusedCase{"SweepPast1000",
                    {"--sweep-defense", "0:1001"},
                    "--sweep-defense 값 \"0:1001\": FROM과 TO는 0 이상 1000 이하여야 합니다."},
        RefusedCase{"SweepBelow0",
                    {"--sweep-defense", "-1:10"},
                    "--sweep-defense 값 \"-1:10\": FROM과 TO는 0 이상 1000 이하여야 합니다."},
        RefusedCase{"SweepStepZero",
                    {"--sweep-defense", "0:10:0"},
                    "--sweep-defense 값 \"0:10:0\": STEP은 1 이상 1000 이하여야 합니다."},
        RefusedCase{"SweepStepPast1000",
                    {"--sweep-defense", "0:10:1001"},
                    "--sweep-defense 값 \"0:10:1001\": STEP은 1 이상 1000 이하여야 합니다."},
        RefusedCase{"SweepLetters", {"--sweep-defense", "a:b"}, "--sweep-defense 값 \"a:b\": FROM:TO 또는 FROM:TO:STEP처럼 정수 두 개나 세 개를 \":\"로 나누어 쓰십시오 (예: 0:1000:10)."},
        RefusedCase{"SweepFourFields", {"--sweep-defense", "0:10:2:3"}, "--sweep-defense 값 \"0:10:2:3\": FROM:TO 또는 FROM:TO:STEP처럼 정수 두 개나 세 개를 \":\"로 나누어 쓰십시오 (예: 0:1000:10)."},
        RefusedCase{"SweepOneField", {"--sweep-defense=300"}, "--sweep-defense 값 \"300\": FROM:TO 또는 FROM:TO:STEP처럼 정수 두 개나 세 개를 \":\"로 나누어 쓰십시오 (예: 0:1000:10)."},
        RefusedCase{"SweepEmpty", {"--sweep-defense="}, "--sweep-defense 옵션에 값이 없습니다."},
        RefusedCase{"KeepMalformed",
                    {"--keep", "13x/\?\?\?/\?\?\?"},
                    "--keep 값 \"13x/\?\?\?/\?\?\?\": 패턴은 13\?/\?\?\?/332처럼 무기/보조 무기/엠블렘 순서로 1~3의 숫자나 "
                    "아무 옵션이든 좋은 줄의 \? 세 개씩을 \"/\"로 나누어 쓰십시오 (1 보스 몬스터 공격 시 데미지, 2 "
                    "공격력(마력), 3 몬스터 방어율 무시)."},
        RefusedCase{"KeepAllBossWeapon",
                    {"--keep", "111/\?\?\?/\?\?\?"},
                    "--keep 값 \"111/\?\?\?/\?\?\?\": 무기나 보조 무기의 세 줄을 모두 보스 몬스터 공격 시 데미지(111)로 둘 수 "
                    "없습니다."},
        RefusedCase{"KeepBossOnEmblem",
                    {"--keep", "\?\?\?/\?\?\?/1\?\?"},
                    "--keep 값 \"\?\?\?/\?\?\?/1\?\?\": 엠블렘에는 보스 몬스터 공격 시 데미지(1) 옵션을 둘 수 없습니다."},
        RefusedCase{"KeepZeroSecondaryDiffers",
                    {"--keep", "1\?\?/2\?\?/\?\?\?", "--job", "zero"},
                    "--keep 값 \"1\?\?/2\?\?/\?\?\?\": 제로는 보조 무기가 무기와 같아야 합니다."},
        RefusedCase{"CurrentZeroSecondaryDiffersWithJobAfter",
                    {"--current", "131/121/332", "--job", "zero"},
                    "--current 값 \"131/121/332\": 제로는 보조 무기가 무기와 같아야 합니다."},
        RefusedCase{"CurrentAllIgnoreEmblem",
                    {"--current", "131/121/333"},
                    "--current 값 \"131/121/333\": 한 아이템의 세 줄을 모두 몬스터 방어율 무시(333)로 둘 수 없습니다."},
        RefusedCase{"CurrentPattern",
                    {"--current", "131/121/33\?"},
                    "--current 값 \"131/121/33\?\": 배치는 131/121/322처럼 무기/보조 무기/엠블렘 순서로 1~3의 숫자 세 "
                    "개씩을 \"/\"로 나누어 쓰십시오 (1 보스 몬스터 공격 시 데미지, 2 공격력(마력), 3 몬스터 방어율 "
                    "무시)."},
        RefusedCase{"StatsIncludeCurrentWithoutCurrent",
                    {"--boss-damage", "140", "--stats-include-current"},
                    "--stats-include-current 옵션은 --current와 함께 주어야 합니다."},
        // The missing --current stands before the bad value.
        RefusedCase{"StatsIncludeCurrentWithoutCurrentFirst",
                    {"--stats-include-current", "--attack", "x"},
                    "--stats-include-current 옵션은 --current와 함께 주어야 합니다."},
        RefusedCase{"StatsIncludeCurrentBossBelowItsLines",
                    {"--current", "131/131/332", "--stats-include-current", "--boss-damage", "100", "--attack", "9",
                     "--ignore-defense", "95"},
                    "--boss-damage 값 \"100\": --current의 잠재능력을 빼면 -40입니다. 0에서 2000 사이의 정수를 "
                    "입력하십시오."},
        RefusedCase{"StatsIncludeCurrentAttackLeftAtItsDefault",
                    {"--current", "131/131/332", "--stats-include-current", "--boss-damage", "140",
                     "--ignore-defense", "95"},
                    "--attack 값 \"0\": --current의 잠재능력을 빼면 -9입니다. 0에서 1000 사이의 정수를 입력하십시오."},
        // What these lines give on 0 comes back a hair below 0.
        RefusedCase{"StatsIncludeCurrentIgnoreDefenseBelowZero",
                    {"--current", "131/131/332", "--stats-include-current", "--boss-damage", "140", "--attack", "9",
                     "--ignore-defense", "79.42"},
                    "--ignore-defense 값 \"79.42\": --current의 잠재능력을 빼면 -4.440892098500626e-14입니다. 0에서 "
                    "100 사이의 숫자를 입력하십시오."},
        // --layout keeps its own wording of Zero's rule.
        RefusedCase{"LayoutZeroUnchanged",
                    {"--layout", "131/121/332", "--job", "zero"},
                    "--layout 값 \"131/121/332\": 제로의 보조 무기는 무기와 같은 옵션이어야 합니다."}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The inputs of the sweep's example in docs/cli.md.
const std::vector<std::string> kTyped = {"--boss-damage", "200", "--attack", "50", "--ignore-defense", "85"};

// Puts the shared stats in front of a case's own arguments. A case must not name one of the three
// again, because a repeated option is refused.
std::vector<std::string> Typed(std::vector<std::string> more)
{
    more.insert(more.begin(), kTyped.begin(), kTyped.end());
    return more;
}

struct TextCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* section; // the text from its first line to the end
};

class CliLinesText : public testing::TestWithParam<TextCase> {};

// Only the end of the report is compared, so what comes before the section may change freely. The
// size check must stop the test first: a shorter text would make the unsigned subtraction wrap and
// substr throw.
TEST_P(CliLinesText, EndsWithTheSection)
{
    const std::string text = Report(GetParam().arguments);
    const std::string section = GetParam().section;
    ASSERT_GE(text.size(), section.size()) << text;
    EXPECT_EQ(text.substr(text.size() - section.size()), section) << text;
}

// The first case can be checked by hand. 132/131/322 adds 40 + 40 + 30 to 200, giving 310; three
// trailing 2s add 27 to 50, giving 77; and of the 15% of defense not ignored, 0.15 * 0.7 * 0.7 *
// 0.6 = 0.0441 remains, hence 95.59%. In the sweeps a row runs from the first to the last swept
// defense with the same layout. A step of 1000 from 300 reaches no second point, so its row is
// 300~300, while steps of 10 leave the gap from 890 to 900.
INSTANTIATE_TEST_SUITE_P(
    Golden, CliLinesText,
    testing::Values(
        TextCase{"CurrentOneWeaponLineOff",
                 Typed({"--current", "132/131/322", "--monster-defense", "300"}),
                 "\n지금 배치 132/131/322\n"
                 "  대미지 상승률 : 154.420%\n"
                 "  보공+댐퍼 : 310%\n"
                 "  공(마력)퍼 : 77%\n"
                 "  실질 방무 : 95.590000%\n"
                 "  최적 배치가 지금보다 대미지가 1.860% 높습니다\n"
                 "\n무기 : 25가지 중 6번째\n"
                 "  131  131/131/322  지금보다 대미지 1.860% 높음\n"
                 "  113  113/131/322  지금보다 대미지 1.860% 높음\n"
                 "  311  311/131/322  지금보다 대미지 1.714% 높음\n"
                 "  121  121/131/322  지금보다 대미지 0.304% 높음\n"
                 "  112  112/131/322  지금보다 대미지 0.304% 높음\n"
                 "\n보조 무기 : 25가지 중 1번째\n"
                 "\n엠블렘 : 7가지 중 1번째\n"},
        TextCase{"SweepExampleRows",
                 Typed({"--sweep-defense", "250:330"}),
                 "\n방어율별 최적 배치\n"
                 "  방어율 250~257%  311/121/322  상승률 134.081~137.040%\n"
                 "  방어율 258~317%  131/131/322  상승률 137.482~169.405%\n"
                 "  방어율 318~330%  311/131/322  상승률 170.051~178.234%\n"},
        TextCase{"SweepKeptPatternStepOfAThousand",
                 Typed({"--sweep-defense", "300:1000:1000", "--keep", "\?\?\?/\?\?\?/222"}),
                 "\n방어율별 최적 배치\n"
                 "  방어율 300~300%  311/311/222  상승률 155.971~155.971%\n"},
        TextCase{"SweepInfiniteGains",
                 Typed({"--sweep-defense", "890:1000:10"}),
                 "\n방어율별 최적 배치\n"
                 "  방어율 890~890%  311/311/332  상승률 무한대~무한대\n"
                 "  방어율 900~1000%  331/311/332  상승률 무한대~무한대\n"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The game shows the defaults' best layout 131/131/332 on 0, 0, 66.67 as 140,
// 9 and 93.14068600000002; taken out, the lines leave 66.67000000000006.
const std::vector<std::string> kShownWithCurrent = {"--boss-damage",    "140", "--attack", "9",
                                                    "--ignore-defense", "93.14068600000002",
                                                    "--current",        "131/131/332",
                                                    "--stats-include-current"};

// Puts the stats as the game shows them, the current layout and the switch in front, so a caller
// adds only what differs, such as --json.
std::vector<std::string> ShownWithCurrent(std::vector<std::string> more)
{
    more.insert(more.begin(), kShownWithCurrent.begin(), kShownWithCurrent.end());
    return more;
}

// Splits the report in two: the head must show the stats with the lines taken out, and the rest
// must equal a second report for which those stats are typed directly.
TEST(CliStatsIncludeCurrent, TextStartsWithTheStatsWithoutTheLinesAndGoesOnFromThem)
{
    const std::string text = Report(ShownWithCurrent({}));
    const std::string base = "잠재능력을 뺀 능력치\n"
                             "  보공+댐퍼 : 0%\n"
                             "  공(마력)퍼 : 0%\n"
                             "  실질 방무 : 66.670000%\n"
                             "\n";
    // An ASSERT, because the substr below throws if the text is shorter than base. The second run
    // types 66.67000000000006 and not 66.67: the rounded head hides the difference, but both runs
    // have to start from the same double.
    ASSERT_EQ(text.substr(0, base.size()), base) << text;
    // The rest is what those stats give when typed.
    EXPECT_EQ(text.substr(base.size()), Report({"--boss-damage", "0", "--attack", "0", "--ignore-defense",
                                                 "66.67000000000006", "--current", "131/131/332"}));
}

TEST(CliStatsIncludeCurrent, JsonHasTheBaseAndIsCalculatedFromIt)
{
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(Report(ShownWithCurrent({"--json"})));
    const nlohmann::ordered_json& base = document["base"];
    // ordered_json keeps the members in the order they were written, so the list checks that order
    // along with the names.
    std::vector<std::string> keys;
    for (const auto& [key, value] : base.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"boss_damage", "attack_percent", "ignore_defense"}));
    EXPECT_EQ(base["boss_damage"], 0);
    EXPECT_EQ(base["attack_percent"], 0);
    // Compared bit by bit: the number must survive writing and parsing with its last digits, and
    // 66.67 would not do.
    EXPECT_EQ(Bits(base["ignore_defense"].get<double>()), Bits(66.67000000000006));
    // Stacked again, the player's lines give what the game showed.
    EXPECT_EQ(document["current"]["boss_damage"], 140);
    EXPECT_EQ(document["current"]["attack_percent"], 9);
    // The four 3s leave 0.2058 of the remaining 33.33%, about 6.8593%, so about 93.1407% is
    // ignored again.
    EXPECT_EQ(Bits(document["current"]["ignore_defense"].get<double>()), Bits(93.14068600000002));
    // Without the switch there is no base.
    EXPECT_FALSE(nlohmann::ordered_json::parse(Report({"--json", "--current", "131/131/332"})).contains("base"));
}

// --keep narrows the search for the best layout and nothing else: --current may break the pattern,
// as 322 does against 222 here, and its reroll options are not narrowed.
TEST(CliLinesJson, CurrentWithKeepComparesWithTheRestrictedBest)
{
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(
        Report(Typed({"--json", "--keep", "\?\?\?/\?\?\?/222", "--current", "132/131/322"})));
    // The kept best gains 155.971% and the current layout 154.420%, as the text cases show at the
    // same defense of 300, so the gap is 2.55971 / 2.54420, about 0.61%, and not the 1.860% to the
    // unrestricted best.
    EXPECT_EQ(document["layout"], "311/311/222");
    const nlohmann::ordered_json& current = document["current"];
    EXPECT_EQ(current["layout"], "132/131/322");
    ASSERT_EQ(current["rerolls"].size(), 3u);
    EXPECT_EQ(current["rerolls"][0]["item"], "weapon");
    EXPECT_EQ(current["rerolls"][1]["item"], "secondary");
    EXPECT_EQ(current["rerolls"][2]["item"], "emblem");
    // The options are not restricted: every legal line set of each item.
    EXPECT_EQ(current["rerolls"][0]["options"].size(), 25u);
    // Three kinds on three lines make 27 sets, and 111 and 333 are not allowed, which leaves 25.
    // An emblem takes no 1, so it has 8 sets, less 333: 7.
    EXPECT_EQ(current["rerolls"][2]["options"].size(), 7u);
    // The best option comes first, and it carries the full layout with its own set put in: 131 in
    // place of 132, the other two items unchanged.
    EXPECT_EQ(current["rerolls"][0]["options"][0]["lines"], "131");
    EXPECT_EQ(current["rerolls"][0]["options"][0]["layout"], "131/131/322");
    // The gap is measured from the restricted best.
    EXPECT_EQ(Bits(current["best_over_current"].get<double>()),
              Bits(ComputeDamageGain(document["best_score"].get<double>(), current["score"].get<double>())));
    const std::vector<std::string> keys = {"layout", "boss_damage", "attack_percent", "ignore_defense", "score",
                                           "damage_gain", "best_over_current", "rerolls"};
    std::vector<std::string> written;
    for (const auto& [key, value] : current.items())
        written.push_back(key);
    EXPECT_EQ(written, keys);
}

// For Zero the secondary must equal the weapon, so both change as one item and two rerolls remain,
// not three. The joint item still has 25 sets, one choice serving both, and rank 1 says that the
// current 131 is already the best.
TEST(CliLinesJson, ZeroRerollsWeaponAndSecondaryTogether)
{
    const nlohmann::ordered_json document =
        nlohmann::ordered_json::parse(Report({"--json", "--job", "zero", "--current", "131/131/332"}));
    const nlohmann::ordered_json& rerolls = document["current"]["rerolls"];
    ASSERT_EQ(rerolls.size(), 2u);
    EXPECT_EQ(rerolls[0]["item"], "weapon+secondary");
    EXPECT_EQ(rerolls[0]["rank"], 1);
    EXPECT_EQ(rerolls[0]["options"].size(), 25u);
    EXPECT_EQ(rerolls[0]["options"][0]["lines"], "131");
    EXPECT_EQ(rerolls[1]["item"], "emblem");
}

// 0:100:50 gives the points 0, 50 and 100. Intervals are built from these points alone, so the
// first ends at 50 and the next starts at 100; where the layout changes in between is not
// reported.
TEST(CliLinesJson, SweepPointsAndIntervals)
{
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(Report(Typed({"--json", "--sweep-defense", "0:100:50"})));
    const nlohmann::ordered_json& sweep = document["sweep"];
    ASSERT_EQ(sweep["points"].size(), 3u);
    EXPECT_EQ(sweep["points"][0]["monster_defense"], 0);
    EXPECT_EQ(sweep["points"][0]["layout"], "121/121/222");
    EXPECT_EQ(sweep["points"][2]["monster_defense"], 100);
    EXPECT_EQ(sweep["intervals"][0], nlohmann::ordered_json({{"from", 0}, {"to", 50}, {"layout", "121/121/222"}}));
    EXPECT_EQ(sweep["intervals"][1]["from"], 100);
    std::vector<std::string> written;
    for (const auto& [key, value] : sweep["points"][0].items())
        written.push_back(key);
    EXPECT_EQ(written, (std::vector<std::string>{"monster_defense", "layout", "damage_gain", "boss_damage",
                                                 "attack_percent", "ignore_defense"}));
}

} // namespace
} // namespace tarvel::cli
