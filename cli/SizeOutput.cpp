/*
 * Writes sized duties as a table, CSV or JSON by appending to the caller's string. The calls go in
 * the order begin, append for each duty, end, with the same format and `named` throughout, since
 * the opening, the separators and the closing are split among them. Figures and texts are read
 * from the duty's session, so the duty must have been run. Table and CSV share the circuit's
 * headings and cell texts, while JSON also gets plain numbers, with null for figures that were not
 * worked out.
 */
#include "cli/SizeOutput.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "cli/RecordJson.h"
#include "cli/SizeExplain.h"
#include "cli/TextOutput.h"
#include "document/ControlValveTexts.h"
#include "engine/FigureText.h"
#include "engine/Recommendation.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"

namespace {

const char kDataFileMissing[] = "Data file not found!";

// The columns a control valve's circuit adds, in the table and the csv file.
const char* const kCircuitHeadings[] = {
    "Authority",         "Opening at min. flow", "Opening at max. flow",
    "Gain at min. flow", "Gain at design",       "Gain at max. flow"};

// A row's figures in its circuit as its cells show them, in the order of the headings.
std::vector<std::string> CircuitCells(const SizingSession& session, std::size_t row) {
    // The caller checks HasCircuit() first. Cells and kCircuitHeadings are paired by position
    // alone, so a change to one needs the same change to the other.
    const ControlFigures& f = session.CircuitFigures(row);
    return {AuthorityCellText(f.authority),         ControlOpeningCellText(f.openingAtMin),
            ControlOpeningCellText(f.openingAtMax), GainCellText(f.gainAtMin),
            GainCellText(f.gainAtDesign),           GainCellText(f.gainAtMax)};
}

// The separator goes in only once there is text before it: "a" and "b" give "a; b", and an empty
// list gives an empty string.
std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : "; ") + text;
    return joined;
}

// A cell of a table, which is read on a terminal.
void AppendPadded(std::string& out, const std::string& cell, std::size_t width) {
    const std::string text = TerminalText(cell);
    out += text;
    for (std::size_t w = DisplayWidth(text); w < width; ++w)
        out += ' ';
}

// A block like the dialog's result list: headings, then one line per row.
void AppendTable(std::string& out, bool named, const SizedDuty& duty) {
    if (named) out += TerminalText(duty.name) + "\n";
    const SizingSession& session = duty.session;
    out += "Kv - value: " + KvText(session.RequiredKv());
    if (session.ShowsCv()) out += "  (Cv " + CvText(CvFromKv(session.RequiredKv())) + ")";
    out += "\n";
    std::vector<std::vector<std::string>> lines{SizeTableHeadings(duty)};
    for (std::size_t i = 0; i < duty.session.RowCount(); ++i)
        lines.push_back(SizeTableCells(duty, i));
    // The headings set how many columns are measured. A recommended row has one cell more, its
    // "*": with four headings the widths end at index 3 and the mark sits at index 4.
    const std::size_t columns = lines.front().size();
    std::vector<std::size_t> widths(columns, 0);
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < columns && c < line.size(); ++c)
            widths[c] = std::max(widths[c], DisplayWidth(line[c]));
    }
    for (const auto& line : lines) {
        // The last cell of a line gets width 0, which adds no padding and keeps the mark's index
        // from reading past `widths`. Other cells get two blanks beyond the widest, so a widest
        // cell of 10 pads to 12.
        for (std::size_t c = 0; c < line.size(); ++c)
            AppendPadded(out, line[c], c + 1 < line.size() ? widths[c] + 2 : 0);
        out += '\n';
    }
    // With no rows there is nothing to recommend, warn of or explain, so the block ends here.
    if (duty.session.RowCount() == 0) {
        out += "(no valve size can pass this duty)\n";
        return;
    }
    // The mark's meaning, in one line; the conditions are those of the hint, the band in the
    // words of the rows' series.
    std::string conditions = "set between " + RecommendedBandText(session.Duty().series);
    if (duty.session.Input().noiseOption)
        conditions += ", without cavitation or choked flow and below 35 dB(A)";
    if (duty.session.Input().noiseOption && duty.session.Input().noiseMethod == NoiseMethod::Iec)
        out += "Noise levels and cavitation words by IEC 60534-8-4.\n";
    NoControlChoice none;
    if (session.HasCircuit()) {
        for (std::size_t i = 0; i < session.RowCount(); ++i) {
            const std::vector<std::string> warnings = ControlWarningTexts(session, i);
            if (!warnings.empty())
                out +=
                    "DN " + std::to_string(session.Result(i).size) + ": " + Joined(warnings) + "\n";
        }
        // The reason for having no recommendation is looked for only when there is none, and
        // `none` is read only after NoControlChoiceOf returns true. If it returns false, neither
        // line is written.
        if (RecommendedSizeRow(duty) >= 0)
            out += std::string("* recommended: ") +
                   ControlRecommendationRule(session.Input().noiseOption) + "\n";
        else if (NoControlChoiceOf(session, none))
            out += "(no size recommended: " + NoControlChoiceText(none) + ")\n";
    } else if (RecommendedSizeRow(duty) >= 0)
        out += std::string("* recommended: the smallest size ") + conditions + "\n";
    else
        out += std::string("(no size recommended: none is ") + conditions + ")\n";
    if (!duty.explainTables) return;
    for (std::size_t i = 0; i < duty.session.RowCount(); ++i)
        out += "\n" + CalculationSheetText(RowCalculationSheet(duty, i, *duty.explainTables));
}

}  // namespace

