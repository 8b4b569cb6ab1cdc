/*
 * Reads circuits from a CSV file, from rows of cells, or from one changed cell of a circuit, and
 * checks them on the way. Each path ends in ReadCircuit, which sees a row as a CircuitLine: its
 * cells and a map from cell position to column. ReadCircuitsHeader makes that map from the
 * headings, while ReadCircuitValue builds a row and map of its own. The two list readers also
 * refuse surplus cells, repeated names and more than kMaxCircuits circuits. Reading stops at the
 * first problem, with a message that names its place, and the caller's list is filled only at the
 * end.
 */
#include "document/CircuitReader.h"

#include <cmath>

#include <unordered_map>

#include "document/BatchCsv.h"
#include "document/CircuitRules.h"
#include "document/QuantityText.h"
#include "document/TextEncoding.h"
#include "engine/Catalogue.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"

namespace {

// The values index kCircuitColumnNames, so both must keep the same order. kColCount is the number
// of columns and also marks a heading that matched none.
enum CircuitColumn {
    kColCircuit,
    kColFlow,
    kColLoad,
    kColDt,
    kColDp,
    kColKvs,
    kColCv,
    kColSize,
    kColCount
};
const char* const kCircuitColumnNames[kColCount] = {"circuit", "flow", "load", "dt",
                                                    "dp",      "kvs",  "cv",   "size"};
// The names once more, as the message for an unknown column lists them; a new column has to be
// added here too.
const char kKnownColumns[] = "circuit, flow, load, dt, dp, kvs, cv, size";

// Takes off spaces and tabs only. In " 25 " the first other character is at 1 and the last at 2,
// so 2 - 1 + 1 = 2 characters are kept. A cell of nothing but blanks becomes empty.
std::string TrimmedCell(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool ReadCircuitsHeader(const std::vector<std::string>& headings, std::vector<int>& columns,
                        const char* lineWord, std::string& message) {
    // Empty headings at the end are dropped, so `columns` can be shorter than the header; an empty
    // one between named columns is refused below.
    std::size_t count = headings.size();
    while (count > 0 && TrimmedCell(headings[count - 1]).empty())
        --count;
    columns.assign(count, kColCount);
    bool seen[kColCount] = {};
    for (std::size_t h = 0; h < count; ++h) {
        const std::string name = TrimmedCell(headings[h]);
        // The match is exact, so "Flow" is an unknown column.
        for (int c = 0; c < kColCount; ++c)
            if (name == kCircuitColumnNames[c]) columns[h] = c;
        const std::string where = std::string(lineWord) + " 1, column " + std::to_string(h + 1);
        if (columns[h] == kColCount) {
            message =
                where +
                (name.empty() ? " has no name" : ": unknown column '" + DisplayText(name) + "'") +
                " (use " + kKnownColumns + ")";
            return false;
        }
        // A column may stand only once, because Cell() takes the first match while Where() gives
        // the place of the last.
        if (seen[columns[h]]) {
            message = where + ": column '" + name + "' named twice";
            return false;
        }
        seen[columns[h]] = true;
    }
    // Each test overwrites the one before, so one missing column is named, the circuit's before
    // the flow's and the flow's before dp. Load and dt replace the flow only as a pair.
    const char* missing = nullptr;
    if (!seen[kColDp]) missing = "dp";
    if (!seen[kColFlow] && !(seen[kColLoad] && seen[kColDt])) missing = "flow (or load and dt)";
    if (!seen[kColCircuit]) missing = "circuit";
    if (missing != nullptr) {
        message = std::string(lineWord) + " 1: no column " + missing;
        return false;
    }
    return true;
}

// The parts of one line a circuit is read from.
struct CircuitLine {
    // Holds pointers to the caller's cells and column map, so it is good only as long as those
    // stay unchanged.
    int number = 0;
    const char* word = "line";
    const std::vector<std::string>* cells = nullptr;
    const std::vector<int>* columns = nullptr;

    // The cell of a column, trimmed; empty when the line has no such column.
    std::string Cell(int column) const {
        // Stops at the shorter of the two lists: a line with fewer cells than the header reads as
        // empty in the columns it lacks.
        for (std::size_t f = 0; f < columns->size() && f < cells->size(); ++f)
            if ((*columns)[f] == column) return TrimmedCell((*cells)[f]);
        return std::string();
    }
    // "line 3, column 2 (flow)"
    std::string Where(int column) const {
        std::size_t place = 0;
        for (std::size_t f = 0; f < columns->size(); ++f)
            if ((*columns)[f] == column) place = f + 1;
        return std::string(word) + " " + std::to_string(number) + ", column " +
               std::to_string(place) + " (" + kCircuitColumnNames[column] + ")";
    }
};

// A value of a column within the range the column's figure keeps.
bool CellInRange(const CircuitLine& line, int column, double value, FigureRange range,
                 std::string& message) {
    const std::string problem = RangeProblem(range, value);
    if (problem.empty()) return true;
    message = line.Where(column) + ": " + problem;
    return false;
}

bool PositiveCell(const CircuitLine& line, int column, double value, std::string& message) {
    return CellInRange(line, column, value, FigureRange::AboveZero, message);
}

// Expects a freshly built Circuit. Only the fields the line gives are set, fromHeatLoad is never
// put back to false, and the size check at the end relies on fixedSize starting at 0.
bool ReadCircuit(const CircuitLine& line, Circuit& c, std::string& message) {
    // Names are display texts: UTF-8 as is, else Windows-1252.
    c.name = DisplayText(line.Cell(kColCircuit));
    if (c.name.empty()) {
        message = line.Where(kColCircuit) + ": a circuit needs a name";
        return false;
    }
    const std::string flow = line.Cell(kColFlow);
    const std::string load = line.Cell(kColLoad);
    const std::string dt = line.Cell(kColDt);
    // A dt beside a flow is refused even without a load, so a line describes its flow in one way
    // only.
    if (!flow.empty() && (!load.empty() || !dt.empty())) {
        message = line.Where(kColFlow) + ": give the flow or the load and dt, not both";
        return false;
    }
    if (!flow.empty()) {
        // The range is checked only after the text has been read, so the message is always that of
        // the first check to fail.
        if (!ReadQuantityText(flow, line.Where(kColFlow).c_str(), QuantityKind::Flow, M3h, c.flow,
                              message) ||
            !PositiveCell(line, kColFlow, c.flow, message))
            return false;
    } else if (load.empty() || dt.empty()) {
        // Names the cell that is missing: a load of 80 kW without dt points at the dt column, and
        // a line with neither points at the flow.
        const int column =
            load.empty() && dt.empty() ? kColFlow : (load.empty() ? kColLoad : kColDt);
        message = line.Where(column) + ": give the flow, or the load and dt";
        return false;
    } else {
        c.fromHeatLoad = true;
        if (!ReadKindQuantity(load, line.Where(kColLoad).c_str(), UnitKind::HeatFlow,
                              "W, kW, MW or Btu/h", c.heatLoad, message) ||
            !PositiveCell(line, kColLoad, c.heatLoad, message) ||
            !ReadKindQuantity(dt, line.Where(kColDt).c_str(), UnitKind::TemperatureDifference,
                              "K or F", c.temperatureDifference, message) ||
            !PositiveCell(line, kColDt, c.temperatureDifference, message))
            return false;
    }
    const std::string dp = line.Cell(kColDp);
    if (dp.empty()) {
        message = line.Where(kColDp) + ": give the circuit's pressure drop";
        return false;
    }
    if (!ReadQuantityText(dp, line.Where(kColDp).c_str(), QuantityKind::PressureDrop, KPa,
                          c.pressureDrop, message))
        return false;
    if (!CellInRange(line, kColDp, c.pressureDrop, FigureRange::ZeroOrMore, message)) return false;
    const std::string kvs = line.Cell(kColKvs);
    const std::string cv = line.Cell(kColCv);
    if (!kvs.empty() && !cv.empty()) {
        message = line.Where(kColCv) + ": give kvs or cv, not both";
        return false;
    }
    if (!kvs.empty() || !cv.empty()) {
        const int column = kvs.empty() ? kColCv : kColKvs;
        double value = 0.0;
        if (!ReadScaledNumber(kvs.empty() ? cv : kvs, line.Where(column).c_str(), nullptr, 0,
                              nullptr, value, message) ||
            !PositiveCell(line, column, value, message))
            return false;
        // Kept as Kv whichever column it came from. The range was checked on the number as
        // written, so a message speaks of the cell's own figure.
        c.controlValveKvs = column == kColCv ? KvFromCv(value) : value;
    }
    const std::string size = line.Cell(kColSize);
    if (!size.empty()) {
        // "DN 25" as well as "25".
        std::string number = size;
        // "DN 25" becomes " 25", with its space still in front. A bare "DN" is too short to be cut
        // and goes on as it is.
        if (number.size() > 2 && (number[0] == 'D' || number[0] == 'd') &&
            (number[1] == 'N' || number[1] == 'n'))
            number = number.substr(2);
        double value = 0.0;
        if (!ReadScaledNumber(number, line.Where(kColSize).c_str(), nullptr, 0, nullptr, value,
                              message))
            return false;
        // Both tests come before the cast, because converting a double that does not fit an int is
        // undefined. A size of 25.5 fails the first test, leaves fixedSize at 0 and is refused
        // below like any size not in the catalogue.
        if (value == std::floor(value) && std::abs(value) < 1e6) {
            if (const CValveSize* entry = CatalogueSize(static_cast<int>(value)))
                c.fixedSize = entry->m_nSize;
        }
        if (c.fixedSize == 0) {
            message = line.Where(kColSize) + ": " + kNotACatalogueSize;
            return false;
        }
    }
    return true;
}

// The names of the circuits read so far, each with the line (or row) it was read from.
using NamesRead = std::unordered_map<std::string, int>;

// Whether the circuit just read from `line` has a name of its own; false with a message naming
// its cell and the line of the circuit that has the name already.
bool NameOfItsOwn(NamesRead& names, const CircuitLine& line, const std::string& name,
                  std::string& message) {
    // emplace leaves an existing entry alone, so `at` then points to the earlier circuit and its
    // line. Names are compared letter for letter: "Bath" and "bath" are two names.
    const auto [at, added] = names.emplace(name, line.number);
    if (added) return true;
    message = line.Where(kColCircuit) + ": '" + name + "' is the name of the circuit on " +
              line.word + " " + std::to_string(at->second) +
              " as well; give each circuit a name of its own";
    return false;
}

}  // namespace

bool ReadCircuitsCsv(const std::string& path, std::vector<Circuit>& circuits,
                     std::string& message) {
    circuits.clear();
    BatchCsvReader reader;
    if (!reader.Open(path, message)) return false;
    BatchCsvReader::Record record;
    // False means either a file without any record or one that failed while being read; only
    // Error() tells them apart.
    if (!reader.Next(record)) {
        message = path + (reader.Error().empty() ? " has no header line" : " " + reader.Error());
        return false;
    }
    std::vector<int> columns;
    if (!ReadCircuitsHeader(record.cells, columns, "line", message)) {
        message = path + " " + message;
        return false;
    }
    // The count includes empty headings at the end, which `columns` leaves out. With the header
    // "circuit,flow,dp,," five cells of each line are kept for three columns: text in the fourth
    // or fifth is found by the loop below, and text in the sixth shows as textNotKept. KeepCells
    // comes after the header, so that the header itself is read whole.
    const std::size_t headerCells = record.cellCount;
    reader.KeepCells(headerCells);
    std::vector<Circuit> read;
    NamesRead names;
    while (reader.Next(record)) {
        // Text beyond the kept cells counts as a value, so that such a line is not passed over as
        // empty but reaches the check for surplus cells.
        bool anyValue = record.textNotKept;
        for (const std::string& cell : record.cells)
            anyValue = anyValue || !TrimmedCell(cell).empty();
        if (!anyValue) continue;  // a line of empty cells, as spreadsheets write at the end
        const std::string at = path + " line " + std::to_string(record.line);
        for (const std::string& cell : record.cells) {
            if (cell.find('\0') != std::string::npos) {
                message = at + ": a cell holds a NUL byte";
                return false;
            }
        }
        bool extra = record.textNotKept;
        for (std::size_t f = columns.size(); f < record.cells.size(); ++f)
            extra = extra || !TrimmedCell(record.cells[f]).empty();
        if (extra) {
            message = at + ": more cells than the header names";
            return false;
        }
        // Tested before the circuit is added, so exactly kMaxCircuits are accepted and the next
        // line with a value is refused.
        if (read.size() == kMaxCircuits) {
            message = at + ": more than " + std::to_string(kMaxCircuits) + " circuits";
            return false;
        }
        // Made anew for every record, as the next call of Next() replaces the cells it points to.
        CircuitLine line{record.line, "line", &record.cells, &columns};
        Circuit circuit;
        if (!ReadCircuit(line, circuit, message)) {
            message = path + " " + message;
            return false;
        }
        if (!NameOfItsOwn(names, line, circuit.name, message)) {
            message = path + " " + message;
            return false;
        }
        read.push_back(std::move(circuit));
    }
    // Next() returns false at the end of the file and on a failure alike. Without this test a file
    // that broke off halfway would pass as a complete list.
    if (!reader.Error().empty()) {
        message = path + " " + reader.Error();
        return false;
    }
    if (read.empty()) {
        message = path + " holds no circuit";
        return false;
    }
    circuits = std::move(read);
    return true;
}

// A row that names any column is a heading: no circuit's cell is spelled as one.
bool IsCircuitsHeading(const std::vector<std::string>& cells) {
    // One matching cell is enough, so a heading with a misspelled column beside a correct one is
    // still taken as a heading, and ReadCircuitsHeader can then name the wrong one.
    for (const std::string& cell : cells) {
        const std::string name = TrimmedCell(cell);
        for (const char* column : kCircuitColumnNames)
            if (name == column) return true;
    }
    return false;
}

bool ReadCircuitRows(const std::vector<std::vector<std::string>>& rows,
                     std::vector<Circuit>& circuits, std::string& message) {
    circuits.clear();
    // The columns of rows that come without a heading, in this order.
    std::vector<std::string> heading = {"circuit", "flow", "dp", "kvs", "size"};
    std::size_t first = 0;
    // With a heading, the first circuit is at index 1 and is called row 2; without one, it is at
    // index 0 and is called row 1.
    const int numberOffset = 1;  // rows counted from 1, the heading row included
    if (!rows.empty() && IsCircuitsHeading(rows[0])) {
        heading = rows[0];
        first = 1;
    }
    std::vector<int> columns;
    if (!ReadCircuitsHeader(heading, columns, "row", message)) return false;
    std::vector<Circuit> read;
    NamesRead names;
    for (std::size_t r = first; r < rows.size(); ++r) {
        const std::vector<std::string>& cells = rows[r];
        bool anyValue = false;
        for (const std::string& cell : cells)
            anyValue = anyValue || !TrimmedCell(cell).empty();
        if (!anyValue) continue;
        const std::string at = "row " + std::to_string(r + numberOffset);
        // The rows hold all their cells, so looking past the last column finds every surplus one;
        // empty cells there do no harm.
        for (std::size_t f = columns.size(); f < cells.size(); ++f) {
            if (!TrimmedCell(cells[f]).empty()) {
                message = at + ": more cells than the columns " +
                          (first == 1 ? "the heading names" : "circuit, flow, dp, kvs, size");
                return false;
            }
        }
        if (read.size() == kMaxCircuits) {
            message = at + ": more than " + std::to_string(kMaxCircuits) + " circuits";
            return false;
        }
        CircuitLine line{static_cast<int>(r) + numberOffset, "row", &cells, &columns};
        Circuit circuit;
        if (!ReadCircuit(line, circuit, message)) return false;
        if (!NameOfItsOwn(names, line, circuit.name, message)) return false;
        read.push_back(std::move(circuit));
    }
    if (read.empty()) {
        message = "no circuit to read";
        return false;
    }
    circuits = std::move(read);
    return true;
}

std::vector<std::vector<std::string>> TabSeparatedRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    // A row always has at least one cell, so row.back() below is valid from the first character
    // on.
    std::vector<std::string> row(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\t') {
            row.emplace_back();
        } else if (ch == '\r' || ch == '\n') {
            // CR LF counts as one break, and a lone CR or LF as one each. A blank line still gives
            // a row with one empty cell, which keeps the row numbers in later messages right.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            rows.push_back(std::move(row));
            row.assign(1, std::string());
        } else {
            row.back() += ch;
        }
    }
    // Takes in a last row without a line break; a text that ends in a break adds no further row.
    // "A\t5\nB" gives two rows, the first of two cells and the second of one.
    if (row.size() > 1 || !row[0].empty()) rows.push_back(std::move(row));
    return rows;
}

