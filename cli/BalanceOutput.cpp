/*
 * Turns the result of balancing a system into the text that is printed. BalancingOutput picks one
 * of three writers by format, and ExplainedBalancingOutput adds calculation sheets to what they
 * give. The writers walk the circuits by index and read result.circuits at the same index, so the
 * result must hold an entry for each circuit in the same order. They decide by the same flags
 * whether a figure is given; one that is not becomes "-" in the table, an empty cell in csv and
 * null in json.
 */
#include "cli/BalanceOutput.h"

#include <algorithm>
#include <cmath>

#include "cli/RecordJson.h"
#include "cli/SizeExplain.h"
#include "cli/TextOutput.h"
#include "document/CircuitSheet.h"
#include "document/CircuitWarnings.h"
#include "engine/FigureText.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"

namespace {

using Json = nlohmann::ordered_json;

// Takes bar, as the results carry pressures, and names no unit in the Figure, so TableText settles
// it. The callers write kPa beside the number.
std::string KPaText(double bar) {
    return TableText(Figure{FigureKind::Pressure, bar});
}

std::string Text(FigureKind kind, double value) {
    return TableText(Figure{kind, value});
}

// A figure in its unit, or null where it is not given.
Json JsonOrNull(bool given, const Figure& figure) {
    // `given` is tested first, so JsonNumber is not asked about a figure that is absent. It can
    // still refuse a given one, and that becomes null as well.
    double number = 0.0;
    return given && JsonNumber(figure, number) ? Json(number) : Json(nullptr);
}

Json JsonOrNull(bool given, FigureKind kind, double value) {
    return JsonOrNull(given, Figure{kind, value});
}

// Names Pa in the Figure, unlike KPaText, because the json keys end in _Pa.
Json PaOrNull(bool given, double bar) {
    return JsonOrNull(given, Figure{FigureKind::Pressure, bar, Pa});
}

std::vector<std::string> CircuitWarningTexts(const Circuit& circuit, const CircuitResult& c,
                                             const SystemData& system) {
    std::vector<std::string> texts;
    for (const CircuitWarning& w : c.warnings)
        texts.push_back(CircuitWarningText(w, circuit.name, system));
    return texts;
}

// A csv cell: quoted when it holds a comma, a quote or a line break.
std::string BalanceCsvCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    // Quotes inside the cell are doubled and the whole is wrapped in quotes: 5" pipe becomes "5""
    // pipe".
    std::string quoted = "\"";
    for (char ch : text)
        quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

std::string JoinedTexts(const std::vector<std::string>& texts, const char* separator) {
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : separator) + text;
    return joined;
}

// An absent value gives an empty cell, so a reader can tell it from a calculated 0.
std::string BalanceCsvNumber(bool given, double value) {
    return given ? FormatG(value, 10) : std::string();
}

std::string BalanceCsv(const std::vector<Circuit>& circuits, const SystemData& system,
                       const BalancingResult& result) {
    // These 15 names and the 15 entries of `cells` below must stay in the same order. The columns
    // are fixed: without a noise check or a control valve the cells are empty, but the columns
    // remain.
    std::string out =
        "circuit,index_circuit,flow_m3h,dp_circuit_Pa,dp_control_valve_Pa,"
        "dp_balancing_valve_Pa,kv_required,size,setting,flow_at_setting_m3h,deviation_pct,"
        "authority,noise,cavitation,warnings\r\n";
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        const CircuitResult& c = result.circuits[i];
        // Without a drop over the balancing valve there is no Kv to ask of it. This is separate
        // from hasValve: a circuit can have a required Kv while its size and setting stay empty.
        const bool throttles = c.valveDrop > 0.0;
        // Pressures are converted from bar to Pa. Cavitation needs only the noise check to have
        // run, while the noise level also needs its data, so a row can have the first without the
        // second.
        const std::string cells[] = {
            BalanceCsvCell(circuits[i].name),
            static_cast<int>(i) == result.indexCircuit ? "yes" : "no",
            BalanceCsvNumber(true, c.flow),
            BalanceCsvNumber(true, PressureFromBar(c.circuitDrop, Pa)),
            BalanceCsvNumber(c.hasControlValve, PressureFromBar(c.controlValveDrop, Pa)),
            BalanceCsvNumber(throttles, PressureFromBar(c.valveDrop, Pa)),
            BalanceCsvNumber(throttles, c.kvRequired),
            c.hasValve ? std::to_string(c.size) : std::string(),
            BalanceCsvNumber(c.hasValve, c.setting),
            BalanceCsvNumber(c.hasValve, c.flowAtSetting),
            BalanceCsvNumber(c.hasValve, c.deviation),
            BalanceCsvNumber(c.hasControlValve, c.authority),
            BalanceCsvNumber(c.noiseChecked && !c.noiseDataMissing, c.noise),
            BalanceCsvNumber(c.noiseChecked, c.cavitation),
            BalanceCsvCell(JoinedTexts(CircuitWarningTexts(circuits[i], c, system), "; "))};
        std::string line;
        for (const std::string& cell : cells)
            line += (line.empty() ? "" : ",") + cell;
        out += line + "\r\n";
    }
    return out;
}

