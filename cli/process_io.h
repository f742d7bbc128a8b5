#pragma once
// The program's arguments and output streams as the rest of tarvel-cli
// expects them, on every system: arguments in UTF-8, and stdout and stderr
// taking UTF-8 bytes unchanged (so Windows writes the same bytes as Linux,
// and a Windows console shows the Korean text).

#include <string>
#include <vector>

namespace tarvel::cli {

// The arguments after the program's name, in UTF-8. On Windows they are
// read from the wide command line, whatever the ANSI code page.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Prepares stdout and stderr for the life of the object and puts back what
// it changed in a console the program shares with others.
class OutputStreams {
public:
    OutputStreams();
    ~OutputStreams();
    OutputStreams(const OutputStreams&) = delete;
    OutputStreams& operator=(const OutputStreams&) = delete;

private:
    unsigned m_previousConsoleCodePage = 0;
};

} // namespace tarvel::cli
