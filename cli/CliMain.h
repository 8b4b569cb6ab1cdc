#pragma once

#include <cstddef>

#include "cli/Commands.h"

// The top level of quelm-cli's command grammar: --help, --version and the dispatch to a
// command. The native program and the browser edition run it over their own command tables.

// One command: its name, what the overview says of it, what runs it (its own name as argv[0]
// followed by its arguments; the exit code back), and the overview's example lines for it.
struct CliCommand {
    const char* name;
    const char* summary;
    int (*run)(int argc, char** argv);
    const char* examples;
};

// The commands that need no toolkit (size, export, explain, balance), in the overview's order.
inline constexpr CliCommand kSizeCliCommand = {
    "size", "list every valve size that can pass a duty, with its opening", RunSizeCommand,
    "  quelm-cli size --dp 10kPa --flow 1dm3/s\n"
    "  quelm-cli size --kv 25 --series control --format csv\n"
    "  quelm-cli size --dp 0.8bar --flow 12m3/h --noise --p1 6bar --temp 80C --format json\n"
    "  quelm-cli size --batch duties.csv --format csv > results.csv\n"};
inline constexpr CliCommand kExportCliCommand = {
    "export", "print the valves of a project file (.qlm, .qvp)", RunExportCommand,
    "  quelm-cli export plant-room.qlm --format csv\n"};
inline constexpr CliCommand kExplainCliCommand = {
    "explain", "print the calculation sheet of a listed valve", RunExplainCommand, ""};
inline constexpr CliCommand kBalanceCliCommand = {
    "balance", "balance circuits off one pump: valve sizes, settings and the pump head",
    RunBalanceCommand, "  quelm-cli balance circuits.csv --format json\n"};

// Runs the command line `argv` (argv[0] the program) with the given commands: prints the
// overview for --help or no command, the version for --version, and refuses an unknown
// command; gives the exit code.
int RunCli(int argc, char** argv, const CliCommand* commands, std::size_t count);
