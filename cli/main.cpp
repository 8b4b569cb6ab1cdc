// quelm-cli: valve sizing, project export and reports from the command line.

#include <cstdio>
#include <string>

#include "cli/CommandLine.h"
#include "cli/Commands.h"

namespace {

const char kUsage[] =
    "Usage: quelm-cli COMMAND [OPTIONS]\n"
    "\n"
    "Valve sizing & selection from the command line: the same catalogue, calculation and\n"
    "texts as the Quelm Valves program.\n"
    "\n"
    "Commands:\n"
    "  size     list every valve size that can pass a duty, with its opening\n"
    "  export   print the valves of a project file (.qlm)\n"
    "  report   write the printed \"Valve Information\" report of a project as PDF\n"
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
    "  quelm-cli report plant-room.qlm plant-room.pdf --orientation landscape\n";

}  // namespace

int main(int argc, char** argv) {
    // The top level knows only --help and --version; everything from the command's name on is
    // left to that command.
    CLI::App app;
    SetHelpText(app, kUsage);
    bool version = false;
    app.add_flag("--version", version);
    app.prefix_command();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(kUsage, stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "quelm-cli: %s\n\n%s", e.what(), kUsage);
        return 2;
    }
    const std::size_t rest = app.remaining_size();
    if (rest == 0) {
        if (version) {
            std::printf("quelm-cli %s\n", QUELM_VERSION);
            return 0;
        }
        std::fputs(kUsage, stderr);
        return 2;
    }
    // argv[at] is the command's name, which its own parser takes as its program name.
    const int at = argc - static_cast<int>(rest);
    const std::string command = argv[at];
    if (command == "size") return RunSizeCommand(argc - at, argv + at);
    if (command == "export") return RunExportCommand(argc - at, argv + at);
    if (command == "report") return RunReportCommand(argc - at, argv + at);
    std::fprintf(stderr, "quelm-cli: unknown command '%s'\n\n%s", command.c_str(), kUsage);
    return 2;
}
