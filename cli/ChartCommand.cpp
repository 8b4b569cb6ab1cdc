/*
 * Reads the options of the chart command and turns them into a ChartJob. ParseOptions gathers them
 * as typed; RunChartCommand then checks the file name, the picture's measures, the size and the
 * duty in that order and stops at the first one refused. RunChartJob is called only when all have
 * passed, so a usage error leaves no file behind.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/ChartRun.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DutyOptions.h"
#include "cli/SizeDuty.h"
#include "cli/TextOutput.h"
#include "platform/core/InstalledFiles.h"

namespace {

// The default width and height stand here as text and again in the ReadPixels calls below; they
// must be changed together.
const char kChartHelp[] =
    "Usage: quelm-cli chart -o OUT.svg|OUT.png|OUT.pdf [--dp VALUE[bar|kPa|Pa|psi|ft]]\n"
    "                       [--flow VALUE[m3/h|dm3/s|l/s|gpm]] [--kv VALUE | --cv VALUE]\n"
    "                       [--noise] [--p1 VALUE[bar|kPa|Pa|psi]] [--temp VALUE[C|K|F]]\n"
    "                       [--series balancing|control] [--size DN]\n"
    "                       [--width PIXELS] [--height PIXELS] [--data-dir DIR]\n"
    "\n"
    "Draws the valve characteristics, Kv over the handwheel setting for DN 20 to DN 300, with\n"
    "the duty's required Kv, the point where each listed size passes it and the recommended\n"
    "band of settings; the same chart as the program's \"Characteristic\" panel.\n"
    "\n"
    "The duty takes the options of quelm-cli size (see quelm-cli size --help).\n"
    "  --size DN        the size to emphasise; default the recommended size, if any\n"
    "  -o, --output OUT the file to write; its extension picks SVG, PNG or PDF\n"
    "  --width PIXELS   picture width (PNG pixels, SVG size); default 1200\n"
    "  --height PIXELS  picture height; default 800\n"
    "  A PDF holds the chart on one A4 landscape page, in the proportions of width and height.\n"
    "\n"
    "Examples:\n"
    "  quelm-cli chart -o duty.svg\n"
    "  quelm-cli chart --dp 25kPa --flow 3.5m3/h --series control -o duty.png --width 1600\n"
    "  quelm-cli chart --kv 40 --size 65 -o dn65.pdf\n";

// The strings hold what was typed, and an empty one means that the option was not given. Defaults
// are filled in by RunChartCommand.
struct ChartOptions {
    DutyEntry duty;
    std::string size;
    std::string output;
    std::string width;
    std::string height;
    std::string dataDir;
};

// Returns the exit code so that a caller can report and leave in one statement.
int ChartUsageError(const std::string& message) {
    PrintError("chart", message);
    std::fputs("(see quelm-cli chart --help)\n", stderr);
    return kExitUsage;
}

// 0 parsed, 1 help shown, 2 usage error (reported).
int ParseOptions(int argc, char** argv, ChartOptions& options) {
    CLI::App command;
    SetHelpText(command, kChartHelp);
    AddDutyOptions(command, options.duty, options.dataDir);
    AddValueOption(command, "--size", options.size);
    AddValueOption(command, "-o,--output", options.output);
    AddValueOption(command, "--width", options.width);
    AddValueOption(command, "--height", options.height);
    std::string error;
    switch (ParseCommand(command, argc, argv, error)) {
        case ParseResult::HelpShown:
            return 1;
        case ParseResult::Refused:
            ChartUsageError(error);
            return 2;
        case ParseResult::Parsed:
            break;
    }
    // Tested after parsing, so --help works without -o. An empty name given with -o is refused
    // too.
    if (options.output.empty()) {
        ChartUsageError("-o OUT is required");
        return 2;
    }
    return 0;
}

// Gives the default for an empty text and otherwise accepts whole numbers from 200 to 10000, both
// included. `pixels` is left as it was when the text is refused.
bool ReadPixels(const std::string& text, int defaultValue, int& pixels) {
    if (text.empty()) {
        pixels = defaultValue;
        return true;
    }
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // "1600px" stops at the p and is refused by the first test. A number too big for long comes
    // back as the largest long, which the range refuses before the cast to int could cut it.
    if (*end != '\0' || value < 200 || value > 10000) return false;
    pixels = static_cast<int>(value);
    return true;
}

}  // namespace

int RunChartCommand(int argc, char** argv) {
    ChartOptions options;
    const int parsed = ParseOptions(argc, argv, options);
    if (parsed == 1) return kExitOk;
    // ParseOptions has already printed the reason.
    if (parsed == 2) return kExitUsage;

    ChartJob job;
    job.output = options.output;
    job.dataDir = options.dataDir.empty() ? NoiseDataDirectory() : options.dataDir;
    // Also sets job.format from the extension. Only this check uses the converted name; job.output
    // keeps the bytes from the command line for writing.
    if (!ChartFormatForFileName(QString::fromLocal8Bit(job.output.c_str()), job.format))
        return ChartUsageError("-o: the file name must end in .svg, .png or .pdf");
    if (!ReadPixels(options.width, 1200, job.width))
        return ChartUsageError("--width: a whole number of pixels, 200 to 10000");
    if (!ReadPixels(options.height, 800, job.height))
        return ChartUsageError("--height: a whole number of pixels, 200 to 10000");
    // Without --size job.size stays 0, which stands for the recommended size. Both "65" and "DN
    // 65" are accepted.
    if (!options.size.empty() && !ReadCatalogueSize(options.size, job.size))
        return ChartUsageError(
            "--size: one of 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300");
    std::string message;
    if (!ResolveDuty(options.duty, job.duty, message)) {
        // The message comes from ResolveDuty and is printed without the pointer to --help, but the
        // exit code is the same as for the other refusals.
        PrintError("chart", message);
        return kExitUsage;
    }
    return RunChartJob(job);
}
