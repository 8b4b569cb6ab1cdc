/*
 * Sizes valves for one duty from the command line or for every line of a csv file, and prints the
 * fitting sizes as a table, csv or json. Both paths share one chain: a DutyEntry of raw texts is
 * resolved into a ResolvedDuty, sized into a SizedDuty, and appended to an output string between a
 * begin and an end call. A single duty stops at its first error and can also be added to a
 * project. A batch reports a bad line, goes on with the next and remembers the failure for its
 * exit code.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cli/AddToProject.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/DutyOptions.h"
#include "cli/SizeDuty.h"
#include "cli/SizeOutput.h"
#include "cli/TextOutput.h"
#include "document/BatchCsv.h"
#include "document/TextEncoding.h"
#include "platform/core/InstalledFiles.h"
#include "platform/core/NumberText.h"

namespace {

// The batch column names listed in this text also stand in kColumnNames and in ReadHeader's error
// message; a new column has to be entered in all three.
const char kSizeHelp[] =
    "Usage: quelm-cli size [--dp VALUE[bar|mbar|kPa|Pa|psi|ft|mH2O]]\n"
    "                      [--flow VALUE[m3/h|dm3/s|l/s|l/h|gpm]] [--kv VALUE | --cv VALUE]\n"
    "                      [--noise] [--p1 VALUE[bar|mbar|kPa|Pa|psia|psig|barg|kPag]]\n"
    "                      [--temp VALUE[C|K|F]] [--noise-method tables|iec]\n"
    "                      [--series balancing|control] [--format table|csv|json]\n"
    "                      [--explain] [--data-dir DIR] [--size DN --add-to PROJECT.qvp]\n"
    "                      [--circuit-dp VALUE [--min-flow VALUE] [--max-flow VALUE]\n"
    "                       [--authority N]]\n"
    "       quelm-cli size --batch DUTIES.csv [--format table|csv|json] [--explain]\n"
    "                      [--noise-method tables|iec] [--data-dir DIR]\n"
    "\n"
    "Lists every catalogue size (DN 20 to DN 300) that can pass the duty, smallest first, with\n"
    "its opening, exactly as the \"Add new valve\" dialog does.\n"
    "\n"
    "Duty (\"Valve parameters\" mode, the default):\n"
    "  --dp VALUE       pressure drop; default 10 kPa, unit kPa when none is given\n"
    "  --flow VALUE     flow; default 1 dm3/s, unit dm3/s when none is given\n"
    "  --noise          also predict the cavitation figure and the sound level in dB(A)\n"
    "  --p1 VALUE       inlet pressure, absolute (or in a gauge unit: psig, bar g, kPa g,\n"
    "                   read against the standard atmosphere 1.01325 bar); default 2 bar,\n"
    "                   unit bar when none is given; psi alone is refused: psia or psig\n"
    "  --temp VALUE     water temperature; default 50 C, unit C when none is given\n"
    "  --noise-method tables|iec   which level and cavitation onset the rows follow: the\n"
    "                   correction tables (VDMA 24422, the default) or IEC 60534-8-4\n"
    "  --kv VALUE       \"Use flow coefficient\" mode: the required Kv, 0.1 to 1840;\n"
    "                   cannot be combined with --dp, --flow or --noise\n"
    "  --cv VALUE       the same with the flow coefficient as Cv (US gpm at 1 psi),\n"
    "                   0.12 to 2127; Kv = Cv x 0.865\n"
    "  --p1 and --temp count for the pressure-temperature limits even without --noise.\n"
    "\n"
    "Control valve in its circuit (with --series control, --dp and --flow):\n"
    "  --circuit-dp VALUE  the drop across the rest of the circuit the valve controls (coil,\n"
    "                   pipes) at the design flow; unit kPa when none is given. Each row then\n"
    "                   gets the valve's authority, its installed openings and gains, and\n"
    "                   warnings; the recommended size is the one of highest authority whose\n"
    "                   installed openings stay within 10% and 90% of the stroke\n"
    "  --min-flow VALUE    the smallest load's flow, above 0 and not above --flow\n"
    "  --max-flow VALUE    the largest load's flow, not below --flow (both in the unit of\n"
    "                   --flow when none is given)\n"
    "  --authority N       the least authority wanted, above 0 and at most 1 (default 0.5);\n"
    "                   below it a warning, below 0.25 the stronger one\n"
    "  A unit goes at the end of the value, with or without a blank: 10kPa, \"10 kPa\", 1e4Pa.\n"
    "  Units (any case): bar, mbar, kPa, Pa, psi (--dp only; --p1 takes psia or psig), ft and\n"
    "  mH2O (of water, 1000 kg/m3; --dp only), bar g and kPa g (--p1 only); m3/h, dm3/s, l/s,\n"
    "  l/h, gpm (US); C (or degC), K, F (or degF).\n"
    "  With a US unit (psi, ft, gpm, F) or --cv the Cv is shown beside the Kv; json figures\n"
    "  stay SI and name their units. A number has at most 31 characters.\n"
    "\n"
    "Output:\n"
    "  --series balancing|control   the opening as a handwheel setting (default) or a percentage\n"
    "  --format table|csv|json      table for a person (default), csv with the record texts,\n"
    "                               json with the figures, the row cells and the record texts\n"
    "  --explain                    the calculation sheet of every row: each input with its\n"
    "                               source, every step with its formula, each result (table:\n"
    "                               a sheet under the rows; json: an \"explain\" object per row)\n"
    "  --data-dir DIR               the noise correction files (default: data beside quelm-cli)\n"
    "  --size DN --add-to FILE      also append the valve of size DN, its texts and the duty\n"
    "                               it was sized with, to the project FILE (.qvp) as \"Add\n"
    "                               valve\" does; the project is made when FILE does not exist\n"
    "  --force                      with --add-to: write the project back even when a newer\n"
    "                               version of the program wrote it (what that version added\n"
    "                               to the project data and the valves may be lost)\n"
    "  Every option with a value also takes the form --dp=VALUE (needed for negative values).\n"
    "\n"
    "Batch:\n"
    "  --batch FILE     a CSV file whose header names its columns, in any order:\n"
    "                   name,dp,flow,kv,cv,p1,temp,noise,series (noise is yes or no; empty\n"
    "                   cells take the defaults); one duty per line, its name on every output\n"
    "                   row. A bad line (one with more cells than the header, too) is reported\n"
    "                   on stderr with its line number (and the column of a bad value) and\n"
    "                   the batch goes on; a cell may hold up to 64 KiB. A header with more\n"
    "                   semicolons than commas (a German spreadsheet's CSV) makes the\n"
    "                   semicolon the separator and the comma the decimal sign (1,5).\n"
    "\n"
    "A missing data file, or no size to list, is no failure. A value that is not a number, a\n"
    "Kv out of range or a refused duty on the command line is a usage error; in a batch line,\n"
    "an input that could not be read.\n"
    "\n"
    "Examples:\n"
    "  quelm-cli size\n"
    "  quelm-cli size --dp 25kPa --flow 3.5m3/h --series control\n"
    "  quelm-cli size --dp 0.8bar --flow 12m3/h --noise --p1 6bar --temp 353.15K --format json\n"
    "  quelm-cli size --kv 40 --format csv\n"
    "  quelm-cli size --flow 20gpm --dp 5psi --noise --p1 60psia --temp 140F\n"
    "  quelm-cli size --dp 1.5bar --flow 2m3/h --noise --p1 3barg --temp 80C --noise-method iec\n"
    "  quelm-cli size --cv 12\n"
    "  quelm-cli size --series control --dp 20kPa --flow 5m3/h --circuit-dp 20kPa\n"
    "                 --min-flow 1m3/h --max-flow 5.5m3/h --format json\n"
    "  quelm-cli size --dp=-10kPa            (refused: \"Check the input values\")\n"
    "  quelm-cli size --batch duties.csv --format csv > results.csv\n";

// An empty batchFile selects the single duty, and an empty addTo means that no project is touched.
// sizeDn is filled only when addTo is given, so it has no meaning without it.
struct SizeOptions {
    DutyEntry duty;
    std::string batchFile;
    std::string dataDir;
    OutputFormat format = OutputFormat::Table;
    bool explain = false;
    std::string size;    // --size: the DN to add
    std::string addTo;   // --add-to: the project it goes to
    bool force = false;  // --force: write a project of a newer format version all the same
    int sizeDn = 0;      // --size read
};

// Adds a pointer to the help. Errors about a value, such as those from ResolveDuty, go through
// PrintError alone.
void PrintUsageError(const std::string& message) {
    PrintError("size", message);
    std::fputs("(see quelm-cli size --help)\n", stderr);
}

// The comparison is exact, so "CSV" is refused. On false, `format` keeps the value it had.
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
    // The options are bound to the fields of `options`, which are therefore filled during
    // ParseCommand; the checks on combinations have to come after it.
    AddDutyOptions(command, options.duty, options.dataDir);
    AddValueOption(command, "--batch", options.batchFile);
    std::string formatText;
    AddValueOption(command, "--format", formatText);
    command.add_flag("--explain", options.explain);
    AddValueOption(command, "--size", options.size);
    AddValueOption(command, "--add-to", options.addTo);
    command.add_flag("--force", options.force);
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
    // Without --format the field still holds Table, so --explain alone passes this check.
    if (options.explain && options.format == OutputFormat::Csv) {
        PrintUsageError("--explain: use it with --format table or json");
        return 2;
    }
    // The sum is 1 when just one of the pair is given; neither gives 0 and both give 2, which
    // pass.
    if (command.count("--size") + command.count("--add-to") == 1) {
        PrintUsageError("--size and --add-to go together");
        return 2;
    }
    if (!options.addTo.empty() && !options.batchFile.empty()) {
        PrintUsageError("--add-to adds one duty's valve; it does not go with --batch");
        return 2;
    }
    if (options.force && options.addTo.empty()) {
        PrintUsageError("--force goes with --add-to");
        return 2;
    }
    // Refused before anything is sized or printed.
    if (!options.addTo.empty()) {
        std::string message;
        // Reads the text of --size into sizeDn, the number that RunSingle later looks up among the
        // sized rows.
        if (!ReadAddToOptions(options.size, options.addTo, options.sizeDn, message)) {
            PrintError("size", message);
            return 2;
        }
    }
    // Comes after parsing because it asks the command which options were present: a duty option
    // that repeats its default value still counts as given.
    if (!options.batchFile.empty() && DutyOptionsGiven(command)) {
        PrintUsageError("--batch takes its duties from the file; give no duty options with it");
        return 2;
    }
    return 0;
}

// Works in a fixed order: resolve, size, warn, check the wanted DN, print, and only then change
// the project. A failure at any step leaves the later ones undone.
int RunSingle(const SizeOptions& options) {
    ResolvedDuty duty;
    std::string message;
    if (!ResolveDuty(options.duty, duty, message)) {
        PrintError("size", message);
        return kExitUsage;
    }
    SizedDuty sized;
    // Here the noise data is named by its directory and the table pointer is null; RunBatch does
    // the reverse and passes tables it has loaded itself, so that the files are not read again for
    // every line.
    SizeDuty(duty, options.dataDir.c_str(), nullptr, sized);
    // `sized` stores only the address of this set, so the set has to stay in scope until the
    // output is built; declaring it inside the if below would leave the pointer dangling.
    NoiseTableSet tables;
    if (options.explain) {
        LoadNoiseTableSet(tables, options.dataDir.c_str());
        sized.explainTables = &tables;
    }
    PrintNoiseDataWarnings("quelm-cli size: ", sized);
    // A negative row means that the wanted DN is not among the sizes found. The check stands
    // before any output, so a refused size prints no rows and leaves the project unchanged.
    if (!options.addTo.empty() && sized.session.RowOfSize(options.sizeDn) < 0) {
        PrintError("size",
                   "--size: DN " + std::to_string(options.sizeDn) + " cannot pass the duty");
        return kExitUsage;
    }
    std::string out;
    BeginSizeOutput(out, options.format, false, sized.session.HasCircuit());
    AppendSizedDuty(out, options.format, false, true, sized);
    EndSizeOutput(out, options.format, false);
    // The rows go out before the project is written: when stdout fails, the command ends here and
    // no valve has been added.
    if (!WriteStdout(out)) return OutputFailed("size");
    if (options.addTo.empty()) return kExitOk;
    return AddSizedValveToProject(sized, options.sizeDn, options.addTo, options.force);
}

// Strips blanks and tabs only. With "  dp " the first kept character is at 2 and the last at 3, so
// the length is 3 - 2 + 1 = 2. A text of nothing but blanks returns early, because there is no
// first position to count from.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The values double as indexes into kColumnNames, so both lists must keep the same order. kUnused
// has to stay last: its value, 9, is the number of names, and it also marks a heading that matched
// none.
enum Column { kName, kDp, kFlow, kKv, kCv, kP1, kTemp, kNoise, kSeries, kUnused };

const char* const kColumnNames[] = {"name", "dp",   "flow",  "kv",    "cv",
                                    "p1",   "temp", "noise", "series"};

// The batch's columns from its header; false with a message for a heading it does not know.
// Empty headings at the end (a trailing comma) name no column.
bool ReadHeader(const std::vector<std::string>& headings, std::vector<int>& columns,
                std::string& message) {
    std::size_t count = headings.size();
    // Only blanks at the end are dropped: "name,dp,," has four headings and keeps two, while
    // "name,,dp" keeps all three and is refused below because column 2 has no name.
    while (count > 0 && Trimmed(headings[count - 1]).empty())
        --count;
    columns.clear();
    for (std::size_t h = 0; h < count; ++h) {
        const std::string name = Trimmed(headings[h]);
        int column = kUnused;
        // Headings must match in lower case. One that matches nothing leaves `column` at kUnused
        // and ends the batch before any duty is read.
        for (int c = 0; c < kUnused; ++c) {
            if (name == kColumnNames[c]) column = c;
        }
        if (column == kUnused) {
            message = name.empty() ? "column " + std::to_string(h + 1) + " has no name"
                                   : "unknown column '" + DisplayText(name) + "'";
            message += " (use name, dp, flow, kv, cv, p1, temp, noise, series)";
            return false;
        }
        columns.push_back(column);
    }
    return true;
}

// A number cell of a file whose cells are separated by semicolons, where the comma is the
// decimal sign ("1,5", "10,5 kPa"), as the point form the duty options read; false with the
// message for a point that groups thousands ("15.000"), which such a file never means as a
// decimal point.
bool ReadDecimalComma(std::string& value, const char* column, std::string& message) {
    // Splits the cell at the first character that cannot belong to the number. In "10,5 kPa" that
    // is the k at index 5, so the number part is "10,5 " and the rest is "kPa". A cell without a
    // unit gives npos, and the whole cell is the number.
    const std::size_t numberEnd = value.find_first_not_of("0123456789.,+- \t");
    const std::string number = value.substr(0, numberEnd);
    std::string whole;
    std::string decimal;
    // On true, `whole` and `decimal` hold the spellings offered in the message; `decimal` may be
    // empty, and then only the first is offered.
    if (ReadsAsThousands(number, whole, decimal)) {
        message = std::string(column) + ": '" + Trimmed(number) + "' reads as thousands; write " +
                  whole + (decimal.empty() ? std::string() : " or " + decimal) +
                  " (no thousands points)";
        return false;
    }
    // With both signs present the comma is taken as the decimal sign and the points as grouping:
    // for "1.234,5" the message suggests "1234,5". The cell is refused, not corrected, so the user
    // decides what was meant.
    if (number.find('.') != std::string::npos && number.find(',') != std::string::npos) {
        std::string withoutPoints = Trimmed(number);
        withoutPoints.erase(std::remove(withoutPoints.begin(), withoutPoints.end(), '.'),
                            withoutPoints.end());
        message = std::string(column) + ": '" + Trimmed(number) +
                  "' has a point and a comma; write " + withoutPoints + " (no thousands points)";
        return false;
    }
    // Only the number part has its comma changed; the unit is put back untouched, so "10,5 kPa"
    // becomes "10.5 kPa".
    value =
        WithDecimalPoint(number) + (numberEnd == std::string::npos ? "" : value.substr(numberEnd));
    return true;
}

// One batch line as a duty; false with the message when the line cannot be one. With
// `decimalComma` the number cells take a decimal comma.
bool ReadDutyLine(const BatchCsvReader::Record& record, std::size_t headerCells,
                  const std::vector<int>& columns, bool decimalComma, DutyEntry& entry,
                  std::string& message) {
    // The tests on the line as a whole come first, so that the loop over the columns can index
    // `cells` without checking its size.
    const std::vector<std::string>& cells = record.cells;
    // Starts as true when the reader dropped some text, so that a line whose kept cells are all
    // blank is not called empty when it did hold something.
    bool anyValue = record.textNotKept;
    for (const std::string& cell : cells) {
        if (cell.find('\0') != std::string::npos) {
            message = "a cell holds a NUL byte";
            return false;
        }
        anyValue = anyValue || !Trimmed(cell).empty();
    }
    if (!anyValue) {
        message = "every cell is empty";
        return false;
    }
    // cellCount also counts the cells that were not kept, which cells.size() cannot show; the
    // message can thus give the line's real number.
    if (record.cellCount > headerCells) {
        message = std::to_string(record.cellCount) + " cells, more than the header's " +
                  std::to_string(headerCells);
        return false;
    }
    // A short line is refused, not filled with defaults: under three named columns, "a,10kPa"
    // gives "2 cells, the header names 3". A cell meant to be empty still needs its separator.
    if (cells.size() < columns.size()) {
        message = std::to_string(cells.size()) + (cells.size() == 1 ? " cell" : " cells") +
                  ", the header names " + std::to_string(columns.size());
        return false;
    }
    // Cells beyond the named columns stand under blank headings at the header's end. They may be
    // present, as a trailing comma makes them, but must hold nothing.
    for (std::size_t f = columns.size(); f < cells.size(); ++f) {
        if (!Trimmed(cells[f]).empty()) {
            message = "more cells than the header names";
            return false;
        }
    }
    for (std::size_t f = 0; f < columns.size(); ++f) {
        std::string value = Trimmed(cells[f]);
        const int column = columns[f];
        // Names and the yes/no and series words are left out of the comma conversion, so a comma
        // in a valve's name is kept.
        const bool numberCell = column == kDp || column == kFlow || column == kKv ||
                                column == kCv || column == kP1 || column == kTemp;
        if (decimalComma && numberCell && !ReadDecimalComma(value, kColumnNames[column], message))
            return false;
        switch (column) {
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
            case kCv:
                entry.cv = value;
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
                // Only the exact words are taken, so "Yes" or "1" fails the line; an empty cell
                // counts as no.
                if (value == "yes") {
                    entry.noise = true;
                } else if (value.empty() || value == "no") {
                    entry.noise = false;
                } else {
                    message = "noise: use yes or no";
                    return false;
                }
                break;
        }
    }
    return true;
}

// A cell's text for a message: its first 40 bytes (whole characters), "..." for the rest.
std::string CellExcerpt(const std::string& cell) {
    // The limit is in bytes. The cell is longer than that once the next line is passed, so
    // cell[40] can be read.
    constexpr std::size_t kShown = 40;
    if (cell.size() <= kShown) return DisplayText(cell);
    std::size_t end = kShown;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to where that
    // character starts. With a two-byte character at 39 and 40, cell[40] is a continuation byte,
    // `end` drops to 39, and the first 39 bytes are shown without half a character.
    while (end > 0 && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80)
        --end;
    return DisplayText(cell.substr(0, end)) + "...";
}

// A message about one column's value ("dp: ...") names the column's place in the line too,
// and ends with the cell's text as the file holds it.
void NameColumn(std::string& message, const std::vector<int>& columns,
                const std::vector<std::string>& cells) {
    // The text before the first ": " is taken as the column's name. A message without one, or with
    // a name that is not among this file's columns, stays as it was.
    const std::size_t colon = message.find(": ");
    if (colon == std::string::npos) return;
    const std::string name = message.substr(0, colon);
    for (std::size_t f = 0; f < columns.size(); ++f) {
        // kUnused would index past the end of kColumnNames. ReadHeader does not store it, but the
        // test keeps this lookup within bounds by itself.
        if (columns[f] != kUnused && name == kColumnNames[columns[f]]) {
            message = "column " + std::to_string(f + 1) + " (" + name + ")" + message.substr(colon);
            if (f < cells.size()) message += " (the cell holds '" + CellExcerpt(cells[f]) + "')";
            return;
        }
    }
}

// A failure in the header ends the batch, since no line can be read without its columns. After
// that only a failed write to stdout does; a bad line is reported, skipped and remembered in
// anyFailed.
int RunBatch(const SizeOptions& options) {
    const std::string& file = options.batchFile;
    BatchCsvReader reader;
    std::string message;
    if (!reader.Open(options.batchFile, message)) {
        PrintError("size", message);
        return kExitInputUnreadable;
    }
    BatchCsvReader::Record record;
    // Next returns false both at the end of the file and on a read error; an empty Error() means
    // the file simply had no line.
    if (!reader.Next(record)) {
        PrintError("size",
                   file + (reader.Error().empty() ? " has no header line" : " " + reader.Error()));
        return kExitInputUnreadable;
    }
    if (!record.problem.empty()) {
        PrintError("size", file + " line " + std::to_string(record.line) + ": " + record.problem);
        return kExitInputUnreadable;
    }
    std::vector<int> columns;
    if (!ReadHeader(record.cells, columns, message)) {
        PrintError("size", file + ": " + message);
        return kExitInputUnreadable;
    }
    // A line may have no more cells than the header; past that they are only counted.
    const std::size_t headerCells = record.cellCount;
    reader.KeepCells(headerCells);

    // One set serves the whole batch and is loaded when the first duty needs it. tablesLoaded
    // records the attempt, not its success, so missing files are not looked for again on every
    // line.
    NoiseTableSet tables;
    bool tablesLoaded = false;
    bool anyFailed = false;
    bool first = true;
    std::string out;
    // Begin and end are called even when every line fails, so the output keeps its frame with no
    // rows in it.
    BeginSizeOutput(out, options.format, true);
    SizedDuty sized;
    ResolvedDuty duty;
    while (reader.Next(record)) {
        if (!record.problem.empty()) {
            PrintError("size",
                       file + " line " + std::to_string(record.line) + ": " + record.problem);
            anyFailed = true;
            continue;
        }
        // A fresh entry for every line, so that no value carries over from the line before.
        DutyEntry entry;
        // The noise method has no column of its own, so the command line's choice applies to every
        // line.
        entry.noiseMethod = options.duty.noiseMethod;
        // The second test runs only when the first succeeded, so `message` holds the error of
        // whichever step failed first.
        if (!ReadDutyLine(record, headerCells, columns, reader.Separator() == ';', entry,
                          message) ||
            !ResolveDuty(entry, duty, message)) {
            // In a batch the options are columns: "column 2 (dp): ..." rather than "--dp: ...".
            for (std::size_t at; (at = message.find("--")) != std::string::npos;) {
                // Each pass takes out two characters, so the loop ends once no pair of dashes is
                // left.
                message.erase(at, 2);
            }
            // Has to follow the removal of the dashes, because the names it compares are bare:
            // with dp as the second column, "--dp: ..." has become "dp: ..." and now turns into
            // "column 2 (dp): ...".
            NameColumn(message, columns, record.cells);
            PrintError("size", file + " line " + std::to_string(record.line) + ": " + message);
            anyFailed = true;
            continue;
        }
        if ((duty.input.noiseOption || options.explain) && !tablesLoaded) {
            // --explain loads the tables even for a duty without noise, since they are handed to
            // the calculation sheet below.
            LoadNoiseTableSet(tables, options.dataDir.c_str());
            tablesLoaded = true;
        }
        // Names are display texts like the record texts: UTF-8 as is, else Windows-1252.
        sized.name = DisplayText(entry.name);
        SizeDuty(duty, nullptr, &tables, sized);
        if (options.explain) sized.explainTables = &tables;
        PrintNoiseDataWarnings(
            "quelm-cli size: " + file + " line " + std::to_string(record.line) + ": ", sized);
        AppendSizedDuty(out, options.format, true, first, sized);
        // Cleared only after a duty was appended, so when the opening lines of the file are bad,
        // the first good one is still treated as the first.
        first = false;
        // Keep memory flat on large batches.
        if (out.size() > (1u << 20)) {
            // The limit is 1048576 bytes and is checked after a whole duty, so a chunk does not
            // end in the middle of one. If stdout cannot be written, the batch stops without
            // sizing the rest.
            if (!WriteStdout(out)) return OutputFailed("size");
            out.clear();
        }
    }
    // The loop also ends when reading breaks off. The rows sized up to then are still printed, but
    // the exit code reports the failure.
    if (!reader.Error().empty()) {
        PrintError("size", file + " " + reader.Error());
        anyFailed = true;
    }
    EndSizeOutput(out, options.format, true);
    if (!WriteStdout(out)) return OutputFailed("size");
    // One bad line is enough for the failure code, even though the rows of the good lines have
    // been written.
    return anyFailed ? kExitInputUnreadable : kExitOk;
}

}  // namespace

int RunSizeCommand(int argc, char** argv) {
    SizeOptions options;
    const int parsed = ParseOptions(argc, argv, options);
    if (parsed == 1) return kExitOk;
    if (parsed == 2) return kExitUsage;
    // Filled in before the two paths part, so both the single duty and the batch get a directory
    // without handling the default themselves.
    if (options.dataDir.empty()) options.dataDir = NoiseDataDirectory();
    return options.batchFile.empty() ? RunSingle(options) : RunBatch(options);
}