bool ReadCircuitValue(const std::string& column, const std::string& text, Circuit& circuit,
                      std::string& message) {
    int index = kColCount;
    for (int c = 0; c < kColCount; ++c)
        if (column == kCircuitColumnNames[c]) index = c;
    // An unknown column returns false with `message` left as it was.
    if (index == kColCount) return false;
    // The circuit's own cells, with the one changed, read as a row of their own.
    std::vector<std::string> cells(kColCount);
    // The values are written back as text that ReadCircuit can read again. The pressure drop needs
    // its "bar", because that column is read with KPa while the circuit keeps bar; the flow is in
    // the M3h that its column is read with and goes without a unit.
    cells[kColCircuit] = circuit.name;
    if (circuit.fromHeatLoad) {
        cells[kColLoad] = FormatG(circuit.heatLoad, 15) + "W";
        cells[kColDt] = circuit.temperatureDifference > 0.0
                            ? FormatG(circuit.temperatureDifference, 15) + "K"
                            : std::string();
    } else {
        cells[kColFlow] = FormatG(circuit.flow, 15);
    }
    cells[kColDp] = FormatG(circuit.pressureDrop, 15) + "bar";
    if (circuit.controlValveKvs > 0.0) cells[kColKvs] = FormatG(circuit.controlValveKvs, 15);
    if (circuit.fixedSize > 0) cells[kColSize] = std::to_string(circuit.fixedSize);
    cells[static_cast<std::size_t>(index)] = text;
    // Entering a flow drops the load and dt, and entering a load or dt drops the flow, since
    // ReadCircuit refuses both together. A dt typed into a circuit that has only a flow therefore
    // leaves no load and is refused. An emptied cell drops nothing else.
    if (index == kColFlow && !TrimmedCell(text).empty()) cells[kColLoad] = cells[kColDt] = "";
    if ((index == kColLoad || index == kColDt) && !TrimmedCell(text).empty()) cells[kColFlow] = "";
    // A load without its own difference takes the system's (0 in the circuit).
    const bool systemDifference =
        !TrimmedCell(cells[kColLoad]).empty() && TrimmedCell(cells[kColDt]).empty();
    // ReadCircuit refuses a load without dt, so the 1 only gets the row past that check and is set
    // back to 0 afterwards.
    if (systemDifference) cells[kColDt] = "1";
    std::vector<int> columns(kColCount);
    // Here each cell stands at its own column's index, so the map is the identity.
    for (int c = 0; c < kColCount; ++c)
        columns[static_cast<std::size_t>(c)] = c;
    Circuit changed;
    CircuitLine line{1, "row", &cells, &columns};
    if (!ReadCircuit(line, changed, message)) {
        // Cuts the place from the message, as the row exists only inside this function: "row 1,
        // column 3 (load): give the flow" would leave "give the flow".
        const std::size_t colon = message.find(": ");
        if (colon != std::string::npos) message = message.substr(colon + 2);
        return false;
    }
    if (systemDifference) changed.temperatureDifference = 0.0;
    // Replaced only after the whole row has passed, so a refused value leaves the circuit
    // untouched.
    circuit = changed;
    return true;
}
