/*
 * Handles the command line up to the command's name: prints the overview or the version, or finds
 * the command in the caller's table and returns what its run function gives. Help that was asked
 * for goes to stdout; after a mistake the same text goes to stderr.
 */
#include "cli/CliMain.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/ExitCodes.h"
#include "cli/TextOutput.h"

namespace {

std::string Usage(const CliCommand* commands, std::size_t count) {
    std::string usage =
        "Usage: quelm-cli COMMAND [OPTIONS]\n"
        "\n"
        "Valve sizing & selection from the command line: the same catalogue, calculation and\n"
        "texts as the Quelm Valves program.\n"
        "\n"
        "Commands:\n";
    for (std::size_t i = 0; i < count; ++i) {
        usage += "  " + std::string(commands[i].name);
        // Fills the name up to 9 columns: "size" gets 5 blanks, "balance" 2. A name longer than 9
        // would make this unsigned difference wrap to a huge count.
        usage.append(9 - std::string_view(commands[i].name).size(), ' ');
        usage += commands[i].summary + std::string("\n");
    }
    usage +=
        "\n"
        "Options:\n"
        "  -h, --help     this text (COMMAND --help explains one command)\n"
        "  --version      the program's version\n"
        "\n"
        "Examples:\n";
    for (std::size_t i = 0; i < count; ++i)
        usage += commands[i].examples;
    usage += "\n";
    return usage + kExitCodesHelp;
}

}  // namespace

int RunCli(int argc, char** argv, const CliCommand* commands, std::size_t count) {
    // The top level knows only --help and --version; everything from the command's name on is
    // left to that command.
    const std::string usage = Usage(commands, count);
    CLI::App app;
    bool version = false;
    app.add_flag("--version", version);
    // Parsing stops at the first word it does not know, so in "size --help" the --help is left for
    // the command.
    app.prefix_command();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler must come first or --help would end
        // as a usage error.
        std::fputs(usage.c_str(), stdout);
        return kExitOk;
    } catch (const CLI::ParseError& e) {
        PrintError("", e.what());
        std::fprintf(stderr, "\n%s", usage.c_str());
        return kExitUsage;
    }
    // The words left over are the tail of argv: for "quelm-cli size --kv 25" argc is 4 and rest 3,
    // so the command is at 1.
    const std::size_t rest = app.remaining_size();
    if (rest == 0) {
        if (version) {
            std::printf("quelm-cli %s\n", QUELM_VERSION);
            return kExitOk;
        }
        std::fputs(usage.c_str(), stderr);
        return kExitUsage;
    }
    // argv[at] is the command's name, which its own parser takes as its program name.
    const int at = argc - static_cast<int>(rest);
    const std::string name = argv[at];
    for (std::size_t i = 0; i < count; ++i) {
        if (name == commands[i].name) return commands[i].run(argc - at, argv + at);
    }
    PrintError("", "unknown command '" + name + "'");
    std::fprintf(stderr, "\n%s", usage.c_str());
    return kExitUsage;
}
