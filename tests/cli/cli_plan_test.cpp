// --odds, --odds-file, --target, --cost and --plan: the section "재설정 계획",
// the JSON fields they add, and the argument errors they give, read and
// reported in-process as tarvel-cli does.
#include "argument_text.h"
#include "cli_options.h"
#include "command_line_report.h"
#include "odds_file.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

namespace tarvel::cli {
namespace {

using Json = nlohmann::ordered_json;

// Made-up round rates, as a player would type them.
const std::string kOdds = "10,20,5:6,15,4/8,20,6:5,15,5/20,6:15,5";
// The same rates with no boss line on the weapon's trailing lines.
const std::string kNoTrailingWeaponBoss = "10,20,5:0,15,4/8,20,6:5,15,5/20,6:15,5";
// The rates of kOdds as a file spells them, so a change to one needs the same change in the other:
// weapon first 10, 20, 5 is the leading "10,20,5". The emblem has no boss key. Edited looks for
// exact pieces of this text, so its spacing matters too.
const std::string kOddsJson =
    R"({"weapon":    {"first": {"boss": 10, "attack": 20, "ignore_defense": 5}, "trailing": {"boss": 6, "attack": 15, "ignore_defense": 4}},
        "secondary": {"first": {"boss": 8, "attack": 20, "ignore_defense": 6}, "trailing": {"boss": 5, "attack": 15, "ignore_defense": 5}},
        "emblem":    {"first": {"attack": 20, "ignore_defense": 6},           "trailing": {"attack": 15, "ignore_defense": 5}}})";

// Puts fixed character stats in front of a case's own arguments. Cases that skip it run on the
// stats the program assumes when none are typed.
std::vector<std::string> Typed(std::vector<std::string> more)
{
    const std::vector<std::string> typed = {"--boss-damage", "200", "--attack", "50", "--ignore-defense", "85"};
    more.insert(more.begin(), typed.begin(), typed.end());
    return more;
}

// A file in the test's own directory, written anew.
std::string WriteFile(const std::string& name, const std::string& content)
{
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller opens the path. Binary mode keeps line ends untranslated, so the size on disk
    // equals content.size(), which the size limit tests rely on.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

struct TextCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters and digits, as GoogleTest requires.
    const char* name;
    std::vector<std::string> arguments;
    const char* block; // found whole in the report
};

class CliPlanText : public testing::TestWithParam<TextCase> {};

// Looks for the block anywhere in the report, so a case pins only the lines it quotes. A leading
// "\n" in a block ties its first line to a line start, and the whole report is printed on failure.
TEST_P(CliPlanText, ShowsTheBlock)
{
    const std::string text = CommandLineReport(GetParam().arguments);
    EXPECT_NE(text.find(GetParam().block), std::string::npos) << text;
}

