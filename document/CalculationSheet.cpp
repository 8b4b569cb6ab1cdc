#include "document/CalculationSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "document/IecSheet.h"
#include "document/RecordDuty.h"
#include "engine/Units.h"
#include "engine/VapourPressure.h"
#include "platform/core/NumberText.h"

namespace {

const double kNone = std::numeric_limits<double>::quiet_NaN();

void Add(SheetSection& section, const char* quantity, const char* symbol, const char* key,
         double value, const char* unit, std::string source) {
    section.lines.push_back(SheetLine{quantity, symbol, key, value, unit, std::move(source)});
}

const CValveSize* CatalogueEntry(int dn) {
    for (const CValveSize& size : g_valveCatalogue) {
        if (size.m_nSize == dn) return &size;
    }
    return nullptr;
}

SheetSection DutySection(const SizingInput& input, bool applies) {
    SheetSection s{"duty", "Duty", {}};
    if (input.useParameters) {
        Add(s, "Flow", "Q", "Q", input.flow, "m3/h", "entered");
        Add(s, "Pressure drop", "\u0394p", "dp", input.pressureDrop, "bar", "entered");
        Add(s, "Required flow coefficient", "Kv", "Kv", input.kv, "m3/h", "Kv = Q / \u221a\u0394p");
    } else {
        Add(s, "Required flow coefficient", "Kv", "Kv", input.kv, "m3/h", "entered");
        return s;
    }
    const char* const how = input.noiseOption ? "entered"
                            : applies         ? "the field's value (noise option off)"
                                      : "the field's value (noise option off; out of range)";
    Add(s, "Absolute inlet pressure", "p1", "p1", input.inletPressure, "bar", how);
    Add(s, "Water temperature", "T", "T", input.temperature, "C", how);
    return s;
}

SheetSection ValveSection(const CValveSize& size, const DescribedWorking& w) {
    const std::string dn = "DN " + std::to_string(size.m_nSize);
    SheetSection s{"valve", "Valve " + dn, {}};
    Add(s, "Nominal size", "DN", "DN", size.m_nSize, "", "the catalogue");
    Add(s, "Opening (handwheel setting)", "o", "opening", w.opening, "",
        "Kv table of " + dn + " (settings 1.0 ... 9.0 in steps of 0.5), linear");
    Add(s, "Cavitation coefficient", "z", "z", w.z, "",
        "z table of " + dn + " at whole settings, linear");
    Add(s, "Pressure recovery factor", "FL", "FL", w.fl, "",
        "FL table at whole settings (the same for every size), linear");
    Add(s, "Size correction", "\u0394L_DN", "dL_DN", w.sizeCorrection, "dB",
        "the catalogue entry of " + dn);
    return s;
}

std::string EntryText(const TableCorrectionTerms& t, int which) {
    // Entries are counted from 1 in the file; rows are pressure ratios, columns settings.
    const int entry = t.entry[which];
    return "entry " + std::to_string(entry + 1) +
           " of the file (x = " + FormatF((entry / 10) / 10.0, 1) + ", setting " +
           std::to_string(entry % 10) + ")";
}

void AddTableLines(SheetSection& s, const DescribedWorking& w) {
    const std::string file = "dlf" + std::to_string(w.size) + ".prn";
    if (!w.tableRead) {
        Add(s, "Table correction", "L", "L", kNone, "dB",
            "no noise data (" + file + " missing or damaged)");
        return;
    }
    const TableCorrectionTerms& t = w.table;
    static const char* const kSymbols[4] = {"D(r,c)", "D(r,c+1)", "D(r+1,c)", "D(r+1,c+1)"};
    static const char* const kKeys[4] = {"D_r_c", "D_r_c1", "D_r1_c", "D_r1_c1"};
    for (int i = 0; i < 4; ++i) {
        if (i >= 2 && !t.nextRowUsed) {
            Add(s, "Table entry, next row", kSymbols[i], kKeys[i], kNone, "dB",
                "not used: 10\u00b7x is a whole number or the last row");
            continue;
        }
        Add(s, i < 2 ? "Table entry" : "Table entry, next row", kSymbols[i], kKeys[i], t.value[i],
            "dB", file + ", " + EntryText(t, i));
    }
    Add(s, "Fraction of the setting", "fo", "fo", t.openingFraction, "", "fo = o \u2212 floor(o)");
    Add(s, "Fraction of the ratio row", "fx", "fx", t.ratioFraction, "",
        "fx = 10\u00b7x \u2212 floor(10\u00b7x)");
    Add(s, "Table correction", "L", "L", t.correction, "dB",
        "bilinear: A = D(r,c) + fo\u00b7(D(r,c+1) \u2212 D(r,c)), the same B on row r+1, "
        "L = A + fx\u00b7(B \u2212 A)");
}

SheetSection DescribedSection(const DescribedWorking& w) {
    SheetSection s{
        "described", "Described method (VDMA 24422 terms with the size's correction table)", {}};
    Add(s, "Vapour pressure", "pv", "pv", w.vapourPressure, "bar",
        "water vapour table 0 ... 200 C in steps of 10 C, linear at T");
    Add(s, "Outlet pressure", "p2", "p2", w.outletPressure, "bar", "p2 = p1 \u2212 \u0394p");
    Add(s, "Pressure ratio", "x", "x", w.pressureRatio, "", "x = (p1 \u2212 p2) / (p1 \u2212 pv)");
    Add(s, "Relative pressure ratio", "y", "y", w.relativeRatio, "", "y = x / z");
    Add(s, "Liquid critical pressure ratio factor", "FF", "FF", w.ff, "",
        "FF = 0.96 \u2212 0.28\u00b7\u221a(pv / 221.2 bar)");
    Add(s, "Pressure ratio at choked flow", "x_max", "x_max", w.chokedRatio, "",
        "x_max = FL\u00b2\u00b7(p1 \u2212 FF\u00b7pv) / (p1 \u2212 pv)");
    Add(s, "Flow coefficient as Cv", "cv", "cv", w.cv, "", "cv = Kv / 0.865");
    Add(s, "Base level", "LB", "LB", w.baseLevel, "dB",
        "LB = 18\u00b7lg(p1 \u2212 pv) + 10\u00b7lg cv \u2212 5\u00b7lg 988 (density 988 kg/m3)");
    Add(s, "Cavitation term", "K", "K", w.cavitationTerm, "dB",
        w.relativeRatio < 1.0 ? "K = 18\u00b7lg y (y < 1)"
                              : "K = 292\u00b7(x \u2212 z)^0.75 \u2212 (268 + 38\u00b7z)\u00b7(x "
                                "\u2212 z)^0.935 (y \u2265 1)");
    AddTableLines(s, w);
    return s;
}

SheetSection ResultSection(const DescribedWorking& w) {
    SheetSection s{"results", "Results", {}};
    Add(s, "Cavitation figure", "C", "cavitation", w.cavitation, "",
        w.pressureRatio < w.z ? "C = x / z (x < z: no cavitation)"
                              : "C = 1 + (x \u2212 z) / (x_max \u2212 z) (x \u2265 z)");
    if (w.tableRead) {
        Add(s, "Sound level, described method", "LpA", "LpA", w.noise, "dB(A)",
            "LpA = LB + K + L + \u0394L_DN + 39");
    } else {
        Add(s, "Sound level, described method", "LpA", "LpA", kNone, "dB(A)", "no noise data");
    }
    return s;
}

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    for (std::size_t w = CodePoints(text); w < width; ++w)
        out += ' ';
}

