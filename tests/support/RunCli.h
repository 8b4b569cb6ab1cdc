#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/TestPaths.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

// Runs the built quelm-cli (beside the test programs) through a POSIX shell, from `workDir`,
// with stdin empty; stdout and stderr are caught in files inside `workDir`, or stdout goes to
// `stdoutTarget` when one is given (such as /dev/full).
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline CliRun RunCli(const std::filesystem::path& workDir, const std::vector<std::string>& args,
                     const std::string& stdoutTarget = std::string()) {
    std::string command =
        "cd " + ShellQuoted(workDir.string()) + " && " + ShellQuoted(TestBinDir() + "/quelm-cli");
    for (const std::string& arg : args)
        command += " " + ShellQuoted(arg);
    const std::filesystem::path out = workDir / "cli-stdout.txt";
    const std::filesystem::path err = workDir / "cli-stderr.txt";
    command += " >" + ShellQuoted(stdoutTarget.empty() ? out.string() : stdoutTarget) + " 2>" +
               ShellQuoted(err.string()) + " </dev/null";
    const int status = std::system(command.c_str());
    CliRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadWholeFile(out);
    run.err = ReadWholeFile(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}