// In the first case digits 1, 2, 3 are boss, attack and ignore defense. The emblem results worth
// keeping, 233, 323 and 332, have chances 0.0005 + 0.00045 + 0.00045 = 0.0014. Three ignore
// defense lines (0.00015) cannot appear, so the mean is 0.99985 / 0.0014 = 714.18 rolls. With the
// emblem at price 5, the weapon's 113, 131 and 311 give 0.99956 / 0.00066 = 1514.48. Starting with
// the emblem then means one roll at 5 plus 1514.48 times the chance that it misses, 1517.36.
INSTANTIATE_TEST_SUITE_P(
    Golden, CliPlanText,
    testing::Values(
        TextCase{"PlanFromTheEmblemWithEachItemsOdds",
                 Typed({"--current", "121/131/232", "--odds", kOdds, "--plan"}),
                 "\n재설정 계획\n"
                 "  목표 : 최적 배치 대미지의 99% 이상\n"
                 "  예상 비용 : 714.18 (재설정 평균 714.18회)\n"
                 "  비용 중앙값 : 478.00, 90% : 1654.00 (모의 실험 10000회, 시드 1)\n"
                 "  엠블렘부터 다시 돌리세요\n"
                 "  남길 엠블렘 결과 (남은 예상 비용이 낮은 순) : 233, 323, 332\n"
                 "  먼저 돌릴 때의 예상 비용 : 무기 714.71, 보조 무기 715.13, 엠블렘 714.18\n"
                 "  무기\n"
                 "    지금보다 나아질 확률 : 0.412% (평균 242.61회, 50%까지 168회, 90%까지 558회)\n"
                 "    최고 옵션이 나올 확률 : 0.018% (평균 5553.11회, 50%까지 3849회, 90%까지 12786회)\n"
                 "  보조 무기\n"
                 "    지금보다 나아질 확률 : 0.065% (평균 1537.92회, 50%까지 1066회, 90%까지 3541회)\n"
                 "    최고 옵션이 나올 확률 : 0.015% (평균 6664.33회, 50%까지 4620회, 90%까지 15345회)\n"
                 "  엠블렘\n"
                 "    지금보다 나아질 확률 : 0.275% (평균 363.58회, 50%까지 252회, 90%까지 837회)\n"
                 "    최고 옵션이 나올 확률 : 0.090% (평균 1110.94회, 50%까지 770회, 90%까지 2557회)\n"},
        // Re-rolling the emblem at five times the price, the weapon is the cheaper way.
        TextCase{"DearEmblemTurnsThePlanToTheWeapon",
                 Typed({"--current", "121/131/232", "--odds", kOdds, "--plan", "--cost", "1,1,5"}),
                 "\n재설정 계획\n"
                 "  목표 : 최적 배치 대미지의 99% 이상\n"
                 "  예상 비용 : 1514.48 (재설정 평균 1514.48회)\n"
                 "  비용 중앙값 : 1014.00, 90% : 3508.00 (모의 실험 10000회, 시드 1)\n"
                 "  무기부터 다시 돌리세요\n"
                 "  남길 무기 결과 (남은 예상 비용이 낮은 순) : 113, 131, 311\n"
                 "  먼저 돌릴 때의 예상 비용 : 무기 1514.48, 보조 무기 1515.48, 엠블렘 1517.36\n"
                 "  무기\n"},
        TextCase{"WeaponAndSecondaryStartAlike",
                 Typed({"--current", "132/132/322", "--odds", kOdds, "--plan"}),
                 "  무기부터 다시 돌리세요\n"
                 "  무기, 보조 무기 중 어느 것부터 돌려도 예상 비용이 같습니다\n"
                 "  남길 무기 결과 (남은 예상 비용이 낮은 순) : 311, 113, 131, 112, 121, 211\n"
                 "  먼저 돌릴 때의 예상 비용 : 무기 2204.60, 보조 무기 2204.60, 엠블렘 2204.89\n"},
        TextCase{"TargetMetCostsNothing",
                 Typed({"--current", "132/131/322", "--odds", kOdds, "--plan", "--target", "97.5"}),
                 "\n재설정 계획\n"
                 "  목표 : 최적 배치 대미지의 97.5% 이상\n"
                 "  지금 배치가 이미 목표에 이릅니다: 비용 0, 다시 돌릴 아이템이 없습니다\n"
                 "  무기\n"},
        TextCase{"UnreachableTarget",
                 {"--current", "132/131/322", "--odds", kNoTrailingWeaponBoss, "--plan", "--target", "100"},
                 "\n재설정 계획\n"
                 "  목표 : 최적 배치 대미지의 100% 이상\n"
                 "  이 확률로는 목표에 이를 수 없습니다: 목표에 필요한 줄의 확률이 0입니다\n"
                 "  무기\n"
                 "    지금보다 나아질 확률 : 0.016% (평균 6249.50회, 50%까지 4332회, 90%까지 14389회)\n"
                 "    최고 옵션이 나올 확률 : 0% (나올 수 없음)\n"},
        TextCase{"OddsWithoutPlanForZero",
                 {"--job", "zero", "--current", "131/131/332", "--odds", kOdds},
                 "\n엠블렘 : 26가지 중 1번째\n"
                 "\n재설정 계획\n"
                 "  무기+보조 무기\n"
                 "    지금보다 나아질 확률 : 0% (나아질 수 없음)\n"
                 "    최고 옵션이 나올 확률 : 0.048% (평균 2082.42회, 50%까지 1444회, 90%까지 4794회)\n"
                 "  엠블렘\n"
                 "    지금보다 나아질 확률 : 0% (나아질 수 없음)\n"
                 "    최고 옵션이 나올 확률 : 0.090% (평균 1110.94회, 50%까지 770회, 90%까지 2557회)\n"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Compares whole objects, so an extra, missing or renamed field fails. With ordered_json the order
// of the fields counts as well, and numbers are compared without a tolerance.
TEST(CliPlanJson, PlanAndOddsHaveExactlyTheIssuedFields)
{
    // Kept by value, because the parsed document is a temporary that is gone after this statement
    // and a reference into it would dangle.
    const Json current =
        Json::parse(CommandLineReport(Typed({"--json", "--current", "121/131/232", "--odds", kOdds, "--plan"})))["current"];
    // The expected costs are exact sums, while median_cost and p90_cost come from 10000 simulated
    // runs with seed 1. The exact median for a chance of 0.0014 / 0.99985 would be 495, not 478,
    // so a change in how random numbers are drawn can move these two fields and leave the rest
    // alone.
    EXPECT_EQ(current["plan"], Json::parse(R"({"target_percent": 99, "target_met": false, "reachable": true,
        "expected_cost": 714.178571428571, "expected_rerolls": 714.178571428571, "median_cost": 478, "p90_cost": 1654,
        "first_item": "emblem", "keep": ["233", "323", "332"],
        "start_with": [{"item": "weapon", "expected_cost": 714.7070060826761},
                       {"item": "secondary", "expected_cost": 715.1259635028108},
                       {"item": "emblem", "expected_cost": 714.178571428571}],
        "simulation": {"runs": 10000, "seed": 1}})"));
    // Must stop the test here if it fails, since indexing a const array past its end is undefined.
    ASSERT_EQ(current["rerolls"].size(), 3u);
    // Four results beat the current 232: 332, 323, 233 and 322, together 0.00275, and 0.00275 /
    // 0.99985 is p_better. The plan keeps only three of them, because 322 is an improvement that
    // still misses the target. The counts for 50 and 90 are the fewest rolls n with 1 - (1 - p)^n
    // at or above that share: 251.67 rounds up to 252.
    EXPECT_EQ(current["rerolls"][2]["odds"], Json::parse(R"({"p_better": 0.002750412561884284,
        "expected_rerolls": 363.581818181818, "rerolls_for_50": 252, "rerolls_for_90": 837,
        "p_best": 0.0009001350202530384, "expected_rerolls_best": 1110.944444444444,
        "rerolls_best_for_50": 770, "rerolls_best_for_90": 2557})"));
    // Added after what was there.
    std::vector<std::string> keys;
    // ordered_json walks the keys in the order they were written, which is what lets this check
    // see that "odds" comes last.
    for (const auto& [key, value] : current["rerolls"][0].items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"item", "rank", "options", "odds"}));
    // back() is the value of the last key, so this holds "plan" to the end of "current".
    EXPECT_EQ(current.back(), current["plan"]);
}

// The weapon's best result needs boss on a trailing line, which these odds put at 0, so a target
// of 100 cannot be reached. Figures with no value must still be present as null, so that a reader
// of the JSON finds the same keys in each case.
TEST(CliPlanJson, FiguresThatDoNotExistAreNull)
{
    const Json current = Json::parse(CommandLineReport(
        {"--json", "--current", "132/131/322", "--odds", kNoTrailingWeaponBoss, "--plan", "--target", "100"}))["current"];
    const Json& plan = current["plan"];
    EXPECT_EQ(plan["reachable"], false);
    for (const char* key : {"expected_cost", "expected_rerolls", "median_cost", "p90_cost", "first_item"})
        EXPECT_TRUE(plan[key].is_null()) << key;
    // Lists differ from figures here: with nothing to keep the array is empty, not null.
    EXPECT_EQ(plan["keep"], Json::array());
    // The three starting items are still listed when the target is out of reach; only their costs
    // are null.
    ASSERT_EQ(plan["start_with"].size(), 3u);
    EXPECT_TRUE(plan["start_with"][0]["expected_cost"].is_null());
    const Json& weapon = current["rerolls"][0]["odds"];
    // A chance of zero is a real figure and stays a number. The roll counts below would divide by
    // it, so they are null.
    EXPECT_EQ(weapon["p_best"], 0);
    for (const char* key : {"expected_rerolls_best", "rerolls_best_for_50", "rerolls_best_for_90"})
        EXPECT_TRUE(weapon[key].is_null()) << key;
}

// A target already met is the opposite of an unreachable one: costs are 0 instead of null and
// reachable is true. first_item is null and both lists are empty, since no item needs a roll. The
// simulation settings are reported all the same.
TEST(CliPlanJson, TargetMetForZeroHasNothingToReroll)
{
    const Json current = Json::parse(CommandLineReport(
        {"--json", "--job", "zero", "--current", "131/131/332", "--odds", kOdds, "--plan", "--target", "50"}))["current"];
    // For this job the weapon and secondary weapon are rolled as one item, so the list of rerolls
    // starts with the joined name.
    EXPECT_EQ(current["rerolls"][0]["item"], "weapon+secondary");
    EXPECT_EQ(current["plan"], Json::parse(R"({"target_percent": 50, "target_met": true, "reachable": true,
        "expected_cost": 0, "expected_rerolls": 0, "median_cost": 0, "p90_cost": 0, "first_item": null, "keep": [],
        "start_with": [], "simulation": {"runs": 10000, "seed": 1}})"));
}

// Without odds the new keys are absent altogether, not null, so output for older command lines
// keeps its shape.
TEST(CliPlanJson, WithoutOddsNothingIsAdded)
{
    const Json current = Json::parse(CommandLineReport({"--json", "--current", "131/131/332"}))["current"];
    EXPECT_FALSE(current.contains("plan"));
    EXPECT_FALSE(current["rerolls"][0].contains("odds"));
}

// Compares the complete JSON text of both runs, so the report may not reveal which way the odds
// came in.
TEST(CliPlanFile, TheFileGivesWhatTheTypedChancesGive)
{
    const std::string path = WriteFile("odds.json", kOddsJson);
    EXPECT_EQ(CommandLineReport(Typed({"--current", "121/131/232", "--odds-file", path, "--plan", "--json"})),
              CommandLineReport(Typed({"--current", "121/131/232", "--odds", kOdds, "--plan", "--json"})));
}

// The message of a refused command line, after checking what every refusal
// shares: status 2 and nothing on stdout.
std::string Refusal(const std::vector<std::string>& arguments)
{
    // Kept in a local because exit below refers into it; the message is copied out on return.
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!std::holds_alternative<CliExit>(parsed)) {
        // ADD_FAILURE is used because the ASSERT macros need a void function. The empty string
        // returned next also fails the caller's comparison, as each expected message starts with
        // "tarvel-cli: ".
        ADD_FAILURE() << "accepted";
        return {};
    }
    const CliExit& exit = std::get<CliExit>(parsed);
    EXPECT_EQ(exit.nStatus, kUsageErrorStatus);
    EXPECT_EQ(exit.stdoutText, "");
    return exit.stderrText;
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;
    // Without the "tarvel-cli: " in front and the newline at the end, which the test adds. It is a
    // std::string because many messages are put together at run time.
    std::string message;
};