std::string ValueText(double value) {
    return std::isnan(value) ? std::string("-") : FormatG(value, 6);
}

}  // namespace

bool NoiseMethodApplies(const SizingInput& input) {
    SizingInput checked = input;
    checked.noiseOption = true;
    // The Kv stays as it is; only the option's checks count. An entered Kv has no pressure
    // drop to work from.
    checked.useParameters = false;
    return input.useParameters && PrepareSizingInput(checked);
}

CalculationSheet DescribedCalculationSheet(const SheetRequest& request) {
    CalculationSheet sheet;
    sheet.title = "Calculation sheet: DN " + std::to_string(request.size) + " at setting " +
                  FormatF(request.opening, 2);
    const CValveSize* size = CatalogueEntry(request.size);
    if (!size) return sheet;
    const bool applies = NoiseMethodApplies(request.input);
    sheet.sections.push_back(DutySection(request.input, applies));
    const DescribedWorking w = WorkDescribedMethod(*size, request.opening, request.input,
                                                   applies ? request.tableValues : nullptr);
    sheet.sections.push_back(ValveSection(*size, w));
    if (!applies) {
        SheetSection s{"described", "Described method", {}};
        Add(s, "Not worked out", "", "", kNone, "",
            request.input.useParameters
                ? "the inlet pressure and temperature do not give 0 < x \u2264 1"
                : "an entered Kv has no pressure drop to work from (\"Valve parameters\" mode)");
        sheet.sections.push_back(s);
        return sheet;
    }
    sheet.sections.push_back(DescribedSection(w));
    sheet.sections.push_back(ResultSection(w));
    return sheet;
}

