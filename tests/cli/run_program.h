#pragma once
// Runs a program to its end and collects what it wrote, for tests that drive
// the built tarvel-cli.

#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
    int nStatus = -1; // exit status, or -1 when it did not exit normally
    std::string stdoutText;
    std::string stderrText;
};

// Files that take the place of the collected output, e.g. "/dev/full"; an
// empty path leaves the stream collected.
struct ProgramOutputFiles {
    std::string stdoutPath;
    std::string stderrPath;
};

// `environment` entries ("NAME=value") are set on top of the inherited ones.
ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                      const std::vector<std::pair<std::string, std::string>>& environment = {},
                      const ProgramOutputFiles& files = {});
