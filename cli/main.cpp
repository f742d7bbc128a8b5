// tarvel-cli: the calculator's search from the command line.

#include "cli_options.h"
#include "cli_report.h"
#include "exit_output.h"
#include "json_output.h"
#include "process_io.h"
#include "text_output.h"

#include <string>
#include <variant>
#include <vector>

int main(int argc, char** argv)
{
    using namespace tarvel::cli;
    // Constructed first so that the streams are ready before anything is printed, and destroyed
    // only after WriteExit has returned.
    const OutputStreams streams;
    const ParsedCommandLine parsed = ParseCommandLine(ProgramArguments(argc, argv));
    // Parsing may already settle the outcome; then no report is built and the exit is written as
    // it stands.
    if (const auto* exit = std::get_if<CliExit>(&parsed))
        return WriteExit(*exit);
    const CliOptions& options = std::get<CliOptions>(parsed);
    const CliReport report = BuildReport(options);
    return WriteExit({0, options.bJson ? FormatJsonReport(report) : FormatTextReport(report, options.values), {}});
}