CalculationSheet SizeCalculationSheet(const SheetRequest& request) {
    CalculationSheet sheet = DescribedCalculationSheet(request);
    AddIecSections(sheet, request);
    return sheet;
}

CalculationSheet SizeCalculationSheet(SheetRequest request, const char* dataDir) {
    DlfTable table;
    const bool read = SetDlfPath(table, dataDir, request.size) && table.Load();
    request.tableValues = read && DlfValuesSound(table.values) ? table.values : nullptr;
    return SizeCalculationSheet(request);
}

std::string CalculationSheetText(const CalculationSheet& sheet) {
    static const char* const kHeadings[5] = {"Quantity", "Symbol", "Value", "Unit", "From"};
    std::string out = sheet.title + "\n";
    std::vector<std::string> values;
    for (const SheetSection& section : sheet.sections) {
        out += "\n" + section.title + "\n";
        values.clear();
        std::size_t widths[4] = {};
        for (int c = 0; c < 4; ++c)
            widths[c] = CodePoints(kHeadings[c]);
        for (const SheetLine& line : section.lines) {
            values.push_back(ValueText(line.value));
            widths[0] = std::max(widths[0], CodePoints(line.quantity));
            widths[1] = std::max(widths[1], CodePoints(line.symbol));
            widths[2] = std::max(widths[2], values.back().size());
            widths[3] = std::max(widths[3], CodePoints(line.unit));
        }
        for (int c = 0; c < 4; ++c)
            AppendPadded(out, kHeadings[c], widths[c] + 2);
        out += kHeadings[4];
        out += '\n';
        for (std::size_t i = 0; i < section.lines.size(); ++i) {
            const SheetLine& line = section.lines[i];
            AppendPadded(out, line.quantity, widths[0] + 2);
            AppendPadded(out, line.symbol, widths[1] + 2);
            AppendPadded(out, values[i], widths[2] + 2);
            AppendPadded(out, line.unit, widths[3] + 2);
            out += line.source;
            out += '\n';
        }
    }
    return out;
}

bool SheetRequestOfRecord(const CValveRecord& record, SheetRequest& request, std::string& reason) {
    const RecordDuty duty = DutyOfRecord(record);
    SizingInput& input = request.input;
    input = SizingInput();
    input.useParameters = duty.useParameters;
    input.noiseOption = duty.noiseOption;
    input.flow = FlowToM3h(duty.flow, duty.flowUnit);
    input.pressureDrop = PressureToBar(duty.pressureDrop, duty.pressureDropUnit);
    input.inletPressure = PressureToBar(duty.inletPressure, duty.inletPressureUnit);
    input.temperature = TemperatureToCelsius(duty.temperature, duty.temperatureUnit);
    input.kv = duty.kv;
    if (!PrepareSizingInput(input)) {
        reason = "Check the input values";
        return false;
    }
    // The size text is the DN's number, perhaps with words before it ("DN 25").
    const std::size_t digits = record.m_strSize.find_first_of("0123456789");
    request.size = digits == std::string::npos ? 0 : std::atoi(record.m_strSize.c_str() + digits);
    const CValveSize* size = CatalogueEntry(request.size);
    if (!size) {
        reason = "The valve's size is not in the catalogue.";
        return false;
    }
    request.opening = size->OpeningForKv(input.kv);
    if (request.opening == -1.0) {
        reason = "DN " + std::to_string(request.size) + " cannot pass the valve's duty.";
        return false;
    }
    return true;
}