class CliPlanRefused : public testing::TestWithParam<RefusedCase> {};

// Compares all of stderr, so a second message after the first would fail the case.
TEST_P(CliPlanRefused, OneMessageExitTwoNothingOnStdout)
{
    EXPECT_EQ(Refusal(GetParam().arguments), "tarvel-cli: " + GetParam().message + "\n");
}

// Supplies a valid --current, so that the odds or the options in `more` are the only thing left to
// refuse.
std::vector<std::string> WithOdds(const std::string& odds, std::vector<std::string> more = {})
{
    more.insert(more.begin(), {"--current", "131/131/332", "--odds", odds});
    return more;
}

std::string OddsRefused(const std::string& odds, const std::string& reason)
{
    // Quotes the odds just as given and does not shorten them, so a case with a longer argument
    // must pass the cut form itself.
    return "--odds 값 \"" + odds + "\": " + reason;
}

// Expected for faults of shape: a wrong number of items, lines or chances. The example inside
// repeats the value of kOdds by hand, so the two must change together.
const std::string kOddsForm =
    "확률은 10,20,5:6,15,4/8,20,6:5,15,5/20,6:15,5처럼 무기/보조 무기/엠블렘 순서로, 아이템마다 선두 줄과 후미 줄의 "
    "확률(%)을 \":\"로 나누어 쓰십시오. 한 줄의 확률은 보공,공퍼,방무 순서이고 엠블렘은 공퍼,방무입니다.";

