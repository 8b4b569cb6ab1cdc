/*
 * Runs another program and measures it from outside, with a fallback that reports nothing on other
 * systems. The run merges the environment, spawns the child with its standard output on a pipe,
 * then alternates between reading that pipe and asking whether the child has ended. wait4 supplies
 * both the exit status and the resource usage, while a steady clock gives the elapsed times.
 */
#include "platform/core/ChildProcessUsage.h"

#include <chrono>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

double OwnProcessorSeconds() {
    struct rusage usage {};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    // Microseconds are scaled to seconds, so 1 s and 250000 µs count as 1.25.
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec * 1e-6;
}

std::optional<ChildProcessUsage> RunChildProcess(const std::string& program,
                                                 const std::vector<std::string>& arguments,
                                                 const std::vector<std::string>& environment) {
    std::vector<std::string> variables = environment;
    for (char** entry = environ; *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        const std::string name(*entry, equals ? equals - *entry : std::strlen(*entry));
        bool replaced = false;
        // The compared length includes the '=', so a given "PATH=/x" replaces PATH, while
        // "PATHS=/x" leaves it alone.
        for (const std::string& given : environment)
            replaced = replaced || given.compare(0, name.size() + 1, name + '=') == 0;
        if (!replaced) variables.emplace_back(*entry);
    }
    // These pointers refer into the strings of `variables`, which must not grow or change until
    // the spawn is done.
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // Standard output comes through a pipe, so that the time of its first line is known.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    // Keeps the read end out of the child, which needs only the write end.
    fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // posix_spawn does not search PATH, and it returns its error number instead of setting errno.
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, read would never report the end of the output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }

    // Read until the output ends or the program does (a program it started may keep the
    // pipe open after it ended).
    std::string output;
    // A time point left at its zero value means that no line feed has been seen.
    std::chrono::steady_clock::time_point firstLine{}, end{};
    int status = 0;
    struct rusage usage {};
    bool ended = false;
    char buffer[4096];
    for (bool open = true; open && !ended;) {
        pollfd ready{pipeEnds[0], POLLIN, 0};
        // The 20 ms limit lets the loop notice the child's end even when the pipe stays silent.
        if (poll(&ready, 1, 20) > 0) {
            const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            open = got > 0;
            // Output beyond the cap is still read but dropped, so a talkative child does not block
            // on a full pipe.
            if (got > 0 && output.size() < 64 * 1024)
                output.append(buffer, static_cast<std::size_t>(got));
            if (got > 0 && firstLine == std::chrono::steady_clock::time_point{} &&
                std::memchr(buffer, '\n', static_cast<std::size_t>(got)) != nullptr)
                firstLine = std::chrono::steady_clock::now();
        }
        // A successful wait4 reaps the child, so `ended` also guards against waiting for it a
        // second time.
        ended = wait4(child, &status, WNOHANG, &usage) == child;
        if (ended) end = std::chrono::steady_clock::now();
    }
    close(pipeEnds[0]);
    // The child closed its output but still runs, so this wait blocks until it ends.
    if (!ended) {
        if (wait4(child, &status, 0, &usage) != child) return std::nullopt;
        end = std::chrono::steady_clock::now();
    }

    ChildProcessUsage result;
    // A child killed by a signal has no exit code and gives -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.wallSeconds = std::chrono::duration<double>(end - start).count();
    result.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 +
                        usage.ru_stime.tv_sec + usage.ru_stime.tv_usec * 1e-6;
    if (firstLine != std::chrono::steady_clock::time_point{})
        result.firstLineSeconds = std::chrono::duration<double>(firstLine - start).count();
    result.output = std::move(output);
#if defined(__APPLE__)
    result.peakMiB = usage.ru_maxrss / (1024.0 * 1024.0);  // bytes there
#else
    result.peakMiB = usage.ru_maxrss / 1024.0;  // KiB on Linux
#endif
    return result;
}

#else

double OwnProcessorSeconds() {
    return 0.0;
}

// Other systems have no measured run here yet.
std::optional<ChildProcessUsage> RunChildProcess(const std::string&,
                                                 const std::vector<std::string>&,
                                                 const std::vector<std::string>&) {
    return std::nullopt;
}

#endif
