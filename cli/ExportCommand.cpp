/*
 * Writes the valves of one project file as a table, CSV, JSON, an Excel workbook, a project or a
 * valve list. The arguments are checked first and settle on one form from --format and the
 * output's name; only then is the document loaded. Projects and valve lists are saved by the
 * document itself and return early, while the other forms are built whole as a string and passed
 * to WriteOutput. Exports that succeed end in Finished, which still gives kExitInputUnreadable
 * when the load left valves out.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/OutputName.h"
#include "cli/RecordJson.h"
#include "cli/TextOutput.h"
#include "document/ProjectFile.h"
#include "document/ProjectSchedule.h"
#include "document/Quelm2Doc.h"
#include "document/SpreadsheetCsv.h"
#include "document/TextEncoding.h"
#include "document/XlsxExport.h"

namespace {

const char kUsage[] =
    "Usage: quelm-cli export PROJECT.qlm [--format table|csv|json|xlsx] [--bom] [--schedule]\n"
    "                        [--warnings-json] [-o FILE]\n"
    "\n"
    "Prints the valves of a project file in list order with the texts of the list's eleven\n"
    "columns: Item, Valve size, Opening, Kv - value, Flow, Pressure drop, Abs. input pressure,\n"
    "Temperature, Noise, Cavitation, Notes. Texts are written as UTF-8; texts that older\n"
    "project files hold in Windows-1252 are converted.\n"
    "\n"
    "Options:\n"
    "  --format FORMAT   table (the default): aligned columns to read\n"
    "                    csv: a header row, then one row per valve (RFC 4180)\n"
    "                    json: an array with one object per valve, keys item, size, opening,\n"
    "                    kv, flow, pressureDrop, inletPressure, temperature, noise,\n"
    "                    cavitation, notes\n"
    "                    xlsx: an Excel workbook with one sheet \"Valves\" (needs -o);\n"
    "                    size, setting, Kv and cavitation as numbers; a text a cell\n"
    "                    cannot hold whole is said on stderr\n"
    "  --schedule        csv only: the schedule instead of the list's columns: the\n"
    "                    project's data, then one row per valve with its figures as numbers\n"
    "                    from the duty it was sized with, the unit in each heading (a valve\n"
    "                    without a duty keeps its texts); xlsx always has it as the sheet\n"
    "                    \"Schedule\", with \"Bill of materials\" beside it\n"
    "  --bom             csv only: the file for a spreadsheet: begin with a UTF-8\n"
    "                    byte-order mark, so that its default import reads the texts as\n"
    "                    UTF-8, and write a text that it would take for a formula (one\n"
    "                    starting with =, +, -, @, a tab or a carriage return, and not a\n"
    "                    number) with a leading apostrophe; without --bom every text\n"
    "                    keeps its bytes\n"
    "  --warnings-json   xlsx only: each cell that cannot hold its text whole is said as\n"
    "                    one JSON object a line on standard output, with the keys cell,\n"
    "                    column, entry and message, instead of on stderr\n"
    "  -o, --output FILE write to FILE instead of standard output; FILE is replaced only\n"
    "                    once it is completely written; a device or a named pipe\n"
    "                    (/dev/stdout, a FIFO) is written into, never replaced\n"
    "  -h, --help        this text\n"
    "A FILE ending in .qvp gets the valves as a Quelm Valves project, one ending in .qlm as a\n"
    "valve list (no --format with either); without --format a FILE ending in .csv, .json or\n"
    ".xlsx gets that format, and a --format that its name contradicts is refused.\n"
    "PROJECT may be a valve list (.qlm) or a project (.qvp).\n"
    "\n"
    "Examples:\n"
    "  quelm-cli export plant-room.qlm\n"
    "  quelm-cli export plant-room.qlm --format csv --bom > plant-room.csv\n"
    "  quelm-cli export plant-room.qlm --format=json\n"
    "  quelm-cli export plant-room.qlm --format xlsx -o plant-room.xlsx\n"
    "  quelm-cli export plant-room.qlm -o plant-room.qvp\n";

using Row = std::vector<std::string>;

// Every valve's texts as UTF-8, in column order.
std::vector<Row> RowsOf(const CQuelm2Doc& doc) {
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(doc.m_nValves));
    for (int i = 0; i < doc.m_nValves; ++i) {
        Row row;
        for (const RecordColumn& column : kRecordColumns)
            row.push_back(DisplayText((*doc.m_pValves[i]).*column.field));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string Json(const CQuelm2Doc& doc) {
    // Without this case an empty list would come out as brackets on two lines.
    if (doc.m_nValves == 0) return "[]\n";
    std::string out = "[\n";
    for (int i = 0; i < doc.m_nValves; ++i) {
        out += "  " + JsonText(RecordJson(*doc.m_pValves[i]));
        // JSON allows no comma after the last element, so only the valves before it get one.
        out += i + 1 < doc.m_nValves ? ",\n" : "\n";
    }
    out += "]\n";
    return out;
}

// Works in two passes, because the width of a column is known only after every cell has been
// measured. Each row must have kRecordColumnCount cells, as RowsOf makes them; the loops index
// them without a check.
std::string Table(const std::vector<Row>& rows) {
    std::vector<Row> lines;
    Row header;
    for (const RecordColumn& column : kRecordColumns)
        header.push_back(column.title);
    lines.push_back(header);
    for (const Row& row : rows) {
        Row cells;
        // Cells are converted before they are measured, so the widths fit the text that is really
        // printed.
        for (const std::string& text : row)
            cells.push_back(TerminalText(text));
        lines.push_back(std::move(cells));
    }
    std::size_t widths[kRecordColumnCount] = {};
    for (const Row& line : lines) {
        for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
            // The header is the first of the lines, so a column is at least as wide as its title
            // even when all its cells are empty.
            widths[c] = std::max(widths[c], DisplayWidth(line[c]));
        }
    }
    auto appendLine = [&](const Row& line, std::string& out) {
        std::string text;
        for (std::size_t c = 0; c < kRecordColumnCount; ++c) {
            if (c > 0) text += "  ";
            text += line[c];
            // Pads by display width and not by bytes, since a UTF-8 character can take several
            // bytes. In a column 10 wide a cell of display width 5 gets 5 blanks, then the 2 of
            // the separator. The subtraction cannot go below zero, because widths holds the
            // largest width of the column.
            if (c + 1 < kRecordColumnCount) text.append(widths[c] - DisplayWidth(line[c]), ' ');
        }
        // Removes the blanks that empty last cells leave behind. For a line of blanks only,
        // find_last_not_of gives npos, npos + 1 wraps to 0, and the whole text is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        out += text + "\n";
    };
    std::string out;
    appendLine(lines[0], out);
    Row rule;
    for (std::size_t width : widths)
        rule.push_back(std::string(width, '-'));
    appendLine(rule, out);
    for (std::size_t i = 1; i < lines.size(); ++i)
        appendLine(lines[i], out);
    return out;
}

int ExportUsageError(const std::string& message) {
    PrintError("export", message);
    std::fprintf(stderr, "\n%s", kUsage);
    return kExitUsage;
}

// The form a --format asks for.
NamedForm FormOfFormat(const std::string& format) {
    if (format == "csv") return NamedForm::Csv;
    if (format == "json") return NamedForm::Json;
    if (format == "xlsx") return NamedForm::Xlsx;
    // "table" has no extension of its own and lands here, so --format table together with -o
    // list.csv counts as a contradiction.
    return NamedForm::None;
}

// The format the output's name gives when --format is not given; false (reported) for a name
// of a form export does not write.
bool FormatOfName(const std::string& output, std::string& format) {
    // Changes `format` only for the three forms that have a --format of their own. The default
    // case covers no output, an unknown extension, .qlm and .qvp: the format stays "table", and
    // the last two are picked out by name after the load.
    switch (FormOfName(output)) {
        case NamedForm::Csv:
            format = "csv";
            return true;
        case NamedForm::Json:
            format = "json";
            return true;
        case NamedForm::Xlsx:
            format = "xlsx";
            return true;
        case NamedForm::Pdf:
            ExportUsageError("-o " + output +
                             ": export writes no PDF; the report is made by quelm-cli report");
            return false;
        default:
            return true;
    }
}

// The exit code once the output is written: a file that was not loaded whole gives that of an
// input not read, and stderr says what the output lacks.
int Finished(int written, int loaded, long long notLoaded) {
    // A failed write keeps its own code and says nothing about missing valves. After a good write
    // the output stays in place, and the exit code alone tells a script that it is incomplete.
    if (written != kExitOk || notLoaded == 0) return written;
    PrintError("export", OnlyLoadedValvesText(loaded, notLoaded));
    return kExitInputUnreadable;
}

}  // namespace

// The order of the checks matters: the format must be settled from the name before the options
// that depend on it are judged, and the document is opened only when the arguments hold together.
int RunExportCommand(int argc, char** argv) {
    std::string format = "table";
    std::string output;
    std::vector<std::string> files;
    bool byteOrderMark = false;
    bool schedule = false;
    bool warningsJson = false;
    CLI::App command;
    SetHelpText(command, kUsage);
    AddValueOption(command, "--format", format);
    command.add_flag("--bom", byteOrderMark);
    command.add_flag("--schedule", schedule);
    command.add_flag("--warnings-json", warningsJson);
    AddValueOption(command, "-o,--output", output);
    command.add_option("PROJECT", files);
    std::string error;
    switch (ParseCommand(command, argc, argv, error)) {
        case ParseResult::HelpShown:
            return kExitOk;
        case ParseResult::Refused:
            // Compares with the exact message that ParseCommand builds from the option's name; if
            // the wording changes there, this hint silently disappears.
            if (error == "--format needs a value") error += ": table, csv, json or xlsx";
            return ExportUsageError(error);
        case ParseResult::Parsed:
            break;
    }
    if (format != "table" && format != "csv" && format != "json" && format != "xlsx") {
        return ExportUsageError("unknown format '" + format + "' (use table, csv, json or xlsx)");
    }
    // Writing the export over the project would lose the valves it holds.
    if (files.size() == 1 && OutputIsInput(files[0], output)) {
        PrintError("export",
                   "the output " + output + " is the project file itself; choose another name");
        return kExitUsage;
    }
    // The output's name and --format must agree; without --format the name decides.
    const NamedForm named = FormOfName(output);
    // `format` starts as "table", so its text cannot tell a default from a --format table that was
    // typed; the count can.
    const bool formatGiven = command.count("--format") > 0;
    // A .qvp name is let through here and refused after the load with a message of its own. A .qlm
    // or .pdf name matches no --format, so any --format given with one is refused here.
    if (formatGiven && named != NamedForm::None && named != NamedForm::Project &&
        named != FormOfFormat(format)) {
        return ExportUsageError("-o " + output + ": the name says " + ExtensionOfForm(named) +
                                " but --format is " + format +
                                "; leave --format out or give a name that agrees");
    }
    // FormatOfName has already printed the reason when it returns false, so only the code is left
    // to return.
    if (!formatGiven && !FormatOfName(output, format)) return kExitUsage;
    // A workbook is no text for a terminal or a pipe.
    if (format == "xlsx" && output.empty()) return ExportUsageError("--format xlsx needs -o FILE");
    // Since the name may have set the format by now, --bom with -o list.csv passes without
    // --format. The same holds for --schedule, and for --warnings-json with an .xlsx name.
    if (byteOrderMark && format != "csv") return ExportUsageError("--bom goes with --format csv");
    if (schedule && format != "csv") return ExportUsageError("--schedule goes with --format csv");
    if (warningsJson && format != "xlsx") {
        return ExportUsageError("--warnings-json goes with --format xlsx");
    }
    if (files.size() != 1) {
        return ExportUsageError(files.empty() ? "no project file given" : "give one project file");
    }

    CQuelm2Doc doc;
    if (!doc.OnOpenDocument(files[0], error)) {
        PrintError("export", error);
        return kExitInputUnreadable;
    }
    // The load succeeded but has something to tell; the notice goes out and the export carries on.
    if (!doc.GetLoadNotice().empty()) PrintError("export", doc.GetLoadNotice());
    // Both counts are taken before the document is saved or exported, so that Finished describes
    // the load.
    const int loaded = doc.m_nValves;
    const long long notLoaded = doc.ValvesNotLoaded();
    // A project named as the output: the list becomes a project, with every text kept as it
    // displays.
    if (IsProjectFilePath(output)) {
        if (command.count("--format") > 0 || byteOrderMark || schedule) {
            PrintError("export",
                       "-o " + output + " writes a project; it takes no --format or --bom");
            return kExitUsage;
        }
        if (!doc.OnSaveDocument(output, error)) {
            PrintError("export", error);
            return kExitOutputFailed;
        }
        return Finished(kExitOk, loaded, notLoaded);
    }
    // A valve list named as the output: the eleven texts of each valve.
    if (named == NamedForm::ValveList) {
        // Asked before the save, so that the answer describes the document as it was loaded. The
        // warning itself waits until the file has been written, and it does not change the exit
        // code.
        const bool leftOut = doc.HoldsMoreThanValveList();
        if (!doc.OnSaveDocument(output, error)) {
            PrintError("export", error);
            return kExitOutputFailed;
        }
        if (leftOut) {
            PrintError("export",
                       "a valve list (.qlm) keeps the eleven texts of each valve only; the duties "
                       "and the project data are left out of " +
                           output);
        }
        return Finished(kExitOk, loaded, notLoaded);
    }
    std::string out;
    std::vector<CellWarning> warnings;
    if (format == "xlsx") {
        // Fills `warnings` along with the workbook; a workbook that cannot be made counts as a
        // failed output, not as an unreadable input.
        if (!ValveListXlsx(doc, out, error, warnings)) {
            PrintError("export", "cannot make the workbook: " + error);
            return kExitOutputFailed;
        }
        if (!warningsJson) {
            for (const CellWarning& warning : warnings)
                PrintError("export", warning.message);
        }
    } else if (format == "csv") {
        // For a spreadsheet the desktop's CSV; plain CSV keeps every text's bytes for scripts.
        if (schedule)
            out = ValveScheduleCsv(doc, byteOrderMark);
        else
            out = byteOrderMark ? ValveListCsvForSpreadsheets(doc) : ValveListCsv(doc);
    } else {
        // Only json and table are left here: other names were refused before the load, and xlsx
        // and csv have their branches above.
        out = format == "json" ? Json(doc) : Table(RowsOf(doc));
    }
    const int written = WriteOutput("export", output, out);
    // These lines describe cells of a finished workbook, so they are printed only once it has been
    // written. Standard output is free for them because xlsx is refused without -o.
    if (written == kExitOk && warningsJson && !warnings.empty()) {
        std::string lines;
        for (const CellWarning& warning : warnings) {
            // A braced list of pairs that each start with a string becomes a JSON object, and
            // ordered_json keeps the keys in the order written here.
            nlohmann::ordered_json line = {{"cell", warning.cell},
                                           {"column", warning.column},
                                           {"entry", warning.entry},
                                           {"message", warning.message}};
            AppendJsonText(lines, line);
            lines += '\n';
        }
        if (!WriteStdout(lines)) return OutputFailed("export");
    }
    return Finished(written, loaded, notLoaded);
}