// Writes one line of the table, each cell but the last padded to its column's width and two blanks
// more. `widths` needs an entry for each cell and must be measured on the TerminalText of the
// cells, as it is here, or the columns drift.
void AppendBalanceRow(std::string& out, const std::vector<std::string>& cells,
                      const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t col = 0; col < cells.size(); ++col) {
        const std::string text = TerminalText(cells[col]);
        line += text;
        if (col + 1 == cells.size()) break;
        // Counts columns on the screen and not bytes, which differ for names outside ASCII. A text
        // 4 columns wide in a column of 9 gets 7 blanks, filling it up to 11.
        for (std::size_t w = DisplayWidth(text); w < widths[col] + 2; ++w)
            line += ' ';
    }
    // The last cell gets no padding, but it can be empty or end in blanks itself, and those would
    // trail at the end of the line.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    out += line + "\n";
}

std::string BalanceTable(const std::vector<Circuit>& circuits, const SystemData& system,
                         const BalancingResult& result) {
    std::string out;
    // One circuit with a control valve is enough to give the whole table the two columns for it;
    // the other circuits show "-" there.
    const bool anyControlValve =
        std::any_of(result.circuits.begin(), result.circuits.end(),
                    [](const CircuitResult& c) { return c.hasControlValve; });
    out += "Header differential pressure: " + KPaText(result.headerDrop) + " kPa" +
           (system.pumpHeadGiven ? "" : " (index circuit and least valve drop)") + "\n";
    out += "Pump head: " + KPaText(result.pumpHead) + " kPa\n";
    out += "Total flow at the settings: " + Text(FigureKind::Flow, result.totalFlow) + " m3/h\n";
    // A negative index means that there is no index circuit. It must be ruled out before the cast,
    // which would turn it into a huge subscript.
    if (result.indexCircuit >= 0) {
        out += "Index circuit: " +
               TerminalText(circuits[static_cast<std::size_t>(result.indexCircuit)].name) + "\n";
    }
    out += "\n";
    // The headings and the cells of each row are built under the same conditions and in the same
    // order: 9 columns, 2 more with a control valve anywhere and 2 more with the noise check, so 9
    // to 13. A column added here needs its cell in the loop below.
    std::vector<std::string> headings = {"Circuit", "Flow m3/h", "Drop kPa"};
    if (anyControlValve) headings.push_back("Control valve kPa");
    for (const char* h : {"Valve kPa", "Kv", "DN", "Setting", "At setting m3/h", "Dev. %"})
        headings.push_back(h);
    if (anyControlValve) headings.push_back("Authority");
    if (system.noiseCheck) {
        headings.push_back("Cavitation");
        headings.push_back("Noise dB(A)");
    }
    // The headings go in as the first row, so that they count towards the widths and are padded
    // like the rest.
    std::vector<std::vector<std::string>> rows{headings};
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        const CircuitResult& c = result.circuits[i];
        const bool index = static_cast<int>(i) == result.indexCircuit;
        const bool throttles = c.valveDrop > 0.0;
        // The mark is part of the name's cell before the widths are measured, so it cannot push
        // the next column out of line.
        std::vector<std::string> row = {circuits[i].name + (index ? " *" : ""),
                                        Text(FigureKind::Flow, c.flow), KPaText(c.circuitDrop)};
        if (anyControlValve) row.push_back(c.hasControlValve ? KPaText(c.controlValveDrop) : "-");
        row.push_back(throttles ? KPaText(c.valveDrop) : "-");
        row.push_back(throttles ? Text(FigureKind::Kv, c.kvRequired) : "-");
        row.push_back(c.hasValve ? std::to_string(c.size) : "-");
        row.push_back(c.hasValve ? Text(FigureKind::Opening, c.setting) : "-");
        row.push_back(c.hasValve ? Text(FigureKind::Flow, c.flowAtSetting) : "-");
        row.push_back(c.hasValve ? Text(FigureKind::Percentage, c.deviation) : "-");
        if (anyControlValve)
            row.push_back(c.hasControlValve ? Text(FigureKind::Ratio, c.authority) : "-");
        // The system's setting decides whether the columns exist, the circuit's own flag whether
        // its cells are filled. Testing the circuit's flag for both would leave some rows short.
        if (system.noiseCheck) {
            row.push_back(c.noiseChecked ? Text(FigureKind::Cavitation, c.cavitation) : "-");
            row.push_back(c.noiseChecked && !c.noiseDataMissing ? Text(FigureKind::Level, c.noise)
                                                                : "-");
        }
        rows.push_back(row);
    }
    // Sized by the headings, so a row with more cells than there are headings would write past the
    // end in the loop below.
    std::vector<std::size_t> widths(headings.size(), 0);
    for (const auto& row : rows)
        for (std::size_t col = 0; col < row.size(); ++col)
            widths[col] = std::max(widths[col], DisplayWidth(TerminalText(row[col])));
    for (const auto& row : rows)
        AppendBalanceRow(out, row, widths);
    out += "* index circuit: the largest drop without its balancing valve\n";
    // The warnings under the table, one a line: they are too long for a column.
    std::string warnings;
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        for (const std::string& text : CircuitWarningTexts(circuits[i], result.circuits[i], system))
            warnings += "  " + TerminalText(circuits[i].name) + ": " + TerminalText(text) + "\n";
    }
    // The warnings are gathered first so that their heading appears only when there is at least
    // one.
    if (!warnings.empty()) out += "\nWarnings:\n" + warnings;
    return out;
}

}  // namespace

