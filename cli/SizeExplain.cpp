#include "cli/SizeExplain.h"

#include <cmath>

CalculationSheet RowCalculationSheet(const SizedDuty& duty, std::size_t row,
                                     const NoiseTableSet& tables) {
    SheetRequest request;
    request.input = duty.input;
    request.size = duty.results[row].size;
    request.opening = duty.results[row].opening;
    for (int i = 0; i < kCatalogueSizeCount; ++i) {
        if (g_valveCatalogue[i].m_nSize == request.size && tables.tables[i].loaded)
            request.tableValues = tables.tables[i].values;
    }
    return SizeCalculationSheet(request);
}

nlohmann::ordered_json ExplainJson(const CalculationSheet& sheet) {
    nlohmann::ordered_json described = nlohmann::ordered_json::object();
    for (const SheetSection& section : sheet.sections) {
        for (const SheetLine& line : section.lines) {
            if (line.key.empty()) continue;
            described[line.key] = std::isnan(line.value) ? nlohmann::ordered_json()
                                                         : nlohmann::ordered_json(line.value);
        }
    }
    nlohmann::ordered_json json;
    json["described"] = described;
    return json;
}
