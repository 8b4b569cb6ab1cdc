#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DutyOptions.h"
#include "cli/SizeDuty.h"
#include "cli/SizeOutput.h"
#include "cli/TextOutput.h"
#include "platform/core/InstalledFiles.h"

namespace {

const char kSizeHelp[] =
    "Usage: quelm-cli size [--dp VALUE[bar|kPa|Pa]] [--flow VALUE[m3/h|dm3/s]] [--kv VALUE]\n"
    "                      [--noise] [--p1 VALUE[bar|kPa|Pa]] [--temp VALUE[C|K]]\n"
    "                      [--series balancing|control] [--format table|csv|json]\n"
    "                      [--data-dir DIR]\n"
    "       quelm-cli size --batch DUTIES.csv [--format table|csv|json] [--data-dir DIR]\n"
    "\n"
    "Lists every catalogue size (DN 20 to DN 300) that can pass the duty, smallest first, with\n"
    "its opening, exactly as the \"Add new valve\" dialog does.\n"
    "\n"
    "Duty (\"Valve parameters\" mode, the default):\n"
    "  --dp VALUE       pressure drop; default 10 kPa, unit kPa when none is given\n"
    "  --flow VALUE     flow; default 1 dm3/s, unit dm3/s when none is given\n"
    "  --noise          also predict the cavitation figure and the sound level in dB(A)\n"
    "  --p1 VALUE       absolute inlet pressure; default 2 bar, unit bar when none is given\n"
    "  --temp VALUE     water temperature; default 50 C, unit C when none is given\n"
    "  --kv VALUE       \"Use flow coefficient\" mode: the required Kv, 0.1 to 1840;\n"
    "                   cannot be combined with --dp, --flow or --noise\n"
    "  --p1 and --temp count for the pressure-temperature limits even without --noise.\n"
    "  A unit goes at the end of the value, with or without a blank: 10kPa, \"10 kPa\", 1e4Pa.\n"
    "\n"
    "Output:\n"
    "  --series balancing|control   the opening as a handwheel setting (default) or a percentage\n"
    "  --format table|csv|json      table for a person (default), csv with the record texts,\n"
    "                               json with the figures, the row cells and the record texts\n"
    "  --data-dir DIR               the noise correction files (default: data beside quelm-cli)\n"
    "  Every option with a value also takes the form --dp=VALUE (needed for negative values).\n"
    "\n"
    "Batch:\n"
    "  --batch FILE     a CSV file whose header names its columns, in any order:\n"
    "                   name,dp,flow,kv,p1,temp,noise,series (noise is yes or no; empty cells\n"
    "                   take the defaults); one duty per line, its name on every output row.\n"
    "                   A bad line is reported on stderr with its line number and the batch goes "
    "on.\n"
    "\n"
    "Exit codes: 0 done (also with no rows or a missing data file), 1 a batch line failed,\n"
    "2 a usage error, a value that is not a number, a Kv out of range or a refused duty.\n"
    "\n"
    "Examples:\n"
    "  quelm-cli size\n"
    "  quelm-cli size --dp 25kPa --flow 3.5m3/h --series control\n"
    "  quelm-cli size --dp 0.8bar --flow 12m3/h --noise --p1 6bar --temp 353.15K --format json\n"
    "  quelm-cli size --kv 40 --format csv\n"
    "  quelm-cli size --dp=-10kPa            (refused: \"Check the input values\")\n"
    "  quelm-cli size --batch duties.csv --format csv > results.csv\n";

struct SizeOptions {
    DutyEntry duty;
    std::string batchFile;
    std::string dataDir;
    OutputFormat format = OutputFormat::Table;
};

void PrintUsageError(const std::string& message) {
    std::fprintf(stderr, "quelm-cli size: %s\n(see quelm-cli size --help)\n", message.c_str());
}

bool ParseFormat(const std::string& text, OutputFormat& format) {
    if (text == "table")
        format = OutputFormat::Table;
    else if (text == "csv")
        format = OutputFormat::Csv;
    else if (text == "json")
        format = OutputFormat::Json;
    else
        return false;
    return true;
}

// 0 = parsed, 1 = help shown, 2 = usage error (already reported).
int ParseOptions(int argc, char** argv, SizeOptions& options) {
    CLI::App command;
    SetHelpText(command, kSizeHelp);
    AddDutyOptions(command, options.duty, options.dataDir);
    AddValueOption(command, "--batch", options.batchFile);
    std::string formatText;
    AddValueOption(command, "--format", formatText);
    std::string error;
    switch (ParseCommand(command, argc, argv, error)) {
        case ParseResult::HelpShown:
            return 1;
        case ParseResult::Refused:
            PrintUsageError(error);
            return 2;
        case ParseResult::Parsed:
            break;
    }
    if (command.count("--format") > 0 && !ParseFormat(formatText, options.format)) {
        PrintUsageError("--format: use table, csv or json");
        return 2;
    }
    if (!options.batchFile.empty() && DutyOptionsGiven(command)) {
        PrintUsageError("--batch takes its duties from the file; give no duty options with it");
        return 2;
    }
    return 0;
}

int RunSingle(const SizeOptions& options) {
    ResolvedDuty duty;
    std::string message;
    if (!ResolveDuty(options.duty, duty, message)) {
        std::fprintf(stderr, "quelm-cli size: %s\n", message.c_str());
        return kExitUsage;
    }
    SizedDuty sized;
    SizeDuty(duty, options.dataDir.c_str(), nullptr, sized);
    if (sized.noiseDataMissing) std::fputs("quelm-cli size: Data file not found!\n", stderr);
    std::string out;
    BeginSizeOutput(out, options.format, false);
    AppendSizedDuty(out, options.format, false, true, sized);
    EndSizeOutput(out, options.format, false);
    return WriteStdout(out) ? kExitOk : kExitBatchLineFailed;
}

// Splits one CSV record (RFC 4180 quoting) from `text` at `pos`; false at the end.
bool NextCsvRecord(const std::string& text, std::size_t& pos, std::vector<std::string>& fields,
                   int& lines) {
    fields.clear();
    if (pos >= text.size()) return false;
    std::string field;
    bool quoted = false;
    lines = 1;
    while (pos < text.size()) {
        const char c = text[pos++];
        if (quoted) {
            if (c == '"') {
                if (pos < text.size() && text[pos] == '"') {
                    field += '"';
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n') ++lines;
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
            break;
        } else {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return true;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int RunBatch(const SizeOptions& options) {
    std::ifstream file(options.batchFile, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "quelm-cli size: cannot open %s\n", options.batchFile.c_str());
        return kExitUsage;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    const std::string text = buffer.str();

    enum Column { kName, kDp, kFlow, kKv, kP1, kTemp, kNoise, kSeries, kUnused };
    static const char* const kColumnNames[] = {"name", "dp",   "flow",  "kv",
                                               "p1",   "temp", "noise", "series"};
    std::size_t pos = 0;
    int lineNumber = 1;
    int lines = 1;
    std::vector<std::string> fields;
    if (!NextCsvRecord(text, pos, fields, lines)) {
        std::fprintf(stderr, "quelm-cli size: %s has no header line\n", options.batchFile.c_str());
        return kExitUsage;
    }
    std::vector<int> columns;
    for (const std::string& heading : fields) {
        const std::string name = Trimmed(heading);
        int column = kUnused;
        for (int c = 0; c < kUnused; ++c) {
            if (name == kColumnNames[c]) column = c;
        }
        if (column == kUnused) {
            std::fprintf(stderr,
                         "quelm-cli size: %s: unknown column '%s' (use name, dp, flow, kv, p1, "
                         "temp, noise, series)\n",
                         options.batchFile.c_str(), name.c_str());
            return kExitUsage;
        }
        columns.push_back(column);
    }
    lineNumber += lines;

    NoiseTableSet tables;
    bool tablesLoaded = false;
    bool anyFailed = false;
    bool first = true;
    std::string out;
    BeginSizeOutput(out, options.format, true);
    SizedDuty sized;
    ResolvedDuty duty;
    std::string message;
    while (NextCsvRecord(text, pos, fields, lines)) {
        const int thisLine = lineNumber;
        lineNumber += lines;
        if (fields.size() == 1 && Trimmed(fields[0]).empty()) continue;  // blank line
        DutyEntry entry;
        bool ok = true;
        for (std::size_t f = 0; f < fields.size() && ok; ++f) {
            if (f >= columns.size()) {
                ok = Trimmed(fields[f]).empty();
                if (!ok) message = "more cells than the header names";
                continue;
            }
            const std::string value = Trimmed(fields[f]);
            switch (columns[f]) {
                case kName:
                    entry.name = value;
                    break;
                case kDp:
                    entry.pressureDrop = value;
                    break;
                case kFlow:
                    entry.flow = value;
                    break;
                case kKv:
                    entry.kv = value;
                    break;
                case kP1:
                    entry.inletPressure = value;
                    break;
                case kTemp:
                    entry.temperature = value;
                    break;
                case kSeries:
                    entry.series = value;
                    break;
                case kNoise:
                    if (value == "yes")
                        entry.noise = true;
                    else if (value.empty() || value == "no")
                        entry.noise = false;
                    else {
                        ok = false;
                        message = "noise: use yes or no";
                    }
                    break;
            }
        }
        if (ok) ok = ResolveDuty(entry, duty, message);
        if (!ok) {
            // In a batch the options are columns: "dp: ..." rather than "--dp: ...".
            for (std::size_t at; (at = message.find("--")) != std::string::npos;) {
                message.erase(at, 2);
            }
            std::fprintf(stderr, "quelm-cli size: %s line %d: %s\n", options.batchFile.c_str(),
                         thisLine, message.c_str());
            anyFailed = true;
            continue;
        }
        if (duty.input.noiseOption && !tablesLoaded) {
            LoadNoiseTableSet(tables, options.dataDir.c_str());
            tablesLoaded = true;
        }
        sized.name = entry.name;
        SizeDuty(duty, nullptr, &tables, sized);
        if (sized.noiseDataMissing) {
            std::fprintf(stderr, "quelm-cli size: %s line %d: Data file not found!\n",
                         options.batchFile.c_str(), thisLine);
        }
        AppendSizedDuty(out, options.format, true, first, sized);
        first = false;
        // Keep memory flat on large batches.
        if (out.size() > (1u << 20)) {
            if (!WriteStdout(out)) return kExitBatchLineFailed;
            out.clear();
        }
    }
    EndSizeOutput(out, options.format, true);
    if (!WriteStdout(out)) return kExitBatchLineFailed;
    return anyFailed ? kExitBatchLineFailed : kExitOk;
}

}  // namespace

int RunSizeCommand(int argc, char** argv) {
    SizeOptions options;
    const int parsed = ParseOptions(argc, argv, options);
    if (parsed == 1) return kExitOk;
    if (parsed == 2) return kExitUsage;
    if (options.dataDir.empty()) options.dataDir = NoiseDataDirectory();
    return options.batchFile.empty() ? RunSingle(options) : RunBatch(options);
}
