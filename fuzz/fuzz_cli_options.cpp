// tarvel-cli's option reading on any command line. Input bytes are the
// arguments, each ended by a NUL byte (the last one by the end of the input).
//
// Properties: ParseCommandLine never throws; it gives either options within
// the ranges the CLI documents, whose report can be built and written as text
// and JSON, or an exit with status 0 and text on stdout only, or status 2 and
// text on stderr only: one line of valid UTF-8 without control characters,
// however hostile the arguments.

#include "cli_options.h"
#include "cli_report.h"
#include "json_output.h"
#include "text_output.h"

#include "fuzz_check.h"

#include "potential_layout.h"

#include <utf8.h>

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using tarvel::fuzz::Require;

std::vector<std::string> SplitArguments(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments;
    if (size == 0)
        return arguments;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (data[size - 1] != 0)
        arguments.push_back(current);
    return arguments;
}

bool IsOneOf(std::int32_t value, std::initializer_list<std::int32_t> offered)
{
    for (const std::int32_t o : offered) {
        if (value == o)
            return true;
    }
    return false;
}

void CheckOptions(const tarvel::cli::CliOptions& o)
{
    const tarvel::CalculationInputs& in = o.inputs;
    Require(in.nBossDamage >= 0 && in.nBossDamage <= 2000, "boss damage within 0-2000");
    Require(in.nAttackPercent >= 0 && in.nAttackPercent <= 1000, "attack within 0-1000");
    Require(in.dIgnoreDefense >= 0.0 && in.dIgnoreDefense <= 100.0, "ignore-defense within 0-100");
    Require(in.nMonsterDefense >= 0 && in.nMonsterDefense <= 1000, "monster defense within 0-1000");
    Require(in.nJob == tarvel::JobKind::Zero || in.nJob == tarvel::JobKind::OtherJob, "a named job");
    Require(IsOneOf(o.values.nBossFirstLine, {40, 35, 30}), "an offered boss first line");
    Require(IsOneOf(o.values.nBossTrailingLine, {30, 20}), "an offered boss trailing line");
    Require(IsOneOf(o.values.nIgnoreDefenseFirstLine, {40, 35}), "an offered ignore-defense first line");
    Require(!o.evaluatedLayout || tarvel::IsLegalLayout(*o.evaluatedLayout, in.nJob),
            "an evaluated layout is legal for the job");

    const tarvel::cli::CliReport report = tarvel::cli::BuildReport(o);
    Require(!tarvel::cli::FormatTextReport(report, o.values).empty(), "a text report");
    Require(!tarvel::cli::FormatJsonReport(report).empty(), "a JSON report");
}

void CheckExit(const tarvel::cli::CliExit& exit)
{
    if (exit.nStatus == 0) {
        Require(!exit.stdoutText.empty() && exit.stderrText.empty(), "status 0 writes to stdout only");
        return;
    }
    Require(exit.nStatus == tarvel::cli::kUsageErrorStatus, "exit status 0 or 2");
    Require(!exit.stderrText.empty() && exit.stdoutText.empty(), "status 2 writes to stderr only");
    const std::string_view message = exit.stderrText;
    Require(utf8::is_valid(message.begin(), message.end()), "the message is valid UTF-8");
    Require(message.ends_with('\n') &&
                std::none_of(message.begin(), message.end() - 1,
                             [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
            "the message is one line without control characters");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> arguments = SplitArguments(data, size);
    try {
        const tarvel::cli::ParsedCommandLine parsed = tarvel::cli::ParseCommandLine(arguments);
        if (const auto* options = std::get_if<tarvel::cli::CliOptions>(&parsed))
            CheckOptions(*options);
        else
            CheckExit(std::get<tarvel::cli::CliExit>(parsed));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "exception: %s\n", error.what());
        Require(false, "the command line is read without an exception");
    }
    return 0;
}
