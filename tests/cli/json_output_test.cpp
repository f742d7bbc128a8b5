// The JSON report read back by a standard JSON reader: every double keeps
// what it is, including the values that JSON numbers cannot hold.

#include "cli_report.h"
#include "json_output.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

struct GainCase {
    const char* name;
    double dGain;
    std::function<bool(const nlohmann::json&)> readsBackAs;
};

class JsonGainTest : public testing::TestWithParam<GainCase> {};

TEST_P(JsonGainTest, ReadsBackDistinctly)
{
    tarvel::cli::CliReport report;
    report.result.dDamageGain = GetParam().dGain;
    const std::string text = tarvel::cli::FormatJsonReport(report);
    const nlohmann::json gain = nlohmann::json::parse(text).at("damage_gain");
    EXPECT_TRUE(GetParam().readsBackAs(gain)) << text;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, JsonGainTest,
    testing::Values(
        GainCase{"PositiveInfinity", kInfinity, [](const nlohmann::json& j) { return j == "Infinity"; }},
        GainCase{"NegativeInfinity", -kInfinity, [](const nlohmann::json& j) { return j == "-Infinity"; }},
        GainCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(),
                 [](const nlohmann::json& j) { return j == "NaN"; }},
        // 0 divided by 0 on x86 gives a NaN with the sign bit set.
        GainCase{"NegativeNotANumber", -std::numeric_limits<double>::quiet_NaN(),
                 [](const nlohmann::json& j) { return j == "NaN"; }},
        GainCase{"MinusZero", -0.0,
                 [](const nlohmann::json& j) { return j.is_number() && std::signbit(j.get<double>()); }},
        GainCase{"PlusZero", 0.0,
                 [](const nlohmann::json& j) { return j.is_number() && j.get<double>() == 0.0 &&
                                                      !std::signbit(j.get<double>()); }}),
    [](const testing::TestParamInfo<GainCase>& info) { return info.param.name; });

} // namespace
