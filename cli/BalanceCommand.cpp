/*
 * Runs the balance command from its arguments to its written output. The options are first
 * gathered as text and checked against each other; then the system data is built, from the project
 * file or from defaults, with the given options laid over it. The circuits come from that same
 * project or from a CSV file, and BalanceSystem works on circuits, system and noise tables
 * together. Mistakes in the options and unreadable input end the run before anything is balanced,
 * while trouble with a single circuit is only reported on stderr beside the output.
 */
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/BalanceOutput.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/OutputName.h"
#include "cli/SizeDuty.h"
#include "cli/TextOutput.h"
#include "document/CircuitReader.h"
#include "document/CircuitRules.h"
#include "document/ProjectFile.h"
#include "engine/Units.h"
#include "platform/core/InstalledFiles.h"

namespace {

// The defaults named here are not set in this file: an option left out keeps what a new SystemData
// holds, or what the project says. A default changed there has to be changed in this text too.
const char kBalanceHelp[] =
    "Usage: quelm-cli balance CIRCUITS.csv|PROJECT.qvp [--pump-head P] [--min-dp P] [--common-dp "
    "P]\n"
    "                         [--tolerance PCT] [--noise] [--p1 P] [--temp T]\n"
    "                         [--format table|csv|json] [-o FILE] [--data-dir DIR]\n"
    "                         [--explain[=CIRCUIT]]\n"
    "\n"
    "Balances circuits in parallel off one header: the header's differential pressure (from\n"
    "the index circuit, or from the pump head), and for every circuit the balancing valve that\n"
    "the sizing's recommendation picks, its setting rounded to 0.1 and the flow at that\n"
    "setting.\n"
    "\n"
    "CIRCUITS.csv names its columns in its first line, in any order:\n"
    "  circuit          the circuit's name\n"
    "  flow             design flow (m3/h when no unit is given), or instead:\n"
    "  load, dt         heat load (W, kW, MW, Btu/h; W when none is given) and temperature\n"
    "                   difference (K or F; K when none is given)\n"
    "  dp               the circuit's drop at design flow without its balancing and control\n"
    "                   valves (kPa when no unit is given)\n"
    "  kvs or cv        optional: the control valve's Kvs (m3/h) or Cv (US gpm at 1 psi)\n"
    "  size             optional: a balancing valve size already chosen (25 or DN 25)\n"
    "  Units as quelm-cli size takes them: 0.7gpm, \"1.13 psi\", 12kW, 20K. A bad cell is named\n"
    "  with its line and column, and nothing is balanced.\n"
    "PROJECT.qvp: the project's circuits and its system data; the options below change the\n"
    "  system data for this run.\n"
    "\n"
    "System:\n"
    "  --pump-head P    the pump head; the header has it less the common drop (default: the\n"
    "                   index circuit's drop and the least valve drop)\n"
    "  --min-dp P       the least drop a balancing valve needs; default 3 kPa\n"
    "  --common-dp P    what plant and mains take of the pump head; default 0\n"
    "  --tolerance PCT  the flow at the setting may deviate this much; default 10 (%)\n"
    "  --noise          cavitation figure and sound level of every balancing valve\n"
    "  --p1 P           absolute pressure at the valves; default 2 bar\n"
    "  --temp T         supply temperature; default 50 C. The water's c_p and density for a\n"
    "                   heat load are taken at the circuit's mean, T less half its dt\n"
    "  Pressures take the units of --dp (kPa when none is given), --p1 those of size's --p1.\n"
    "\n"
    "Output:\n"
    "  --format table|csv|json   table for a person (default), csv, or json for scripts:\n"
    "                   index_circuit, header_dp_Pa, pump_head_Pa, total_flow_m3h and the\n"
    "                   circuits in input order (null for a figure a circuit has not got)\n"
    "  -o FILE          write the output into FILE instead of standard output; a FILE\n"
    "                   ending in .csv or .json gets that format without --format\n"
    "  --data-dir DIR   the noise correction files (default: data beside quelm-cli)\n"
    "  --explain[=CIRCUIT]  the calculation sheet of the circuit named (of every circuit\n"
    "                   without a name): the system's lines, each step of the circuit with\n"
    "                   its formula, its warnings and the balancing valve's own sizing sheet\n"
    "                   (table: the sheets after the table; json: an \"explain\" object in\n"
    "                   each of those circuits; not with csv)\n"
    "\n"
    "A circuit the pump head is too low for, or no valve fits, is reported among its warnings\n"
    "and on stderr; the others are still balanced.\n"
    "\n"
    "Examples:\n"
    "  quelm-cli balance circuits.csv\n"
    "  quelm-cli balance circuits.csv --pump-head 60kPa --common-dp 15kPa --format json\n"
    "  quelm-cli balance circuits.csv --noise --p1 4bar --temp 70C -o balanced.csv --format csv\n"
    "  quelm-cli balance circuits.csv --explain=\"Loop 1\"\n";

// The options as typed, units included; ReadSystem turns the system's figures into numbers. An
// empty text there means the option was not given, and the system keeps its own value.
struct BalanceOptions {
    std::string circuitsFile;
    std::string pumpHead, minDp, commonDp, tolerance, p1, temp;
    bool noise = false;
    std::string format, output, dataDir;
    // Set from the option's count after parsing, since the parser itself only fills
    // explainCircuit.
    bool explain = false;
    std::string explainCircuit;  // "*": every circuit
};

// For mistakes in how the command was given, where the help is of use; a file that cannot be read
// is reported through PrintError without the pointer to it.
void BalanceUsageError(const std::string& message) {
    PrintError("balance", message);
    std::fputs("(see quelm-cli balance --help)\n", stderr);
}

// The circuits --explain names, in input order; false (reported) when no circuit has the name.
bool ExplainedRows(const std::vector<Circuit>& circuits, const std::string& name,
                   std::vector<std::size_t>& rows) {
    // Rows are appended, so `rows` must come in empty: the test below takes anything in it as a
    // match. The indices are those of `circuits`, which the output uses to find each circuit's
    // result.
    for (std::size_t i = 0; i < circuits.size(); ++i)
        if (name == "*" || circuits[i].name == name) rows.push_back(i);
    if (!rows.empty()) return true;
    BalanceUsageError("--explain: no circuit is named '" + name + "'");
    return false;
}

// A pressure option's value in bar; false (reported) when it is not one or not allowed.
bool ReadPressureOption(const std::string& text, const char* name, QuantityKind kind,
                        int defaultUnit, bool zeroAllowed, double& bar) {
    // A number without a unit is read in `defaultUnit`: "60" for --pump-head, with KPa, gives 0.6
    // bar.
    std::string message;
    if (!ReadQuantityText(text, name, kind, defaultUnit, bar, message)) {
        BalanceUsageError(message);
        return false;
    }
    // RangeProblem answers with an empty text when the figure is allowed. The check comes after
    // the reading, so `bar` may already hold a refused value, and the caller must give up the
    // system on false.
    const std::string problem =
        RangeProblem(zeroAllowed ? FigureRange::ZeroOrMore : FigureRange::AboveZero, bar);
    if (!problem.empty()) {
        BalanceUsageError(std::string(name) + ": " + problem);
        return false;
    }
    return true;
}

// The system from the options; false (reported) on a refused value.
// `system` holds the project's system data, or a new one's.
bool ReadSystem(const BalanceOptions& o, SystemData& system) {
    // The option can only switch the check on; a project that asks for it keeps it without
    // --noise.
    system.noiseCheck = system.noiseCheck || o.noise;
    if (!o.pumpHead.empty()) {
        // The flag goes with the figure. Without the option neither is touched, so a pump head
        // given in the project still counts.
        system.pumpHeadGiven = true;
        if (!ReadPressureOption(o.pumpHead, "--pump-head", QuantityKind::PressureDrop, KPa, false,
                                system.pumpHead))
            return false;
    }
    // A valve that takes nothing neither measures nor controls, and the index circuit's would
    // read as short of pump head.
    if (!o.minDp.empty() && !ReadPressureOption(o.minDp, "--min-dp", QuantityKind::PressureDrop,
                                                KPa, false, system.settings.minValveDrop))
        return false;
    // The one pressure here that may be zero: plant and mains may take nothing of the pump head.
    if (!o.commonDp.empty() &&
        !ReadPressureOption(o.commonDp, "--common-dp", QuantityKind::PressureDrop, KPa, true,
                            system.commonDrop))
        return false;
    // Read in bar when no unit is given, unlike the pressure drops above: "2" is 2 bar here, but
    // 0.02 bar for --min-dp.
    if (!o.p1.empty() && !ReadPressureOption(o.p1, "--p1", QuantityKind::InletPressure, Bar, false,
                                             system.inletPressure))
        return false;
    if (!o.tolerance.empty()) {
        // Percent is the only unit and its factor is 1, so the tolerance is kept in percent: "10%"
        // is stored as 10, not as 0.1.
        static const ScaledUnit kPercent[] = {{"%", 1.0}};
        std::string message;
        double& tolerance = system.settings.tolerance;
        if (!ReadScaledNumber(o.tolerance, "--tolerance", kPercent, 1, "%", tolerance, message)) {
            BalanceUsageError(message);
            return false;
        }
        const std::string problem = RangeProblem(FigureRange::ZeroOrMore, tolerance);
        if (!problem.empty()) {
            BalanceUsageError("--tolerance: " + problem);
            return false;
        }
    }
    if (!o.temp.empty()) {
        std::string message;
        double& t = system.supplyTemperature;
        if (!ReadQuantityText(o.temp, "--temp", QuantityKind::Temperature, Celsius, t, message)) {
            BalanceUsageError(message);
            return false;
        }
        // This looks at the temperature alone. Whether the water boils depends on the inlet
        // pressure as well, so RunBalanceCommand asks that once both are settled.
        const std::string problem = RangeProblem(FigureRange::WaterTemperature, t);
        if (!problem.empty()) {
            BalanceUsageError("--temp: " + problem);
            return false;
        }
    }
    return true;
}

// The circuits and system data of a project file; false with a message naming the file.
bool ReadProjectCircuits(const std::string& path, CircuitList& list, std::string& message) {
    // Opened as binary so that the project reader gets the file's bytes as they are, with no line
    // ends translated.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        message = path + ": cannot be read";
        return false;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    ProjectContents contents;
    std::string error, notice;
    if (!ReadProjectFile(bytes.str(), contents, error, notice)) {
        message = path + ": " + error;
        return false;
    }
    // RunBalanceCommand relies on this refusal: it takes an empty circuit list after this step to
    // mean that the input is a CSV file.
    if (contents.circuits.circuits.empty()) {
        message = path + " holds no circuit";
        return false;
    }
    // Two circuits of one name could not be told apart in the output or by --explain.
    std::size_t repeated = 0, earlier = 0;
    // The two indices count from zero and the message from one: indices 0 and 2 are reported as
    // circuits 1 and 3.
    if (RepeatedCircuitName(contents.circuits.circuits, repeated, earlier)) {
        message = path + ": circuits " + std::to_string(earlier + 1) + " and " +
                  std::to_string(repeated + 1) + " are both named '" +
                  contents.circuits.circuits[repeated].name +
                  "'; give each circuit a name of its own";
        return false;
    }
    // Handed over only after every check has passed, so on false the caller's `list` is as it was.
    list = std::move(contents.circuits);
    return true;
}

// Takes the exact lower-case words only, and leaves `format` alone on any other. It serves both
// --format and the extension of the output's name.
bool ParseBalanceFormat(const std::string& text, BalanceFormat& format) {
    if (text == "table")
        format = BalanceFormat::Table;
    else if (text == "csv")
        format = BalanceFormat::Csv;
    else if (text == "json")
        format = BalanceFormat::Json;
    else
        return false;
    return true;
}

}  // namespace

