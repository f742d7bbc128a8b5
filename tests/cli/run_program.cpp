/*
 * Forks a child whose stdout and stderr lead into two pipes or into named files, then turns it
 * into the program with execv. The parent reads both pipes until they end and then waits for the
 * child, so the texts are collected before the exit status is taken.
 */
#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace {

// In the child: `target` writes into the pipe, or into the file if one is named.
void Attach(int target, int pipeEnd, const std::string& file)
{
    // Without O_CREAT a named file has to exist already. O_CLOEXEC closes this descriptor at
    // execv, while the copy that dup2 makes stays open.
    const int source = file.empty() ? pipeEnd : open(file.c_str(), O_WRONLY | O_CLOEXEC);
    dup2(source, target);
}

} // namespace

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments,
                      const std::vector<std::pair<std::string, std::string>>& environment,
                      const ProgramOutputFiles& files)
{
    ProgramRun run;
    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        return run;

    const pid_t child = fork();
    if (child < 0)
        return run;
    if (child == 0) {
        Attach(STDOUT_FILENO, outPipe[1], files.stdoutPath);
        Attach(STDERR_FILENO, errPipe[1], files.stderrPath);
        for (const int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
            close(fd);
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        // Reached when execv fails, so the caller sees nStatus 127 rather than -1.
        _exit(127);
    }

    // As long as the parent holds a write end, read cannot report end of file and the loop below
    // would not finish.
    close(outPipe[1]);
    close(errPipe[1]);
    // Both pipes are drained together so that neither can fill up and stall
    // the child.
    std::array<pollfd, 2> fds{{{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&run.stdoutText, &run.stderrText};
    int open = 2;
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0)
            break;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // poll skips negative descriptors, which is how a finished pipe drops out. A hang-up
            // can arrive without POLLIN, so any event leads to a read.
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }

    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.nStatus = WEXITSTATUS(status);
    return run;
}
