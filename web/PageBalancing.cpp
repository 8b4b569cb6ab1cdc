/*
 * Balances pasted circuits in one pass, keeping no state of its own between requests. The system's
 * fields are read first, then the circuit rows, then the noise tables if they are asked for, and
 * BalanceSystem gets all three. The first entry that cannot be read ends the request with a
 * refused answer naming its field. Warnings are worded here, while the table comes from the
 * balance command's own formatter.
 */
#include "web/PageBalancing.h"

#include <vector>

#include "cli/BalanceCircuits.h"
#include "cli/BalanceOutput.h"
#include "document/CircuitWarnings.h"
#include "engine/Balancing.h"
#include "engine/Sizing.h"
#include "platform/core/InstalledFiles.h"
#include "platform/core/NumberEntry.h"
#include "web/PageCatalogue.h"
#include "web/PageTexts.h"

namespace {

// The system's fields, their units as the page names them, and where each goes.
struct SystemField {
    const char* key;
    double SystemData::*value;
    double toBase;  // factor to the engine's unit
};
const SystemField kSystemFields[] = {
    {"supplyTemperature", &SystemData::supplyTemperature, 1.0},  // C
    {"returnTemperature", &SystemData::returnTemperature, 1.0},  // C
    {"inletPressure", &SystemData::inletPressure, 1.0},          // bar abs
    {"pumpHead", &SystemData::pumpHead, 0.01},                   // kPa
    {"commonDrop", &SystemData::commonDrop, 0.01},               // kPa
};

}  // namespace

nlohmann::json BalancingAnswer(const std::string& op, const nlohmann::json& request) {
    if (op != "balance") return {{"error", "unknown request"}};
    SystemData system;
    const nlohmann::json fields = request.value("system", nlohmann::json::object());
    for (const SystemField& field : kSystemFields) {
        const std::string text = fields.value(field.key, "");
        // An empty field keeps the default of SystemData, and an empty pump head leaves
        // pumpHeadGiven untouched.
        if (text.empty()) continue;
        const NumberEntry entry = ReadNumberEntry(text, PageIsGerman());
        if (entry.result != NumberEntryResult::Number)
            return {{"refused", {{"field", field.key},
                                 {"message", NumberEntryMessage(entry, PageEntryTranslator())}}}};
        // A pump head typed as 50 (kPa) is stored as 50 * 0.01 = 0.5 bar.
        system.*field.value = entry.value * field.toBase;
        // The flag tells a typed 0 from a field left blank. Comparing the member pointer ties it
        // to the pump head wherever its row stands in the table.
        if (field.value == &SystemData::pumpHead) system.pumpHeadGiven = true;
    }
    system.noiseCheck = request.value("noiseCheck", false);

    std::vector<Circuit> circuits;
    std::string message;
    if (!ReadCircuitRows(TabSeparatedRows(request.value("text", "")), circuits, message))
        return {{"refused", {{"field", "circuits"}, {"message", message}}}};
    NoiseTableSet tables;
    // Without the noise check no file is read and BalanceSystem gets the tables as constructed.
    if (system.noiseCheck) LoadNoiseTableSet(tables, NoiseDataDirectory().c_str());
    const BalancingResult result = BalanceSystem(circuits, system, tables);

    nlohmann::json warnings = nlohmann::json::array();
    const char decimalMark = PageIsGerman() ? ',' : '.';
    // The same index is used for circuits and result.circuits, so neither may be reordered before
    // this loop.
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        for (const CircuitWarning& warning : result.circuits[i].warnings) {
            const std::string pattern =
                PageText("CircuitWarning", CircuitWarningPattern(warning.issue));
            // As the balance command's table names them: the circuit, then what is wrong.
            warnings.push_back(
                {{"error", IsCircuitError(warning.issue)},
                 {"text", circuits[i].name + ": " +
                              CircuitWarningText(warning, circuits[i].name, system,
                                                 pattern.c_str(), decimalMark)}});
        }
    }
    return {{"table", BalancingOutput(BalanceFormat::Table, circuits, system, result)},
            {"circuits", circuits.size()},
            {"warnings", warnings}};
}
