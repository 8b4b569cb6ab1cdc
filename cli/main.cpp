// quelm-cli: valve sizing, project export and reports from the command line.

#include <iterator>

#include "cli/CliMain.h"
#include "cli/Commands.h"

namespace {

// Every command of quelm-cli, in the overview's order: the toolkit-free ones and the two that
// draw with Qt.
const CliCommand kCommands[] = {
    kSizeCliCommand,
    kExportCliCommand,
    {"report", "write the printed \"Valve Information\" report of a project as PDF",
     RunReportCommand,
     "  quelm-cli report plant-room.qlm plant-room.pdf --orientation landscape\n"},
    {"chart", "draw the valve characteristics for a duty as SVG, PNG or PDF", RunChartCommand,
     "  quelm-cli chart --dp 10kPa --flow 1dm3/s -o duty.svg\n"},
    kExplainCliCommand,
    kBalanceCliCommand,
};

}  // namespace

int main(int argc, char** argv) {
    return RunCli(argc, argv, kCommands, std::size(kCommands));
}
