/*
 * Parses the arguments and, unless parsing ended in a CliExit, builds one report and formats it as
 * JSON or text.
 */
#include "command_line_report.h"

#include "cli_options.h"
#include "cli_report.h"
#include "json_output.h"
#include "text_output.h"

#include <variant>

namespace tarvel::cli {

std::string CommandLineReport(const std::vector<std::string>& arguments)
{
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    // options points into parsed, so parsed must stay alive until the return.
    const auto* options = std::get_if<CliOptions>(&parsed);
    if (options == nullptr)
        return "refused: " + std::get<CliExit>(parsed).stderrText;
    const CliReport report = BuildReport(*options);
    return options->bJson ? FormatJsonReport(report) : FormatTextReport(report, options->values);
}

} // namespace tarvel::cli
