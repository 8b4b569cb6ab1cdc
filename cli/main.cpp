// quelm-cli: valve sizing, project export and reports from the command line.

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ExitCodes.h"
#include "cli/TextOutput.h"

namespace {

// Every command of quelm-cli: its name, what the overview says of it, and what runs it.
struct CliCommand {
    const char* name;
    const char* summary;
    int (*run)(int argc, char** argv);
};

const CliCommand kCommands[] = {
    {"size", "list every valve size that can pass a duty, with its opening", RunSizeCommand},
    {"export", "print the valves of a project file (.qlm, .qvp)", RunExportCommand},
    {"report", "write the printed \"Valve Information\" report of a project as PDF",
     RunReportCommand},
    {"chart", "draw the valve characteristics for a duty as SVG, PNG or PDF", RunChartCommand},
    {"explain", "print the calculation sheet of a listed valve", RunExplainCommand},
    {"balance", "balance circuits off one pump: valve sizes, settings and the pump head",
     RunBalanceCommand},
};

std::string Usage() {
    std::string usage =
        "Usage: quelm-cli COMMAND [OPTIONS]\n"
        "\n"
        "Valve sizing & selection from the command line: the same catalogue, calculation and\n"
        "texts as the Quelm Valves program.\n"
        "\n"
        "Commands:\n";
    for (const CliCommand& command : kCommands) {
        usage += "  " + std::string(command.name);
        usage.append(9 - std::string_view(command.name).size(), ' ');
        usage += command.summary + std::string("\n");
    }
    usage +=
        "\n"
        "Options:\n"
        "  -h, --help     this text (COMMAND --help explains one command)\n"
        "  --version      the program's version\n"
        "\n"
        "Examples:\n"
        "  quelm-cli size --dp 10kPa --flow 1dm3/s\n"
        "  quelm-cli size --kv 25 --series control --format csv\n"
        "  quelm-cli size --dp 0.8bar --flow 12m3/h --noise --p1 6bar --temp 80C --format json\n"
        "  quelm-cli size --batch duties.csv --format csv > results.csv\n"
        "  quelm-cli export plant-room.qlm --format csv\n"
        "  quelm-cli report plant-room.qlm plant-room.pdf --orientation landscape\n"
        "  quelm-cli chart --dp 10kPa --flow 1dm3/s -o duty.svg\n"
        "  quelm-cli balance circuits.csv --format json\n"
        "\n";
    return usage + kExitCodesHelp;
}

}  // namespace

int main(int argc, char** argv) {
    // The top level knows only --help and --version; everything from the command's name on is
    // left to that command.
    const std::string usage = Usage();
    CLI::App app;
    bool version = false;
    app.add_flag("--version", version);
    app.prefix_command();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(usage.c_str(), stdout);
        return kExitOk;
    } catch (const CLI::ParseError& e) {
        PrintError("", e.what());
        std::fprintf(stderr, "\n%s", usage.c_str());
        return kExitUsage;
    }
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
    for (const CliCommand& command : kCommands) {
        if (name == command.name) return command.run(argc - at, argv + at);
    }
    PrintError("", "unknown command '" + name + "'");
    std::fprintf(stderr, "\n%s", usage.c_str());
    return kExitUsage;
}
