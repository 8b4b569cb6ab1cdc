/*
 * Lays a document's valves out as tables of text and number cells, and writes one of these tables
 * as comma-separated text. ValveSchedule goes over the valves twice: the first pass finds which
 * units and optional figures occur, which fixes the headings and their positions, and the second
 * fills one row per valve at those positions. BillOfMaterials instead counts the valves by series
 * and size. ValveScheduleCsv takes the finished schedule and turns it into bytes.
 */
#include "document/ProjectSchedule.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "document/ProjectData.h"
#include "document/Quelm2Doc.h"
#include "document/RecordColumns.h"
#include "document/RecordDuty.h"
#include "document/SpreadsheetCsv.h"
#include "document/TextEncoding.h"
#include "engine/FigureText.h"
#include "engine/ShownFigures.h"
#include "platform/core/NumberText.h"

namespace {

// The unit names of the headings, by unit code.
constexpr const char* kHeadingPressureUnits[] = {
    "bar", "kPa", "Pa", "psi", "ft of water", "mbar", "m of water", "psig", "bar g", "kPa g"};
constexpr const char* kHeadingFlowUnits[] = {"m3/h", "dm3/s", "US gpm", "l/s", "l/h"};
constexpr const char* kHeadingTemperatureUnits[] = {"C", "K", "F"};

// A code outside the table gives the first name, so the array is not read past its end.
template <std::size_t N>
const char* HeadingUnit(const char* const (&names)[N], int code) {
    return code >= 0 && code < static_cast<int>(N) ? names[code] : names[0];
}

// `decimals` only accompanies the number, which goes in as passed and unrounded; ValveScheduleCsv
// does not look at the decimals at all.
ScheduleCell NumberCell(double value, int decimals) {
    ScheduleCell cell;
    cell.isNumber = true;
    cell.number = value;
    cell.decimals = decimals;
    return cell;
}

ScheduleCell TextCell(const std::string& bytes) {
    ScheduleCell cell;
    cell.text = DisplayText(bytes);
    return cell;
}

// A sound level as the list shows it: "<28" below the tables' range, else whole dB(A).
ScheduleCell LevelCell(double level) {
    const Figure figure{FigureKind::Level, level};
    // The level as passed decides, before RecordValue is taken; below the limit the cell is a text
    // and not a number.
    if (level < kQuietLevelBelow) return TextCell(CellText(figure));
    return NumberCell(RecordValue(figure), 0);
}

// A quantity that may be shown in several units: its columns, one per unit in use.
struct UnitColumns {
    const char* name;
    std::vector<int> units;  // codes in use, ascending
    bool anyText = false;    // a valve without a duty has a text for it
};

// Keeps the codes unique and ascending, so the order of the columns does not depend on the order
// of the valves: units 1, 0, 1 give {0, 1}. All calls have to come before AddHeadings, as a later
// code would shift the positions.
void Use(UnitColumns& columns, int unit) {
    if (std::find(columns.units.begin(), columns.units.end(), unit) == columns.units.end()) {
        columns.units.push_back(unit);
        std::sort(columns.units.begin(), columns.units.end());
    }
}

// Without any duty that uses the quantity, texts still get one column, with no unit in its
// heading. With neither there is none. AddHeadings adds exactly this many headings.
int ColumnCount(const UnitColumns& columns) {
    return columns.units.empty() ? (columns.anyText ? 1 : 0)
                                 : static_cast<int>(columns.units.size());
}

template <std::size_t N>
void AddHeadings(const UnitColumns& columns, const char* const (&names)[N],
                 std::vector<std::string>& headings) {
    if (columns.units.empty() && columns.anyText) headings.push_back(columns.name);
    for (int unit : columns.units)
        headings.push_back(std::string(columns.name) + " (" + HeadingUnit(names, unit) + ")");
}

// Puts a duty's value into its unit's column, or a text into the first column.
void Fill(const UnitColumns& columns, std::vector<ScheduleCell>& row, int first,
          std::optional<std::pair<double, int>> value, const std::string& text, int decimals) {
    if (value) {
        // The unit must be one that Use has recorded: its place among the codes, added to `first`,
        // is the column. With units {0, 3} and `first` 4, unit 3 goes into column 5.
        const auto at = std::find(columns.units.begin(), columns.units.end(), value->second);
        row[first + static_cast<int>(at - columns.units.begin())] =
            NumberCell(value->first, decimals);
    } else if (!text.empty() && ColumnCount(columns) > 0) {
        row[first] = TextCell(text);
    }
}

bool IsControl(const CValveRecord& valve) {
    // A duty settles the series; only without one is it worked out from the record's texts.
    if (valve.m_duty) return valve.m_duty->series == Control;
    return ReadRecordFigures(valve).series == Control;
}

std::vector<std::pair<std::string, std::string>> ProjectLines(const ProjectData& data) {
    std::vector<std::pair<std::string, std::string>> lines;
    // Empty fields get no line, so a project without data gives an empty list, which the CSV tests
    // for.
    for (const ProjectDataField& field : kProjectDataFields) {
        const std::string& text = data.*field.text;
        if (!text.empty()) lines.emplace_back(field.label, DisplayText(text));
    }
    return lines;
}

}  // namespace

