// Number text is read and written the same way whatever the C locale says:
// tarvel-cli sets none itself, but its parts may run in a process that does.

#include "cli_options.h"
#include "cli_report.h"
#include "decimal_comma_locale.h"
#include "json_output.h"
#include "text_output.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using tarvel::cli::CliOptions;

struct Reports {
    std::string json;
    std::string text;
};

Reports ReportsFor(const std::vector<std::string>& arguments)
{
    const auto parsed = tarvel::cli::ParseCommandLine(arguments);
    if (!std::holds_alternative<CliOptions>(parsed))
        return {};
    const CliOptions& options = std::get<CliOptions>(parsed);
    const auto report = tarvel::cli::BuildReport(options);
    return {tarvel::cli::FormatJsonReport(report), tarvel::cli::FormatTextReport(report, options.values)};
}

// The reports in the "C" locale, after checking that a locale with a decimal
// comma gives the same.
Reports SameUnderGermanLocale(const std::vector<std::string>& arguments)
{
    const Reports plain = ReportsFor(arguments);
    EXPECT_NE(plain.json, "");

    Reports german;
    {
        const tarvel::DecimalCommaLocale locale;
        EXPECT_TRUE(locale.IsActive()) << "no locale with a decimal comma is installed";
        german = ReportsFor(arguments);
    }

    EXPECT_EQ(german.json, plain.json);
    EXPECT_EQ(german.text, plain.text);
    return plain;
}

TEST(CliLocaleTest, GermanCLocaleGivesTheSameReports)
{
    const Reports plain = SameUnderGermanLocale({"--ignore-defense", "85.5", "--layout", "131/121/322", "--ties"});
    EXPECT_NE(plain.json.find("\"ignore_defense\": 93.91,"), std::string::npos) << plain.json;
}

// The plan's figures and the chances typed with "." read and write alike.
TEST(CliLocaleTest, GermanCLocaleGivesTheSamePlan)
{
    const Reports plain = SameUnderGermanLocale({"--current", "121/131/232", "--odds",
                                                 "10.5,20,5:6,15,4/8,20,6:5,15,5/20,6:15,5", "--plan", "--target",
                                                 "97.5", "--cost", "1,1.5,2"});
    EXPECT_NE(plain.text.find("최적 배치 대미지의 97.5% 이상"), std::string::npos) << plain.text;
}

} // namespace