// The ordered json type keeps keys as they are inserted, so the order of the assignments here is
// the order in the output.
nlohmann::ordered_json BalancingJson(const std::vector<Circuit>& circuits, const SystemData& system,
                                     const BalancingResult& result) {
    Json json;
    // A name and not a number, because scripts find the circuits by their "circuit" key; null when
    // the index is negative.
    json["index_circuit"] = result.indexCircuit >= 0
                                ? Json(circuits[static_cast<std::size_t>(result.indexCircuit)].name)
                                : Json(nullptr);
    json["header_dp_Pa"] = PaOrNull(true, result.headerDrop);
    json["pump_head_Pa"] = PaOrNull(true, result.pumpHead);
    json["total_flow_m3h"] = result.totalFlow;
    json["circuits"] = Json::array();
    for (std::size_t i = 0; i < circuits.size(); ++i) {
        const CircuitResult& c = result.circuits[i];
        const bool throttles = c.valveDrop > 0.0;
        Json row;
        row["circuit"] = circuits[i].name;
        row["flow_m3h"] = c.flow;
        row["dp_circuit_Pa"] = PaOrNull(true, c.circuitDrop);
        row["dp_control_valve_Pa"] = PaOrNull(c.hasControlValve, c.controlValveDrop);
        row["dp_balancing_valve_Pa"] = PaOrNull(throttles, c.valveDrop);
        row["kv_required"] = JsonOrNull(throttles, FigureKind::Kv, c.kvRequired);
        row["size"] = c.hasValve ? Json(c.size) : Json(nullptr);
        row["setting"] = JsonOrNull(c.hasValve, FigureKind::Opening, c.setting);
        row["flow_at_setting_m3h"] = JsonOrNull(c.hasValve, FigureKind::Flow, c.flowAtSetting);
        row["deviation_pct"] = JsonOrNull(c.hasValve, FigureKind::Percentage, c.deviation);
        row["authority"] = JsonOrNull(c.hasControlValve, FigureKind::Ratio, c.authority);
        // Missing noise data is marked in the Figure and not in `given`, which leaves it to
        // JsonNumber whether a number comes out.
        row["noise"] =
            JsonOrNull(c.noiseChecked, Figure{FigureKind::Level, c.noise, 0, !c.noiseDataMissing});
        row["cavitation"] = JsonOrNull(c.noiseChecked, FigureKind::Cavitation, c.cavitation);
        // A circuit without warnings gets an empty array, not null, so scripts can loop over it
        // without a test.
        row["warnings"] = CircuitWarningTexts(circuits[i], c, system);
        json["circuits"].push_back(row);
    }
    return json;
}