ScheduleTable ValveSchedule(const CQuelm2Doc& document) {
    UnitColumns flow{"Flow", {}, false};
    UnitColumns drop{"Pressure drop", {}, false};
    UnitColumns inlet{"Inlet pressure (abs.)", {}, false};
    UnitColumns temperature{"Temperature", {}, false};
    bool anyCv = false, anySetting = false, anyPercent = false;
    for (int i = 0; i < document.m_nValves; ++i) {
        const CValveRecord& valve = *document.m_pValves[i];
        if (const std::optional<ValveDuty>& d = valve.m_duty) {
            if (d->useParameters) {
                // Units are recorded under the same conditions as the second pass uses to fill
                // them in; the two have to stay in step.
                Use(flow, d->flowUnit);
                Use(drop, d->pressureDropUnit);
            }
            if (d->noiseOption) {
                Use(inlet, d->inletPressureUnit);
                Use(temperature, d->temperatureUnit);
            }
            anyCv = anyCv || d->cvEntered;
            (d->series == Control ? anyPercent : anySetting) = true;
        } else {
            flow.anyText = flow.anyText || !valve.m_strFlow.empty();
            drop.anyText = drop.anyText || !valve.m_strPressureDrop.empty();
            inlet.anyText = inlet.anyText || !valve.m_strInletPressure.empty();
            temperature.anyText = temperature.anyText || !valve.m_strTemperature.empty();
            (IsControl(valve) ? anyPercent : anySetting) = true;
        }
    }

    ScheduleTable table;
    table.project = ProjectLines(document.GetProjectData());
    std::vector<std::string>& h = table.headings;
    h = {"Item", "Size (DN)"};
    // The index is taken before the heading is added, so it is the heading's own position. With
    // both kinds of valve the setting is column 2 and the percentage 3; with control valves alone
    // the percentage is 2 and the setting -1.
    const int settingColumn = anySetting ? static_cast<int>(h.size()) : -1;
    if (anySetting) h.push_back("Setting");
    const int percentColumn = anyPercent ? static_cast<int>(h.size()) : -1;
    if (anyPercent) h.push_back("Opening (%)");
    // Taken even if no flow heading follows. It then equals dropColumn, which is why Fill writes
    // nothing for a quantity without columns.
    const int flowColumn = static_cast<int>(h.size());
    AddHeadings(flow, kHeadingFlowUnits, h);
    const int dropColumn = static_cast<int>(h.size());
    AddHeadings(drop, kHeadingPressureUnits, h);
    const int kvColumn = static_cast<int>(h.size());
    h.push_back("Kv (m3/h)");
    const int cvColumn = anyCv ? static_cast<int>(h.size()) : -1;
    if (anyCv) h.push_back("Cv (US gpm at 1 psi)");
    const int inletColumn = static_cast<int>(h.size());
    AddHeadings(inlet, kHeadingPressureUnits, h);
    const int temperatureColumn = static_cast<int>(h.size());
    AddHeadings(temperature, kHeadingTemperatureUnits, h);
    // The two noise columns are reached as this index plus 1 and plus 2, and the notes as the last
    // cell of the row, so these four headings have to keep their order and stay at the end.
    const int cavitationColumn = static_cast<int>(h.size());
    h.push_back("Cavitation figure");
    h.push_back("Noise (dB(A))");
    h.push_back("Noise IEC 60534-8-4 (dB(A))");
    h.push_back("Notes");

    table.rows.reserve(static_cast<std::size_t>(document.m_nValves));
    for (int i = 0; i < document.m_nValves; ++i) {
        const CValveRecord& valve = *document.m_pValves[i];
        // Every row is as wide as the headings; a cell that is not filled below stays as
        // constructed.
        std::vector<ScheduleCell> row(h.size());
        row[0] = TextCell(valve.m_strItem);
        row.back() = TextCell(valve.m_strNotes);
        // Cannot be -1: the first pass set the flag for this valve's column by the same test of
        // the series.
        const int opening = IsControl(valve) ? percentColumn : settingColumn;
        if (const std::optional<ValveDuty>& d = valve.m_duty) {
            row[1] = NumberCell(d->size, 0);
            // The setting (or percentage) the list shows, not the exact opening behind it.
            row[opening] =
                NumberCell(ShownOpening(d->opening, d->series), d->series == Control ? 0 : 1);
            using Value = std::optional<std::pair<double, int>>;
            // Stands for a figure the duty does not use. Together with the empty text it makes
            // Fill leave the cells alone.
            const Value none;
            Fill(flow, row, flowColumn, d->useParameters ? Value({d->flow, d->flowUnit}) : none, "",
                 2);
            Fill(drop, row, dropColumn,
                 d->useParameters ? Value({d->pressureDrop, d->pressureDropUnit}) : none, "", 2);
            row[kvColumn] = NumberCell(d->kv, 2);
            if (d->cvEntered) row[cvColumn] = NumberCell(d->cv, 2);
            Fill(inlet, row, inletColumn,
                 d->noiseOption ? Value({d->inletPressure, d->inletPressureUnit}) : none, "", 2);
            Fill(temperature, row, temperatureColumn,
                 d->noiseOption ? Value({d->temperature, d->temperatureUnit}) : none, "", 1);
            if (d->noiseOption) {
                row[cavitationColumn] =
                    NumberCell(RecordValue(Figure{FigureKind::Cavitation, d->cavitation}), 2);
                // A level of 0 or less leaves the cell empty, where LevelCell could have shown it
                // as a very quiet valve.
                if (d->noise > 0.0) row[cavitationColumn + 1] = LevelCell(d->noise);
                if (d->iecNoiseKnown) row[cavitationColumn + 2] = LevelCell(d->iecNoise);
            }
            table.rows.push_back(std::move(row));
            continue;
        }
        // Without a duty: the figures its texts name as numbers, with the decimals a sized
        // valve's have; any other text as it is.
        const RecordFigures figures = ReadRecordFigures(valve);
        row[1] = figures.size > 0 ? NumberCell(figures.size, 0) : TextCell(valve.m_strSize);
        row[opening] = figures.hasOpening
                           ? NumberCell(figures.opening, figures.series == Control ? 0 : 1)
                           : TextCell(valve.m_strOpening);
        // Passed on as text, since its unit is not known as a code here; the 0 decimals have no
        // effect without a value.
        Fill(flow, row, flowColumn, std::nullopt, valve.m_strFlow, 0);
        Fill(drop, row, dropColumn, std::nullopt, valve.m_strPressureDrop, 0);
        row[kvColumn] = figures.hasKv ? NumberCell(figures.kv, 2) : TextCell(valve.m_strKv);
        Fill(inlet, row, inletColumn, std::nullopt, valve.m_strInletPressure, 0);
        Fill(temperature, row, temperatureColumn, std::nullopt, valve.m_strTemperature, 0);
        row[cavitationColumn] = figures.hasCavitation ? NumberCell(figures.cavitation, 2)
                                                      : TextCell(valve.m_strCavitation);
        // The noise stays a text, and the IEC column beside it is left empty for a valve without a
        // duty.
        row[cavitationColumn + 1] = TextCell(valve.m_strNoise);
        table.rows.push_back(std::move(row));
    }
    return table;
}

