// tarvel-cli: the calculator's search from the command line.

#include "cli_options.h"
#include "cli_report.h"
#include "json_output.h"
#include "text_output.h"

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

namespace {

void Write(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace tarvel::cli;
    const ParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* exit = std::get_if<CliExit>(&parsed)) {
        Write(stdout, exit->stdoutText);
        Write(stderr, exit->stderrText);
        return exit->nStatus;
    }
    const CliOptions& options = std::get<CliOptions>(parsed);
    const CliReport report = BuildReport(options);
    Write(stdout, options.bJson ? FormatJsonReport(report) : FormatTextReport(report, options.values));
    return std::fflush(stdout) == 0 ? 0 : 1;
}
