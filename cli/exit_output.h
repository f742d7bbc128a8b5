#pragma once
// Writing what tarvel-cli ends with to its streams.

#include "cli_options.h"

namespace tarvel::cli {

// Exit status of a run whose output did not reach stdout or stderr whole.
inline constexpr int kOutputErrorStatus = 1;

// Writes exit.stdoutText to stdout and exit.stderrText to stderr and returns
// the status to exit with: exit.nStatus, or kOutputErrorStatus if either
// stream did not take all of its text. A stdout that fails is also reported
// on stderr, as far as stderr still takes it.
int WriteExit(const CliExit& exit);

} // namespace tarvel::cli
