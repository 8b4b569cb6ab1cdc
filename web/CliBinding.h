#pragma once

#include <string>
#include <vector>

// Where one command's standard output and standard error are kept, in the page's file system.
constexpr char kCliStdoutPath[] = "/quelm/run/stdout";
constexpr char kCliStderrPath[] = "/quelm/run/stderr";

// Runs quelm-cli's command grammar (size, export, explain, balance) with `arguments` (the
// words after the program's name) against the page's file system; its output is in the two
// files above, exactly as the native program writes it. Gives the exit code.
int RunPageCli(const std::vector<std::string>& arguments);
