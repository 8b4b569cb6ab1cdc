// quelm-cli explain: the calculation sheet of one listed valve.
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/SizeExplain.h"
#include "cli/TextOutput.h"
#include "document/ListedValveSheet.h"
#include "document/Quelm2Doc.h"
#include "document/TextEncoding.h"
#include "platform/core/InstalledFiles.h"

namespace {

const char kUsage[] =
    "Usage: quelm-cli explain PROJECT --valve N [--format text|json] [--data-dir DIR]\n"
    "\n"
    "Prints the calculation sheet of the N-th valve (1 = the first) of a project (.qvp) or\n"
    "valve list (.qlm): each input with its source, every step with its formula, each result.\n"
    "A valve sized by this program is worked out from the duty it was sized with, so the\n"
    "sheet gives exactly the figures the list shows; a valve that has only its texts is\n"
    "worked out from them, and the sheet says so. A text that cannot be read is named.\n"
    "\n"
    "Options:\n"
    "  --valve N          the valve's position in the list, from 1\n"
    "  --format FORMAT    text (the default): a heading per section and aligned columns\n"
    "                     json: {\"valve\", \"item\", \"size\", \"opening\", \"duty_from_texts\",\n"
    "                     \"explain\", \"project\"} with \"explain\" as size --explain gives\n"
    "                     it and \"project\" the project's data it has\n"
    "  The text form starts with the project's data where the project has any.\n"
    "  --data-dir DIR     the noise correction files (default: data beside quelm-cli)\n"
    "  -h, --help         this text\n"
    "\n"
    "Examples:\n"
    "  quelm-cli explain plant-room.qvp --valve 3\n"
    "  quelm-cli explain plant-room.qvp --valve 3 --format json\n";

// Returns the exit code as well as printing, so that a check can report and leave in one
// statement. It points to --help instead of printing the whole usage text as export does.
int ExplainUsageError(const std::string& message) {
    PrintError("explain", message);
    std::fputs("(see quelm-cli explain --help)\n", stderr);
    return kExitUsage;
}

}  // namespace

// Checks the arguments before it opens the project; only the upper bound of --valve has to wait
// for the load. The output is collected in one string and written at the end, so a failure on the
// way leaves no half sheet on stdout.
int RunExplainCommand(int argc, char** argv) {
    std::vector<std::string> files;
    std::string valveText;
    std::string format = "text";
    std::string dataDir;
    CLI::App command;
    SetHelpText(command, kUsage);
    AddValueOption(command, "--valve", valveText);
    AddValueOption(command, "--format", format);
    AddValueOption(command, "--data-dir", dataDir);
    // A vector takes any number of positionals, so none or several get this command's own message
    // from the size check below.
    command.add_option("PROJECT", files);
    std::string error;
    switch (ParseCommand(command, argc, argv, error)) {
        case ParseResult::HelpShown:
            return kExitOk;
        case ParseResult::Refused:
            return ExplainUsageError(error);
        case ParseResult::Parsed:
            break;
    }
    if (format != "text" && format != "json")
        return ExplainUsageError("unknown format '" + format + "' (use text or json)");
    if (files.size() != 1)
        return ExplainUsageError(files.empty() ? "no project file given" : "give one project file");
    // strtol stops at the first character that is no digit: "3" leaves end on the terminating
    // null, "3a" leaves it on the 'a' and is refused, and "0" or "-2" fails the lower bound. A
    // number too large for a long comes back as LONG_MAX, which passes here and is left to the
    // comparison with m_nValves.
    char* end = nullptr;
    const long valve = std::strtol(valveText.c_str(), &end, 10);
    if (valveText.empty() || *end != '\0' || valve < 1)
        return ExplainUsageError("--valve: give the valve's position in the list, from 1");
    if (dataDir.empty()) dataDir = NoiseDataDirectory();

    CQuelm2Doc project;
    if (!project.OnOpenDocument(files[0], error)) {
        PrintError("explain", error);
        return kExitInputUnreadable;
    }
    // The file was read well, so a position past its end is a wrong argument and not an unreadable
    // input: --valve 9 on a project of 4 valves ends in kExitUsage.
    if (valve > project.m_nValves) {
        PrintError("explain", "--valve " + std::to_string(valve) + ": the project holds " +
                                  std::to_string(project.m_nValves) + " valves");
        return kExitUsage;
    }
    // Positions count from 1 and the array from 0, so --valve 3 reads m_pValves[2]. Both bounds
    // must have been checked before this line.
    const CValveRecord& record = *project.m_pValves[valve - 1];
    CalculationSheet sheet;
    if (!ListedValveSheet(record, dataDir.c_str(), sheet, error)) {
        PrintError("explain", "valve " + std::to_string(valve) + ": " + error);
        return kExitInputUnreadable;
    }
    std::string out;
    if (format == "json") {
        // ordered_json keeps the order of insertion, so the order of these assignments is the
        // order of the keys in the output.
        nlohmann::ordered_json json;
        json["valve"] = valve;
        json["item"] = DisplayText(record.m_strItem);
        json["size"] = DisplayText(record.m_strSize);
        json["opening"] = DisplayText(record.m_strOpening);
        json["duty_from_texts"] = !record.m_duty;
        // The project's data, those texts it has, so that a sheet handed on says whose it is.
        nlohmann::ordered_json data = nlohmann::ordered_json::object();
        for (const ProjectDataField& field : kProjectDataFields) {
            const std::string& text = project.GetProjectData().*field.text;
            if (!text.empty()) data[field.json] = DisplayText(text);
        }
        // Set even when no field has a text; a reader then finds an empty object under the key.
        json["project"] = data;
        json["explain"] = ExplainJson(sheet);
        out = json.dump(2) + "\n";
    } else {
        for (const ProjectDataField& field : kProjectDataFields) {
            const std::string& text = project.GetProjectData().*field.text;
            if (!text.empty()) out += std::string(field.label) + ": " + DisplayText(text) + "\n";
        }
        // The blank line parts the project's data from the sheet; without such data the sheet
        // starts on the first line.
        if (!out.empty()) out += "\n";
        out += CalculationSheetText(sheet);
    }
    return WriteStdout(out) ? kExitOk : OutputFailed("explain");
}
