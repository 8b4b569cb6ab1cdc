#include "platform/core/ChildProcessUsage.h"

#include <chrono>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

std::optional<ChildProcessUsage> RunChildProcess(const std::string& program,
                                                 const std::vector<std::string>& arguments,
                                                 const std::vector<std::string>& environment) {
    std::vector<std::string> variables = environment;
    for (char** entry = environ; *entry; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        const std::string name(*entry, equals ? equals - *entry : std::strlen(*entry));
        bool replaced = false;
        for (const std::string& given : environment)
            replaced = replaced || given.compare(0, name.size() + 1, name + '=') == 0;
        if (!replaced) variables.emplace_back(*entry);
    }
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

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;

    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child) return std::nullopt;
    const auto end = std::chrono::steady_clock::now();

    ChildProcessUsage result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.wallSeconds = std::chrono::duration<double>(end - start).count();
    result.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 +
                        usage.ru_stime.tv_sec + usage.ru_stime.tv_usec * 1e-6;
#if defined(__APPLE__)
    result.peakMiB = usage.ru_maxrss / (1024.0 * 1024.0);  // bytes there
#else
    result.peakMiB = usage.ru_maxrss / 1024.0;  // KiB on Linux
#endif
    return result;
}

#else

// Other systems have no measured run here yet.
std::optional<ChildProcessUsage> RunChildProcess(const std::string&,
                                                 const std::vector<std::string>&,
                                                 const std::vector<std::string>&) {
    return std::nullopt;
}

#endif