// Gives a row index, or a negative value when no row is recommended; a negative value matches no
// row in the comparisons below.
int RecommendedSizeRow(const SizedDuty& duty) {
    return duty.session.RecommendedRow();
}

nlohmann::ordered_json SizeRowJson(const SizedDuty& duty, std::size_t i, bool named) {
    const SizingResult& result = duty.session.Result(i);
    const ResultRowTexts& row = duty.session.Row(i);
    nlohmann::ordered_json json;
    if (named) json["name"] = duty.name;
    json["size"] = result.size;
    json["opening"] = result.opening;
    // Figures that were not worked out are null, never the run's placeholders.
    const bool option = duty.session.Input().noiseOption;
    // Null comes from either test: the noise option was off, or JsonNumber refused the figure.
    // Without the option both cavitation and noise are null, whatever the result holds.
    const auto number = [option](const Figure& figure) {
        double value = 0.0;
        return option && JsonNumber(figure, value) ? nlohmann::ordered_json(value)
                                                   : nlohmann::ordered_json(nullptr);
    };
    json["cavitation"] = number(Figure{FigureKind::Cavitation, result.cavitation});
    json["noise"] = number(Figure{FigureKind::Level, result.noise, 0, !result.noiseDataMissing});
    json["choked"] = result.choked;
    json["recommended"] = static_cast<int>(i) == RecommendedSizeRow(duty);
    if (duty.session.HasCircuit()) {
        const ControlFigures& f = duty.session.CircuitFigures(i);
        // The two kinds of figure mark a missing value differently: an opening by exactly -1, a
        // gain by not being finite. An opening of -1 therefore gives null, while one of 0 is still
        // written as 0.
        const auto orNull = [](bool known, double value) {
            return known ? nlohmann::ordered_json(value) : nlohmann::ordered_json(nullptr);
        };
        json["authority"] = f.authority;
        json["opening_at_min_flow"] = orNull(f.openingAtMin != -1.0, f.openingAtMin);
        json["opening_at_max_flow"] = orNull(f.openingAtMax != -1.0, f.openingAtMax);
        json["gain_at_min_flow"] = orNull(std::isfinite(f.gainAtMin), f.gainAtMin);
        json["gain_at_design"] = orNull(std::isfinite(f.gainAtDesign), f.gainAtDesign);
        json["gain_at_max_flow"] = orNull(std::isfinite(f.gainAtMax), f.gainAtMax);
        json["warnings"] = ControlWarningTexts(duty.session, i);
    }
    // These are the row's own texts, without the circuit's cells or the "*" that SizeTableCells
    // adds; the fields above carry those.
    json["cells"] = nlohmann::ordered_json::array();
    for (int c = 0; c < row.cellCount; ++c)
        json["cells"].push_back(row.cells[c]);
    json["record"] = RecordJson(row.record);
    if (duty.explainTables)
        json["explain"] = ExplainJson(RowCalculationSheet(duty, i, *duty.explainTables));
    return json;
}