ScheduleTable BillOfMaterials(const CQuelm2Doc& document) {
    // (control, DN, size text) -> count; a size without a number keeps its text.
    std::map<std::tuple<bool, int, std::string>, int> counts;
    for (int i = 0; i < document.m_nValves; ++i) {
        const CValveRecord& valve = *document.m_pValves[i];
        const int size = ValveSize(valve);
        // A new key starts at 0, so the first valve makes it 1. The text is left out of the key
        // when the size is known: three balancing valves of DN 50 with differently written sizes
        // make one row with count 3. The map's order puts balancing valves before control valves,
        // then smaller sizes first.
        ++counts[{IsControl(valve), size, size > 0 ? std::string() : DisplayText(valve.m_strSize)}];
    }
    ScheduleTable table;
    table.project = ProjectLines(document.GetProjectData());
    table.headings = {"Series", "Size (DN)", "Count"};
    for (const auto& [key, count] : counts) {
        const auto& [control, size, text] = key;
        std::vector<ScheduleCell> row(3);
        row[0].text = control ? "Control" : "Balancing";
        // The text went through DisplayText when the key was made, so the cell is built directly
        // and not by TextCell.
        row[1] = size > 0 ? NumberCell(size, 0) : ScheduleCell{false, 0.0, 0, text};
        row[2] = NumberCell(count, 0);
        table.rows.push_back(std::move(row));
    }
    return table;
}