std::string BalancingOutput(BalanceFormat format, const std::vector<Circuit>& circuits,
                            const SystemData& system, const BalancingResult& result) {
    switch (format) {
        case BalanceFormat::Json:
            return JsonText(BalancingJson(circuits, system, result)) + "\n";
        case BalanceFormat::Csv:
            return BalanceCsv(circuits, system, result);
        case BalanceFormat::Table:
            // Leaves the switch for the return below it, which also serves as the function's
            // return for a value outside the enum.
            break;
    }
    return BalanceTable(circuits, system, result);
}

namespace {

// A circuit's sheet for scripts: its own sections by their lines' keys, the valve's as the
// size command writes a row's sheet.
Json CircuitExplainJson(const CalculationSheet& sheet) {
    Json json;
    // Collects the sections that are not the circuit's own, in their order, to be written as one
    // sheet.
    CalculationSheet valve;
    for (const SheetSection& section : sheet.sections) {
        if (section.key == "warnings") {
            // A warning's text is in the line's `source`, not in its value; lines without one are
            // skipped.
            Json texts = Json::array();
            for (const SheetLine& line : section.lines)
                if (!line.source.empty()) texts.push_back(line.source);
            json["warnings"] = texts;
        } else if (section.key == "system" || section.key == "circuit") {
            // Begun as an object, so a section with no keyed lines is written as {} and not as
            // null.
            Json lines = Json::object();
            // Lines without a key have no name to be stored under and are left out. NaN has no
            // form in json and becomes null, and of two lines with the same key the later one
            // stays.
            for (const SheetLine& line : section.lines)
                if (line.key[0] != '\0')
                    lines[line.key] = std::isnan(line.value) ? Json() : Json(line.value);
            json[section.key] = lines;
        } else {
            valve.sections.push_back(section);
        }
    }
    json["valve"] = valve.sections.empty() ? Json() : ExplainJson(valve);
    return json;
}

}  // namespace

std::string ExplainedBalancingOutput(BalanceFormat format, const std::vector<Circuit>& circuits,
                                     const SystemData& system, const BalancingResult& result,
                                     const std::vector<std::size_t>& explained,
                                     const NoiseTableSet& tables) {
    const CircuitList list{circuits, system};
    if (format == BalanceFormat::Json) {
        Json json = BalancingJson(circuits, system, result);
        // Each entry must be an index below circuits.size(): on a json array, operator[] with a
        // larger one adds elements instead of failing.
        for (const std::size_t row : explained)
            json["circuits"][row]["explain"] =
                CircuitExplainJson(CircuitCalculationSheet(list, result, row, tables));
        return JsonText(json) + "\n";
    }
    // The sheets are plain text, so they can follow the finished output, while in json they had to
    // go into the objects before these became text. With an empty `explained` both ways give the
    // same text as BalancingOutput.
    std::string out = BalancingOutput(format, circuits, system, result);
    for (const std::size_t row : explained)
        out += "\n" + CalculationSheetText(CircuitCalculationSheet(list, result, row, tables));
    return out;
}
