/*
 * Looks for Xvfb on the PATH, spawns it and reads its display number back through a pipe. An empty
 * string from the search or the start passes control to the next choice. The spawned process is
 * held in a static object, whose destructor ends it at normal program exit. The choice is returned
 * as environment entries; this process's own environment stays unchanged. Without Unix, the answer
 * is offscreen.
 */
#include "bench/shell/PrivateXServer.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#if defined(__unix__)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string ProgramOnPath(const char* name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return std::string();
}

// The server, ended with the program.
struct ServerProcess {
    pid_t pid = 0;
    ~ServerProcess() {
        // Zero means nothing was started; kill with pid 0 would signal this program's own process
        // group.
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};
ServerProcess g_server;

// Starts Xvfb, which writes the number of the display it chose to a pipe once it accepts
// connections; empty when it cannot be started or does not answer within ten seconds.
std::string StartXvfb(const std::string& program) {
    int ends[2];
    if (pipe(ends) != 0) return std::string();
    // Only the read end closes on exec: Xvfb must inherit the write end, whose number it gets as
    // text.
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    const std::string fd = std::to_string(ends[1]);
    std::vector<std::string> words{program, "-displayfd",   fd,          "-screen",
                                   "0",     "1600x1000x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, Xvfb holds the write end, so read reports end of file if it exits
    // early.
    close(ends[1]);
    std::string display;
    if (spawned == 0) {
        // Stored before the wait, so a server that never answers is ended too.
        g_server.pid = pid;
        pollfd ready{ends[0], POLLIN, 0};
        char digit = 0;
        // Reads byte by byte up to the newline: "5\n" gives "5". The time limit applies to each
        // byte.
        while (poll(&ready, 1, 10000) == 1 && read(ends[0], &digit, 1) == 1 && digit != '\n')
            display += digit;
    }
    close(ends[0]);
    return display;
}

}  // namespace

DisplayForRuns OpenDisplayForRuns() {
    const std::string xvfb = ProgramOnPath("Xvfb");
    if (!xvfb.empty()) {
        const std::string display = StartXvfb(xvfb);
        if (!display.empty())
            return {"Xvfb :" + display, {"DISPLAY=:" + display, "QT_QPA_PLATFORM=xcb"}};
    }
    // A DISPLAY that is set but empty counts as unset.
    if (const char* display = std::getenv("DISPLAY"); display && *display)
        return {std::string("display ") + display, {"QT_QPA_PLATFORM=xcb"}};
    return {"offscreen", {"QT_QPA_PLATFORM=offscreen"}};
}

#else

DisplayForRuns OpenDisplayForRuns() {
    return {"offscreen", {"QT_QPA_PLATFORM=offscreen"}};
}

#endif