namespace {

// The fewest significant digits (up to 17) that read back as the same number.
std::string ShortestNumberText(double value) {
    // Tries 6 digits first and stops at the first text that reads back equal: 1234567.5 fails with
    // 6 and 7 digits and passes with 8.
    for (int digits = 6; digits < 17; ++digits) {
        const std::string text = FormatG(value, digits);
        double back = 0;
        if (ParseDialogNumber(text, back) && back == value) return text;
    }
    // 17 significant digits are enough to tell any two doubles apart, so this needs no check.
    return FormatG(value, 17);
}

}  // namespace

std::string ValveScheduleCsv(const CQuelm2Doc& document, bool forSpreadsheet) {
    const ScheduleTable table = ValveSchedule(document);
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding.
    std::string out = forSpreadsheet ? "\xEF\xBB\xBF" : "";
    const auto appendText = [&](const std::string& text) {
        if (forSpreadsheet)
            AppendSpreadsheetField(out, text);
        else
            AppendCsvField(out, text);
    };
    for (const auto& [label, value] : table.project) {
        appendText(label);
        out += ',';
        appendText(value);
        out += '\n';
    }
    // An empty line parts the project data from the headings; without project data the headings
    // are the first line.
    if (!table.project.empty()) out += '\n';
    for (std::size_t c = 0; c < table.headings.size(); ++c) {
        if (c) out += ',';
        // Headings are the program's own fixed texts, so they take the plain form even for a
        // spreadsheet; project data and text cells go through appendText.
        AppendCsvField(out, table.headings[c]);
    }
    out += '\n';
    for (const std::vector<ScheduleCell>& row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c) out += ',';
            // Numbers are written unquoted and in full: a Kv of 12.3456 stays 12.3456, although
            // its cell asks for 2 decimals.
            if (row[c].isNumber)
                out += ShortestNumberText(row[c].number);
            else
                appendText(row[c].text);
        }
        out += '\n';
    }
    return out;
}