// The argument in OddsSumAbove100 has 41 characters, so its last one gives way to "…"; those in
// OddsBossOnTheEmblem and OddsOnlyIllegalOutcomes have exactly 40 and are quoted whole. That sum
// is 50 + 50.5 = 100.5. With 100,0,0 on both lines the only result is three boss lines, which the
// game does not show, so no legal result is left. nan has its own case because every ordered
// comparison with it is false, and a plain check for too low or too high would let it through.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliPlanRefused,
    testing::Values(
        RefusedCase{"OddsTwoItems", WithOdds("10,20,5:6,15,4/20,6:15,5"),
                    OddsRefused("10,20,5:6,15,4/20,6:15,5", kOddsForm)},
        RefusedCase{"OddsNoTrailingLines", WithOdds("10,20,5/8,20,6:5,15,5/20,6:15,5"),
                    OddsRefused("10,20,5/8,20,6:5,15,5/20,6:15,5", kOddsForm)},
        RefusedCase{"OddsTwoChancesOnTheWeapon", WithOdds("10,20:6,15,4/8,20,6:5,15,5/20,6:15,5"),
                    OddsRefused("10,20:6,15,4/8,20,6:5,15,5/20,6:15,5", kOddsForm)},
        RefusedCase{"OddsBossOnTheEmblem", WithOdds("10,20,5:6,15,4/8,20,6:5,15,5/0,20,6:15,5"),
                    OddsRefused("10,20,5:6,15,4/8,20,6:5,15,5/0,20,6:15,5",
                                "엠블렘에는 보공이 나오지 않으므로 보공 확률을 둘 수 없습니다.")},
        RefusedCase{"OddsPercentSign", WithOdds("10,20,5:6,15,4/8,20,6:5,15,5/20,6:15,5%"),
                    OddsRefused("10,20,5:6,15,4/8,20,6:5,15,5/20,6:15,5%",
                                "엠블렘 후미 줄의 방무 확률을 숫자로 쓰십시오 (소수점은 \".\").")},
        RefusedCase{"OddsEmptyChance", WithOdds("10,,5:6,15,4/8,20,6:5,15,5/20,6:15,5"),
                    OddsRefused("10,,5:6,15,4/8,20,6:5,15,5/20,6:15,5",
                                "무기 선두 줄의 공퍼 확률을 숫자로 쓰십시오 (소수점은 \".\").")},
        RefusedCase{"OddsNegative", WithOdds("10,20,5:6,15,4/8,20,6:5,-1,5/20,6:15,5"),
                    OddsRefused("10,20,5:6,15,4/8,20,6:5,-1,5/20,6:15,5",
                                "보조 무기 후미 줄의 확률은 0 이상 100 이하여야 합니다.")},
        RefusedCase{"OddsInfinite", WithOdds("10,20,5:6,15,4/8,20,6:5,15,5/inf,6:15,5"),
                    OddsRefused("10,20,5:6,15,4/8,20,6:5,15,5/inf,6:15,5",
                                "엠블렘 선두 줄의 확률은 유한한 숫자여야 합니다.")},
        RefusedCase{"OddsSumAbove100", WithOdds("10,20,5:6,15,4/8,20,6:5,15,5/20,6:50,50.5"),
                    // Past 40 characters a refused argument is cut short.
                    OddsRefused("10,20,5:6,15,4/8,20,6:5,15,5/20,6:50,50.…",
                                "엠블렘 후미 줄의 확률을 모두 더하면 100을 넘습니다.")},
        RefusedCase{"OddsOnlyIllegalOutcomes", WithOdds("10,20,5:6,15,4/100,0,0:100,0,0/20,6:15,5"),
                    OddsRefused("10,20,5:6,15,4/100,0,0:100,0,0/20,6:15,5",
                                "보조 무기의 확률로는 게임이 보여 주는 결과가 나올 수 없습니다 (세 줄이 모두 보공이거나 "
                                "모두 방무인 결과만 나옵니다).")},
        RefusedCase{"TargetBelow50", WithOdds(kOdds, {"--plan", "--target", "49.9"}),
                    "--target 값 \"49.9\": 50에서 100 사이의 숫자를 입력하십시오."},
        RefusedCase{"TargetNan", WithOdds(kOdds, {"--plan", "--target", "nan"}),
                    "--target 값 \"nan\": 50에서 100 사이의 숫자를 입력하십시오."},
        RefusedCase{"CostTwoForOtherJobs", WithOdds(kOdds, {"--plan", "--cost", "1,1"}),
                    "--cost 값 \"1,1\": 재설정 한 번의 비용을 무기,보조 무기,엠블렘 순서로 숫자 3개를 \",\"로 나누어 "
                    "쓰십시오 (예: 1,1,1)."},
        RefusedCase{"CostThreeForZero",
                    {"--job", "zero", "--current", "131/131/332", "--odds", kOdds, "--plan", "--cost", "1,1,1"},
                    "--cost 값 \"1,1,1\": 재설정 한 번의 비용을 무기+보조 무기,엠블렘 순서로 숫자 2개를 \",\"로 나누어 "
                    "쓰십시오 (예: 1,1)."},
        RefusedCase{"CostZero", WithOdds(kOdds, {"--plan", "--cost", "1,0,1"}),
                    "--cost 값 \"1,0,1\": 재설정 비용은 0보다 큰 유한한 숫자여야 합니다 (보조 무기)."},
        RefusedCase{"CostInfinite", WithOdds(kOdds, {"--plan", "--cost", "1,1,inf"}),
                    "--cost 값 \"1,1,inf\": 재설정 비용은 0보다 큰 유한한 숫자여야 합니다 (엠블렘)."},
        RefusedCase{"CostNotANumber", WithOdds(kOdds, {"--plan", "--cost", "1,1,5원"}),
                    "--cost 값 \"1,1,5원\": 엠블렘의 비용을 숫자로 쓰십시오 (소수점은 \".\")."},
        RefusedCase{"PlanWithoutOdds", {"--current", "131/131/332", "--plan"},
                    "--plan에는 --current와 --odds(또는 --odds-file)가 필요합니다."},
        RefusedCase{"PlanWithoutCurrent", {"--odds", kOdds, "--plan"},
                    "--plan에는 --current와 --odds(또는 --odds-file)가 필요합니다."},
        RefusedCase{"OddsWithoutCurrent", {"--odds", kOdds}, "--odds와 --odds-file은 --current와 함께 써야 합니다."},
        RefusedCase{"TargetWithoutPlan", WithOdds(kOdds, {"--target", "99"}),
                    "--target과 --cost는 --plan과 함께 써야 합니다."},
        RefusedCase{"OddsAndOddsFile", WithOdds(kOdds, {"--odds-file", "odds.json"}),
                    "--odds와 --odds-file은 함께 쓸 수 없습니다."},
        // Faults in the values come before what the options lack, and
        // --help does not print past either.
        RefusedCase{"HelpWithPlanAlone", {"--plan", "--help"},
                    "--plan에는 --current와 --odds(또는 --odds-file)가 필요합니다."},
        RefusedCase{"BadOddsBeforeMissingCurrent", {"--odds", "1", "--plan"}, OddsRefused("1", kOddsForm)}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

struct FileCase {
    // Also names the file that is written, so a repeated name would make two cases share one file.
    const char* name;
    // Written byte for byte; it need not be JSON.
    std::string content;
    std::string reason; // after "--odds-file 값 \"PATH\": "
};

class CliPlanFileRefused : public testing::TestWithParam<FileCase> {};

// A path is quoted as every refused argument is: cut short where it is long,
// as a temporary folder under Wine makes it.
TEST_P(CliPlanFileRefused, NamesTheRule)
{
    const std::string path = WriteFile(std::string(GetParam().name) + ".json", GetParam().content);
    EXPECT_EQ(Refusal({"--current", "131/131/332", "--odds-file", path}),
              "tarvel-cli: --odds-file 값 \"" + ShownArgument(path) + "\": " + GetParam().reason + "\n");
}

// kOddsJson with `from` replaced by `to`, once.
std::string Edited(const std::string& from, const std::string& to)
{
    std::string json = kOddsJson;
    const std::size_t at = json.find(from);
    // Names a piece that is no longer in kOddsJson. This check does not stop the function, and the
    // replace below then throws std::out_of_range because npos lies past the end.
    EXPECT_NE(at, std::string::npos) << from;
    return json.replace(at, from.size(), to);
}

// Each piece to replace must occur first where the fault is wanted: "attack": 15 with
// "ignore_defense": 4 is found only on the weapon's trailing line. A renamed key, as in
// MissingItem, is reported as unknown before the lack of the right one. BossOnTheEmblem is refused
// even with a chance of 0. SumAbove100 gives 6 + 95 + 4 = 105. The last case fills up with blanks
// to 1048576 + 1 bytes, counting the JSON itself.
INSTANTIATE_TEST_SUITE_P(
    Files, CliPlanFileRefused,
    testing::Values(
        FileCase{"MissingChance", Edited("\"boss\": 8, ", ""),
                 "보조 무기 선두 줄의 확률(secondary.first)에 boss 키가 없습니다."},
        FileCase{"MissingItem", Edited("\"emblem\":", "\"emblems\":"),
                 "파일의 내용에 알 수 없는 키 \"emblems\"가 있습니다."},
        FileCase{"MissingLine", Edited("\"trailing\": {\"boss\": 6", "\"trailer\": {\"boss\": 6"),
                 "무기의 확률(weapon)에 알 수 없는 키 \"trailer\"가 있습니다."},
        FileCase{"ChanceAsString", Edited("\"attack\": 15, \"ignore_defense\": 4", "\"attack\": \"15\", \"ignore_defense\": 4"),
                 "무기 후미 줄의 공퍼 확률(weapon.trailing.attack)은 숫자여야 합니다."},
        FileCase{"ChanceAsBoolean", Edited("\"boss\": 10", "\"boss\": true"),
                 "무기 선두 줄의 보공 확률(weapon.first.boss)은 숫자여야 합니다."},
        FileCase{"LineAsNumber", Edited("\"first\": {\"attack\": 20, \"ignore_defense\": 6}", "\"first\": 20"),
                 "엠블렘 선두 줄의 확률(emblem.first)은 JSON 객체여야 합니다."},
        FileCase{"BossOnTheEmblem", Edited("\"first\": {\"attack\": 20", "\"first\": {\"boss\": 0, \"attack\": 20"),
                 "엠블렘에는 보공이 나오지 않으므로 보공 확률을 둘 수 없습니다 (emblem.first.boss)."},
        FileCase{"RepeatedKey", Edited("\"boss\": 10", "\"boss\": 10, \"boss\": 1"),
                 "한 객체에 같은 키 \"boss\"가 두 번 있습니다."},
        FileCase{"SumAbove100", Edited("\"boss\": 6, \"attack\": 15", "\"boss\": 6, \"attack\": 95"),
                 "무기 후미 줄의 확률을 모두 더하면 100을 넘습니다."},
        FileCase{"ArrayAtTheTop", "[" + kOddsJson + "]", "파일의 내용은 JSON 객체여야 합니다."},
        FileCase{"NotJson", "weapon: 10", "JSON으로 읽을 수 없습니다."},
        FileCase{"Empty", "", "JSON으로 읽을 수 없습니다."},
        // Blanks after the JSON make it one byte too long.
        FileCase{"OneByteOverTheLimit", kOddsJson + std::string(kMaxOddsFileBytes + 1 - kOddsJson.size(), ' '),
                 "파일이 1048576바이트(1 MB)보다 큽니다."}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(CliPlanFile, AtTheLimitTheFileIsRead)
{
    // Blanks after a JSON value are legal, so size is the only thing tested. With the case one
    // byte longer that is refused, this shows that the limit itself is allowed.
    const std::string path = WriteFile("AtTheLimit.json", kOddsJson + std::string(kMaxOddsFileBytes - kOddsJson.size(), ' '));
    // Confirms the size on disk first; a shorter file would be accepted too and prove nothing
    // about the limit.
    EXPECT_EQ(std::filesystem::file_size(path), kMaxOddsFileBytes);
    EXPECT_TRUE(std::holds_alternative<CliOptions>(ParseCommandLine({"--current", "131/131/332", "--odds-file", path})));
}

TEST(CliPlanFile, OnlyAnExistingRegularFileIsRead)
{
    // This name must never be given to WriteFile, or the file would exist.
    const std::string missing = (std::filesystem::path(testing::TempDir()) / "no-such-odds.json").string();
    EXPECT_EQ(Refusal({"--current", "131/131/332", "--odds-file", missing}),
              "tarvel-cli: --odds-file 값 \"" + ShownArgument(missing) + "\": 파일을 열 수 없습니다.\n");
    // A path that exists but is a folder gets its own message, distinct from that of a file that
    // cannot be opened.
    const std::string directory = testing::TempDir();
    EXPECT_EQ(Refusal({"--current", "131/131/332", "--odds-file", directory}),
              "tarvel-cli: --odds-file 값 \"" + ShownArgument(directory) + "\": 보통 파일이 아닙니다.\n");
}

TEST(CliPlanHelp, ShowsTheOptionsAndTheOddsExample)
{
    // Alone on the line, --help ends in a CliExit too, but its text goes to stdout, where refusals
    // print nothing.
    const ParsedCommandLine parsed = ParseCommandLine({"--help"});
    ASSERT_TRUE(std::holds_alternative<CliExit>(parsed));
    const std::string& help = std::get<CliExit>(parsed).stdoutText;
    // The std::string wrappers give the braced list a single element type, which the loop needs to
    // deduce it. Because the example is built from kOdds, the help text must show exactly those
    // odds.
    for (const std::string& part : {std::string("--odds CHANCES"), std::string("--odds-file FILE"), std::string("--target T"),
                                    std::string("--cost W,S,E"), std::string("--plan"), "(예: " + kOdds + ")",
                                    std::string("50~100, 기본값 99")})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

} // namespace
} // namespace tarvel::cli
