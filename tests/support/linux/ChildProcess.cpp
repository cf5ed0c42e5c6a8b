/*
 * Starts probe programs by fork and exec and collects their exit codes. Both ways of starting
 * share one helper and hand back a pid, which WaitForExit then reaps.
 */
#include "support/linux/ChildProcess.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Runs the probe in a child process whose output goes to the descriptor, when it is one.
pid_t Run(const std::filesystem::path& probe, const std::vector<std::string>& arguments, int output)
{
    std::vector<char*> argv;
    std::string program = probe.string();
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        if (output >= 0)
            dup2(output, STDOUT_FILENO);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails: _exit skips the exit handlers inherited from the parent,
        // and WaitForExit reports 127.
        _exit(127);
    }
    return pid;
}
}

bool StartProbe(const std::filesystem::path& probe, const std::vector<std::string>& arguments, pid_t& pid)
{
    int ends[2];
    // Both ends close at exec; the copy dup2 puts on standard output stays open.
    if (pipe2(ends, O_CLOEXEC) != 0)
        return false;
    pid = Run(probe, arguments, ends[1]);
    // Closed before the read, which would otherwise never see end of file if the child ended
    // without writing.
    close(ends[1]);
    char started = 0;
    const bool running = pid > 0 && read(ends[0], &started, 1) == 1;
    close(ends[0]);
    return running;
}

bool SpawnProbe(const std::filesystem::path& probe, const std::vector<std::string>& arguments, pid_t& pid)
{
    pid = Run(probe, arguments, -1);
    return pid > 0;
}

int WaitForExit(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
