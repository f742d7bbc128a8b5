#include "exit_output.h"

#include <cstdio>
#include <string_view>

namespace tarvel::cli {

namespace {

// Flushed at once: a buffered stdout reports a full disk only when flushed.
bool WriteWhole(std::FILE* stream, std::string_view text)
{
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && written;
}

} // namespace

int WriteExit(const CliExit& exit)
{
    bool written = WriteWhole(stdout, exit.stdoutText);
    if (!written)
        WriteWhole(stderr, "tarvel-cli: 결과를 표준 출력에 쓸 수 없습니다.\n");
    written = WriteWhole(stderr, exit.stderrText) && written;
    return written ? exit.nStatus : kOutputErrorStatus;
}

} // namespace tarvel::cli
