/*
 * Turns one result row of a finished run into a calculation sheet, and a sheet into JSON. The
 * sheet request is filled from the session's own input, duty and results, so the run has to come
 * first. The JSON step sorts the sheet's lines into objects by section key and then puts these
 * together in a fixed order.
 */
#include "cli/SizeExplain.h"

#include <cstring>

CalculationSheet RowCalculationSheet(const SizedDuty& duty, std::size_t row,
                                     const NoiseTableSet& tables) {
    SheetRequest request;
    const SizingSession& session = duty.session;
    request.input = session.Input();
    request.size = session.Result(row).size;
    request.opening = session.Result(row).opening;
    request.inletPressureUnit = session.Duty().inletPressureUnit;
    SetRequestCircuit(request, session.Duty());
    // The table at index i belongs to the catalogue size at index i. With no match or an unloaded
    // table, `tableValues` keeps its default.
    for (int i = 0; i < kCatalogueSizeCount; ++i) {
        if (g_valveCatalogue[i].m_nSize == request.size && tables.tables[i].loaded)
            request.tableValues = tables.tables[i].values;
    }
    return SizeCalculationSheet(request);
}

nlohmann::ordered_json ExplainJson(const CalculationSheet& sheet) {
    using Json = nlohmann::ordered_json;
    Json described = Json::object();
    Json inputs = Json::object();
    Json working = Json::object();
    Json difference;
    Json control = Json::object();
    for (const SheetSection& section : sheet.sections) {
        // The published method's inputs go first in its object, its working beside them.
        Json& into = section.key == "iec_inputs"      ? inputs
                     : section.key == "iec"           ? working
                     : section.key == "control_valve" ? control
                                                      : described;
        for (const SheetLine& line : section.lines) {
            const Json value = line.state == LineState::Value ? Json(line.value) : Json();
            if (section.key == "comparison") {
                if (std::strcmp(line.key, "difference") == 0) difference = value;
                continue;
            }
            // A line with an empty key has no name to be stored under and is left out.
            if (line.key[0] != '\0') into[line.key] = value;
        }
    }
    Json json;
    json["described"] = described;
    // Without inputs the working and the difference are left out too.
    if (!inputs.empty()) {
        Json published;
        published["inputs"] = inputs;
        for (auto& item : working.items())
            published[item.key()] = item.value();
        json["iec60534_8_4"] = published;
        json["difference"] = difference;
    }
    if (!control.empty()) json["control_valve"] = control;
    return json;
}
