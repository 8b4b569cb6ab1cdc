// quelm-cli: valve sizing, project export and reports from the command line.

#include <cstdio>
#include <cstring>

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
    "  chart    draw the valve characteristics for a duty as SVG, PNG or PDF\n"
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
    "  quelm-cli chart --dp 10kPa --flow 1dm3/s -o duty.svg\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char* command = argv[1];
    if (std::strcmp(command, "-h") == 0 || std::strcmp(command, "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (std::strcmp(command, "--version") == 0) {
        std::printf("quelm-cli %s\n", QUELM_VERSION);
        return 0;
    }
    if (std::strcmp(command, "size") == 0) return RunSizeCommand(argc - 2, argv + 2);
    if (std::strcmp(command, "export") == 0) return RunExportCommand(argc - 2, argv + 2);
    if (std::strcmp(command, "report") == 0) return RunReportCommand(argc - 2, argv + 2);
    if (std::strcmp(command, "chart") == 0) return RunChartCommand(argc - 2, argv + 2);
    std::fprintf(stderr, "quelm-cli: unknown command '%s'\n\n%s", command, kUsage);
    return 2;
}