nlohmann::ordered_json SizedDutyJson(const SizedDuty& duty, bool named) {
    nlohmann::ordered_json json;
    if (named) json["name"] = duty.name;
    json["kv"] = duty.session.RequiredKv();
    // With US customary units the Cv goes beside; the figures stay SI and name their units.
    if (duty.session.ShowsCv()) {
        json["cv"] = CvFromKv(duty.session.RequiredKv());
        json["units"] = {{"kv", "m3/h"}, {"cv", "US gpm at 1 psi"}};
    }
    if (duty.session.Input().noiseOption)
        json["noise_method"] =
            duty.session.Input().noiseMethod == NoiseMethod::Iec ? "iec" : "tables";
    // Made an array before anything is added, so a duty without warnings gives [] and not null.
    // The same holds for `rows` below.
    json["warnings"] = nlohmann::ordered_json::array();
    if (duty.session.NoiseDataMissing()) json["warnings"].push_back(kDataFileMissing);
    for (const std::string& path : duty.session.DamagedNoiseFiles())
        json["warnings"].push_back(DamagedNoiseFileWarning(path));
    NoControlChoice none;
    if (NoControlChoiceOf(duty.session, none))
        json["warnings"].push_back(NoControlChoiceText(none));
    json["rows"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < duty.session.RowCount(); ++i)
        json["rows"].push_back(SizeRowJson(duty, i, named));
    return json;
}

std::vector<std::string> SizeTableHeadings(const SizedDuty& duty) {
    static const char* const kHeadings[4] = {"Valve size", "Opening", "Noise", "Cavitation"};
    // The first row's cell count stands for all rows. It must not exceed the 4 headings, or the
    // range below would run past the array. Without rows two headings remain.
    const int columns = duty.session.RowCount() == 0 ? 2 : duty.session.Row(0).cellCount;
    std::vector<std::string> headings(kHeadings, kHeadings + columns);
    if (duty.session.HasCircuit())
        headings.insert(headings.end(), std::begin(kCircuitHeadings), std::end(kCircuitHeadings));
    return headings;
}

std::vector<std::string> SizeTableCells(const SizedDuty& duty, std::size_t i) {
    const ResultRowTexts& row = duty.session.Row(i);
    std::vector<std::string> cells(row.cells, row.cells + row.cellCount);
    if (duty.session.HasCircuit()) {
        const std::vector<std::string> circuit = CircuitCells(duty.session, i);
        cells.insert(cells.end(), circuit.begin(), circuit.end());
    }
    if (static_cast<int>(i) == RecommendedSizeRow(duty)) cells.push_back("*");
    return cells;
}

void AppendSizeCsvRow(std::string& out, const SizedDuty& duty, std::size_t i, bool named) {
    if (named) {
        AppendCsvField(out, duty.name);
        out += ',';
    }
    // The order of fields has to follow the header from BeginSizeOutput: name, record, circuit
    // figures, warnings.
    AppendRecordCsvFields(out, duty.session.Row(i).record);
    if (duty.session.HasCircuit()) {
        std::vector<std::string> cells = CircuitCells(duty.session, i);
        // All warnings go into one field, written even when empty, so the number of fields does
        // not depend on how many warnings a row has.
        cells.push_back(Joined(ControlWarningTexts(duty.session, i)));
        for (const std::string& cell : cells) {
            out += ',';
            AppendCsvField(out, cell);
        }
    }
    out += "\r\n";
}

// The CSV header is written once, so `circuit` has to agree with HasCircuit() of the duties that
// follow: rows add their circuit fields by the session, not by this flag. A table needs no
// opening.
void BeginSizeOutput(std::string& out, OutputFormat format, bool named, bool circuit) {
    if (format == OutputFormat::Csv) {
        if (named) out += "Name,";
        AppendRecordCsvHeader(out);
        if (circuit) {
            for (const char* heading : kCircuitHeadings)
                out += std::string(",") + heading;
            out += ",Warnings";
        }
        out += "\r\n";
    } else if (format == OutputFormat::Json && named) {
        out += '[';
    }
}

// `first` holds back the separator before the first duty: a blank line between tables, a comma
// between the objects of a batch. CSV rows end themselves and ignore it.
void AppendSizedDuty(std::string& out, OutputFormat format, bool named, bool first,
                     const SizedDuty& duty) {
    switch (format) {
        case OutputFormat::Csv:
            for (std::size_t i = 0; i < duty.session.RowCount(); ++i)
                AppendSizeCsvRow(out, duty, i, named);
            break;
        case OutputFormat::Json:
            // A batch is one array with a duty per line, written as it goes.
            if (named && !first) out += ",\n ";
            AppendJsonText(out, SizedDutyJson(duty, named));
            if (!named) out += '\n';
            break;
        case OutputFormat::Table:
            if (!first) out += '\n';
            AppendTable(out, named, duty);
            break;
    }
}

// Named duties A and B give "[A,", a new line and " B]". A batch with no duties gives "[]", which
// is still valid JSON. A single unnamed duty has already ended its own line.
void EndSizeOutput(std::string& out, OutputFormat format, bool named) {
    if (format == OutputFormat::Json && named) out += "]\n";
}