// Returns kExitUsage for refused options and for water that would boil, kExitInputUnreadable for a
// circuits or project file that cannot be used, and otherwise what WriteOutput returns. Errors of
// single circuits do not change the code, so a script has to look at the warnings too.
int RunBalanceCommand(int argc, char** argv) {
    BalanceOptions o;
    CLI::App command;
    SetHelpText(command, kBalanceHelp);
    // Not marked as required, so a missing file name gets past the parser and is refused below in
    // this command's own words.
    command.add_option("circuits", o.circuitsFile);
    AddValueOption(command, "--pump-head", o.pumpHead);
    AddValueOption(command, "--min-dp", o.minDp);
    AddValueOption(command, "--common-dp", o.commonDp);
    AddValueOption(command, "--tolerance", o.tolerance);
    command.add_flag("--noise", o.noise);
    AddValueOption(command, "--p1", o.p1);
    AddValueOption(command, "--temp", o.temp);
    AddValueOption(command, "--format", o.format);
    AddValueOption(command, "-o,--output", o.output);
    AddValueOption(command, "--data-dir", o.dataDir);
    // A flag, so that a bare --explain is taken (every circuit) and --explain=NAME names one.
    command.add_flag("--explain{*}", o.explainCircuit);
    std::string error;
    switch (ParseCommand(command, argc, argv, error)) {
        case ParseResult::HelpShown:
            return kExitOk;
        case ParseResult::Refused:
            BalanceUsageError(error);
            return kExitUsage;
        case ParseResult::Parsed:
            break;
    }
    if (o.circuitsFile.empty()) {
        BalanceUsageError("name the circuits file (CIRCUITS.csv)");
        return kExitUsage;
    }
    BalanceFormat format = BalanceFormat::Table;
    // Asks the count and not whether the text is empty, so that --format given with an empty value
    // is refused instead of passing for the default.
    if (command.count("--format") > 0 && !ParseBalanceFormat(o.format, format)) {
        BalanceUsageError("--format: use table, csv or json");
        return kExitUsage;
    }
    // Writing the output over its input would lose the circuits (or the project) it holds.
    if (OutputIsInput(o.circuitsFile, o.output)) {
        BalanceUsageError("the output " + o.output + " is the " +
                          (IsProjectFilePath(o.circuitsFile) ? "project" : "circuits") +
                          " file itself; choose another name");
        return kExitUsage;
    }
    // The output's name and --format must agree; without --format the name decides.
    const NamedForm named = FormOfName(o.output);
    // A name that decides nothing, or no -o at all, leaves the format from --format or the table.
    if (named != NamedForm::None) {
        BalanceFormat ofName = BalanceFormat::Table;
        // The extension comes with its dot, which + 1 skips: ".csv" is tried as "csv". A form
        // known by its extension that balance does not write fails here, before any work is done.
        const bool written = ParseBalanceFormat(ExtensionOfForm(named) + 1, ofName);
        if (!written) {
            BalanceUsageError("-o " + o.output + ": balance writes table, csv or json, not " +
                              ExtensionOfForm(named));
            return kExitUsage;
        }
        // The count matters here: for "-o out.csv" alone `format` still holds the preset Table,
        // which is no contradiction, and becomes Csv below. With --format json the same name is
        // refused.
        if (command.count("--format") > 0 && ofName != format) {
            BalanceUsageError("-o " + o.output + ": the name says " + ExtensionOfForm(named) +
                              " but --format is " + o.format +
                              "; leave --format out or give a name that agrees");
            return kExitUsage;
        }
        format = ofName;
    }

    o.explain = command.count("--explain") > 0;
    // Checked only now that the output's name has had its say, so that "-o out.csv --explain" is
    // refused as well, although no --format was given.
    if (o.explain && format == BalanceFormat::Csv) {
        BalanceUsageError("--explain: use it with --format table or json");
        return kExitUsage;
    }
    // Starts with the defaults, which serve a CSV file; a project replaces them as a whole.
    SystemData system;
    std::vector<Circuit> circuits;
    if (IsProjectFilePath(o.circuitsFile)) {
        CircuitList list;
        if (!ReadProjectCircuits(o.circuitsFile, list, error)) {
            PrintError("balance", error);
            return kExitInputUnreadable;
        }
        circuits = std::move(list.circuits);
        system = list.system;
    }
    // Has to follow the project's system data, or that would overwrite the options. For a CSV file
    // it comes before the circuits are read, so a bad option is reported first.
    if (!ReadSystem(o, system)) return kExitUsage;
    // Steam is no water to balance, as size --noise refuses the same duty.
    if (WaterBoilsAtValves(system)) {
        PrintError("balance", BoilingWaterText(system));
        return kExitUsage;
    }
    // Still empty only when the input is no project file, since ReadProjectCircuits refuses a
    // project without circuits.
    if (circuits.empty() && !ReadCircuitsCsv(o.circuitsFile, circuits, error)) {
        PrintError("balance", error);
        return kExitInputUnreadable;
    }
    std::vector<std::size_t> explained;
    // Needs the circuits' names, so it waits for them, but a name that matches none still ends the
    // run before tables are loaded or anything is balanced.
    if (o.explain && !ExplainedRows(circuits, o.explainCircuit, explained)) return kExitUsage;
    if (o.dataDir.empty()) o.dataDir = NoiseDataDirectory();
    NoiseTableSet tables;
    // A valve's sheet works its noise out from the size's table, noise check or not.
    if (system.noiseCheck || o.explain) LoadNoiseTableSet(tables, o.dataDir.c_str());
    // The tables are passed even when none were loaded. The result holds its circuits in the order
    // of `circuits`, and the loop below pairs the two by index.
    const BalancingResult result = BalanceSystem(circuits, system, tables);
    bool missing = false;
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        // Only the warnings that count as errors are printed here. Missing noise data is noted
        // whether or not it is one of those, and reported once after the loop however many
        // circuits lack it.
        for (const CircuitWarning& w : result.circuits[i].warnings) {
            if (IsCircuitError(w.issue))
                PrintError("balance", CircuitWarningText(w, circuits[i].name, system));
            missing = missing || w.issue == CircuitIssue::NoNoiseData;
        }
    }
    if (missing) PrintError("balance", "Data file not found!");
    // `explained` is empty without --explain, so no circuit is then picked for a sheet.
    return WriteOutput(
        "balance", o.output,
        ExplainedBalancingOutput(format, circuits, system, result, explained, tables));
}
