#include "document/CalculationSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "document/IecSheet.h"
#include "document/RecordDuty.h"
#include "document/SheetLines.h"
#include "document/SizedValveTexts.h"
#include "engine/ShownFigures.h"
#include "engine/Units.h"
#include "engine/VapourPressure.h"
#include "platform/core/NumberText.h"
#include "platform/core/TranslatableText.h"

namespace {

using sheet_lines::Add;
using sheet_lines::AddMissing;
using sheet_lines::kNone;

// A line whose source is composed: the English text and how it was put together.
void AddComposed(SheetSection& section, const char* quantity, const char* symbol, const char* key,
                 double value, const char* unit, TextForm source) {
    Add(section, quantity, symbol, key, value, unit, FilledText(source));
    section.lines.back().sourceForm = std::move(source);
}

// A heading or source with the size's number in it.
TextForm OfSize(const char* pattern, int dn) {
    return TextForm{pattern, {std::to_string(dn)}};
}

// "entered", or "entered as 0,5 l/s" where the typed text is known.
TextForm Entered(const std::string& typed) {
    if (typed.empty()) return TextForm{QT_TRANSLATE_NOOP("CalculationSheet", "entered"), {}};
    return TextForm{QT_TRANSLATE_NOOP("CalculationSheet", "entered as %1"), {typed}};
}

// The inlet pressure's source where it was entered: as typed, and for a gauge unit how it
// became absolute.
TextForm InletPressureEntered(const std::string& typed, int unit) {
    if (!IsGaugePressureUnit(unit)) return Entered(typed);
    return TextForm{QT_TRANSLATE_NOOP("CalculationSheet",
                                      "entered as %1, a gauge pressure: plus the standard "
                                      "atmosphere 1.01325 bar"),
                    {typed.empty() ? std::string(InletPressureSuffix(unit) + 1) : typed}};
}

SheetSection DutySection(const SizingInput& input, bool applies, const TypedDuty& typed,
                         int inletPressureUnit) {
    SheetSection s{"duty", QT_TRANSLATE_NOOP("CalculationSheet", "Duty"), {}, {}};
    const char* const entered = QT_TRANSLATE_NOOP("CalculationSheet", "entered");
    const char* const kvWords = QT_TRANSLATE_NOOP("CalculationSheet", "Required flow coefficient");
    if (input.useParameters) {
        AddComposed(s, QT_TRANSLATE_NOOP("CalculationSheet", "Flow"), "Q", "Q", input.flow, "m3/h",
                    Entered(typed.flow));
        AddComposed(s, QT_TRANSLATE_NOOP("CalculationSheet", "Pressure drop"), "\u0394p", "dp",
                    input.pressureDrop, "bar", Entered(typed.pressureDrop));
        Add(s, kvWords, "Kv", "Kv", input.kv, "m3/h", "Kv = Q / \u221a\u0394p");
    } else {
        AddComposed(s, kvWords, "Kv", "Kv", input.kv, "m3/h", Entered(typed.kv));
        return s;
    }
    const char* const how =
        input.noiseOption ? entered
        : applies ? QT_TRANSLATE_NOOP("CalculationSheet", "the field's value (noise option off)")
                  : QT_TRANSLATE_NOOP("CalculationSheet",
                                      "the field's value (noise option off; out of range)");
    AddComposed(s, QT_TRANSLATE_NOOP("CalculationSheet", "Absolute inlet pressure"), "p1", "p1",
                input.inletPressure, "bar",
                how == entered ? InletPressureEntered(typed.inletPressure, inletPressureUnit)
                               : TextForm{how, {}});
    AddComposed(s, QT_TRANSLATE_NOOP("CalculationSheet", "Water temperature"), "T", "T",
                input.temperature, "C",
                how == entered ? Entered(typed.temperature) : TextForm{how, {}});
    return s;
}

// The two entries of the Kv table the opening lies between, each opening with its Kv: the
// lookup interpolates o = o_a + 0.5 (Kv - Kv_a) / (Kv_b - Kv_a) between them.
void AddKvTableEntries(SheetSection& s, const CValveSize& size, double opening) {
    if (!(opening >= 1.0)) return;
    const int lower =
        std::min(static_cast<int>(std::floor(2.0 * (opening - 1.0))), kKvTableSize - 2);
    const char* const entry =
        QT_TRANSLATE_NOOP("CalculationSheet", "entry %1 of the Kv table of DN %2");
    const char* const kvThere = QT_TRANSLATE_NOOP("CalculationSheet", "Kv at that opening");
    for (const int i : {lower, lower + 1}) {
        const bool below = i == lower;
        const TextForm source{entry, {std::to_string(i + 1), std::to_string(size.m_nSize)}};
        AddComposed(s,
                    below ? QT_TRANSLATE_NOOP("CalculationSheet", "Table opening below")
                          : QT_TRANSLATE_NOOP("CalculationSheet", "Table opening above"),
                    below ? "o_a" : "o_b", below ? "o_a" : "o_b", 1.0 + 0.5 * i, "", source);
        AddComposed(s, kvThere, below ? "Kv_a" : "Kv_b", below ? "Kv_a" : "Kv_b",
                    size.m_dKvTable[i], "m3/h", source);
    }
}

SheetSection ValveSection(const CValveSize& size, const DescribedWorking& w) {
    const int dn = size.m_nSize;
    SheetSection s{
        "valve", "", {}, OfSize(QT_TRANSLATE_NOOP("CalculationSheet", "Valve DN %1"), dn)};
    s.title = FilledText(s.titleForm);
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Nominal size"), "DN", "DN", dn, "",
        QT_TRANSLATE_NOOP("CalculationSheet", "the catalogue"));
    AddComposed(s, QT_TRANSLATE_NOOP("CalculationSheet", "Opening (handwheel setting)"), "o",
                "opening", w.opening, "",
                OfSize(QT_TRANSLATE_NOOP(
                           "CalculationSheet",
                           "Kv table of DN %1 (settings 1.0 ... 9.0 in steps of 0.5), linear"),
                       dn));
    AddKvTableEntries(s, size, w.opening);
    AddComposed(
        s, QT_TRANSLATE_NOOP("CalculationSheet", "Cavitation coefficient"), "z", "z", w.z, "",
        OfSize(QT_TRANSLATE_NOOP("CalculationSheet", "z table of DN %1 at whole settings, linear"),
               dn));
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Pressure recovery factor"), "FL", "FL", w.fl, "",
        QT_TRANSLATE_NOOP("CalculationSheet",
                          "FL table at whole settings (the same for every size), linear"));
    AddComposed(s, QT_TRANSLATE_NOOP("CalculationSheet", "Size correction"), "\u0394L_DN", "dL_DN",
                w.sizeCorrection, "dB",
                OfSize(QT_TRANSLATE_NOOP("CalculationSheet", "the catalogue entry of DN %1"), dn));
    return s;
}

TextForm EntrySource(const std::string& file, const TableCorrectionTerms& t, int which) {
    // Entries are counted from 1 in the file; rows are pressure ratios, columns settings.
    const int entry = t.entry[which];
    return TextForm{
        QT_TRANSLATE_NOOP("CalculationSheet", "%1, entry %2 of the file (x = %3, setting %4)"),
        {file, std::to_string(entry + 1), FormatF((entry / 10) / 10.0, 1),
         std::to_string(entry % 10)}};
}

void AddTableLines(SheetSection& s, const DescribedWorking& w) {
    const char* const kTableCorrection = QT_TRANSLATE_NOOP("CalculationSheet", "Table correction");
    const std::string file = "dlf" + std::to_string(w.size) + ".prn";
    if (!w.tableRead) {
        AddComposed(
            s, kTableCorrection, "L", "L", kNone, "dB",
            TextForm{QT_TRANSLATE_NOOP("CalculationSheet", "no noise data (%1 missing or damaged)"),
                     {file}});
        s.lines.back().missing = kNoNoiseData;
        return;
    }
    const TableCorrectionTerms& t = w.table;
    static const char* const kSymbols[4] = {"D(r,c)", "D(r,c+1)", "D(r+1,c)", "D(r+1,c+1)"};
    static const char* const kKeys[4] = {"D_r_c", "D_r_c1", "D_r1_c", "D_r1_c1"};
    const char* const nextRow = QT_TRANSLATE_NOOP("CalculationSheet", "Table entry, next row");
    for (int i = 0; i < 4; ++i) {
        if (i >= 2 && !t.nextRowUsed) {
            Add(s, nextRow, kSymbols[i], kKeys[i], kNone, "dB",
                QT_TRANSLATE_NOOP("CalculationSheet",
                                  "not used: 10\u00b7x is a whole number or the last row"));
            continue;
        }
        AddComposed(s, i < 2 ? QT_TRANSLATE_NOOP("CalculationSheet", "Table entry") : nextRow,
                    kSymbols[i], kKeys[i], t.value[i], "dB", EntrySource(file, t, i));
    }
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Fraction of the setting"), "fo", "fo",
        t.openingFraction, "", "fo = o \u2212 floor(o)");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Fraction of the ratio row"), "fx", "fx",
        t.ratioFraction, "", "fx = 10\u00b7x \u2212 floor(10\u00b7x)");
    Add(s, kTableCorrection, "L", "L", t.correction, "dB",
        QT_TRANSLATE_NOOP(
            "CalculationSheet",
            "bilinear: A = D(r,c) + fo\u00b7(D(r,c+1) \u2212 D(r,c)), the same B on row r+1, "
            "L = A + fx\u00b7(B \u2212 A)"));
}

SheetSection DescribedSection(const DescribedWorking& w) {
    SheetSection s{
        "described",
        QT_TRANSLATE_NOOP("CalculationSheet",
                          "Described method (VDMA 24422 terms with the size's correction table)"),
        {},
        {}};
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Vapour pressure"), "pv", "pv", w.vapourPressure,
        "bar",
        QT_TRANSLATE_NOOP("CalculationSheet",
                          "water vapour table 0 ... 200 C in steps of 10 C, linear at T"));
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Outlet pressure"), "p2", "p2", w.outletPressure,
        "bar", "p2 = p1 \u2212 \u0394p");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Pressure ratio"), "x", "x", w.pressureRatio, "",
        "x = (p1 \u2212 p2) / (p1 \u2212 pv)");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Relative pressure ratio"), "y", "y",
        w.relativeRatio, "", "y = x / z");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Liquid critical pressure ratio factor"), "FF",
        "FF", w.ff, "", "FF = 0.96 \u2212 0.28\u00b7\u221a(pv / 221.2 bar)");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Pressure ratio at choked flow"), "x_max", "x_max",
        w.chokedRatio, "", "x_max = FL\u00b2\u00b7(p1 \u2212 FF\u00b7pv) / (p1 \u2212 pv)");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Flow coefficient as Cv"), "cv", "cv", w.cv, "",
        "cv = Kv / 0.865");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Base level"), "LB", "LB", w.baseLevel, "dB",
        QT_TRANSLATE_NOOP("CalculationSheet",
                          "LB = 18\u00b7lg(p1 \u2212 pv) + 10\u00b7lg cv \u2212 5\u00b7lg 988 "
                          "(density 988 kg/m3)"));
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Cavitation term"), "K", "K", w.cavitationTerm,
        "dB",
        w.relativeRatio < 1.0 ? "K = 18\u00b7lg y (y < 1)"
                              : "K = 292\u00b7(x \u2212 z)^0.75 \u2212 (268 + 38\u00b7z)\u00b7(x "
                                "\u2212 z)^0.935 (y \u2265 1)");
    AddTableLines(s, w);
    return s;
}

// The choked limit, and past it the Kv the standard would have the valve pass: the rows keep
// Kv = Q / sqrt(dp), which understates it there.
void AddChokedLines(SheetSection& s, const DescribedWorking& w) {
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Pressure drop at choked flow"), "\u0394p_ch",
        "dp_choked", w.chokedPressureDrop, "bar",
        "\u0394p_ch = FL\u00b2\u00b7(p1 \u2212 FF\u00b7pv), FF = 0.96 \u2212 "
        "0.28\u00b7\u221a(pv / 220.64 bar) (IEC 60534-2-1)");
    if (!w.choked) {
        Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Choked flow"), "", "choked", 0.0, "",
            QT_TRANSLATE_NOOP("CalculationSheet", "no: \u0394p < \u0394p_ch"));
        return;
    }
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Choked flow"), "", "choked", 1.0, "",
        QT_TRANSLATE_NOOP("CalculationSheet",
                          "yes: \u0394p \u2265 \u0394p_ch; the rows' Kv = Q / \u221a\u0394p "
                          "understates what the valve must pass"));
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Kv IEC 60534-2-1 requires at choked flow"),
        "Kv_ch", "Kv_choked", w.chokedKv, "m3/h", "Kv_ch = Q / \u221a\u0394p_ch");
}

SheetSection ResultSection(const DescribedWorking& w) {
    SheetSection s{"results", QT_TRANSLATE_NOOP("CalculationSheet", "Results"), {}, {}};
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Cavitation figure"), "C", "cavitation",
        w.cavitation, "",
        w.pressureRatio < w.z
            ? QT_TRANSLATE_NOOP("CalculationSheet", "C = x / z (x < z: no cavitation)")
            : "C = 1 + (x \u2212 z) / (x_max \u2212 z) (x \u2265 z)");
    if (w.tableRead) {
        Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Sound level, described method"), "LpA", "LpA",
            w.noise, "dB(A)", "LpA = LB + K + L + \u0394L_DN + 39");
    } else {
        AddMissing(s, QT_TRANSLATE_NOOP("CalculationSheet", "Sound level, described method"), "LpA",
                   "LpA", "dB(A)", QT_TRANSLATE_NOOP("CalculationSheet", "no noise data"),
                   kNoNoiseData);
    }
    AddChokedLines(s, w);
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
    sheet.titleForm = {
        QT_TRANSLATE_NOOP("CalculationSheet", "Calculation sheet: DN %1 at setting %2"),
        {std::to_string(request.size), FormatF(request.opening, 2)}};
    sheet.title = FilledText(sheet.titleForm);
    const CValveSize* size = CatalogueSize(request.size);
    if (!size) return sheet;
    const bool applies = NoiseMethodApplies(request.input);
    sheet.sections.push_back(
        DutySection(request.input, applies, request.typed, request.inletPressureUnit));
    const DescribedWorking w = WorkDescribedMethod(*size, request.opening, request.input,
                                                   applies ? request.tableValues : nullptr);
    sheet.sections.push_back(ValveSection(*size, w));
    if (!applies) {
        SheetSection s{
            "described", QT_TRANSLATE_NOOP("CalculationSheet", "Described method"), {}, {}};
        Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Not worked out"), "", "", kNone, "",
            request.input.useParameters
                ? QT_TRANSLATE_NOOP("CalculationSheet",
                                    "the inlet pressure and temperature do not give 0 < x \u2264 1")
                : QT_TRANSLATE_NOOP("CalculationSheet",
                                    "an entered Kv has no pressure drop to work from "
                                    "(\"Valve parameters\" mode)"));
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
    request.tableValues = read && DlfTableSound(table) ? table.values : nullptr;
    return SizeCalculationSheet(request);
}

const char* const kSheetHeadings[5] = {
    QT_TRANSLATE_NOOP("CalculationSheet", "Quantity"),
    QT_TRANSLATE_NOOP("CalculationSheet", "Symbol"), QT_TRANSLATE_NOOP("CalculationSheet", "Value"),
    QT_TRANSLATE_NOOP("CalculationSheet", "Unit"), QT_TRANSLATE_NOOP("CalculationSheet", "From")};

std::string SheetValueText(const SheetLine& line, const SheetWords& words) {
    if (!std::isnan(line.value)) return FormatG(line.value, 6);
    return *line.missing ? TextInWords(words, line.missing) : std::string("-");
}

std::string FilledText(const TextForm& form) {
    std::string out;
    for (const char* c = form.pattern ? form.pattern : ""; *c; ++c) {
        const std::size_t n =
            c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? c[1] - '1' : form.args.size();
        if (n < form.args.size()) {
            out += form.args[n];
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

std::string TextInWords(const SheetWords& words, const std::string& text, const TextForm& form) {
    if (!words) return text;
    if (!form.pattern) return words(text.c_str());
    const std::string pattern = words(form.pattern);
    TextForm shown{pattern.c_str(), {}};
    for (const std::string& arg : form.args)
        shown.args.push_back(words(arg.c_str()));
    return FilledText(shown);
}

std::string CalculationSheetText(const CalculationSheet& sheet, const SheetWords& words) {
    std::string headings[5];
    for (int c = 0; c < 5; ++c)
        headings[c] = TextInWords(words, kSheetHeadings[c]);
    std::string out = TextInWords(words, sheet.title, sheet.titleForm) + "\n";
    std::vector<std::string> cells;
    for (const SheetSection& section : sheet.sections) {
        out += "\n" + TextInWords(words, section.title, section.titleForm) + "\n";
        // Quantity, symbol, value, unit and source of each line, in a row.
        cells.clear();
        std::size_t widths[4] = {};
        for (int c = 0; c < 4; ++c)
            widths[c] = CodePoints(headings[c]);
        for (const SheetLine& line : section.lines) {
            cells.push_back(TextInWords(words, line.quantity));
            cells.push_back(line.symbol);
            cells.push_back(SheetValueText(line, words));
            cells.push_back(line.unit);
            cells.push_back(TextInWords(words, line.source, line.sourceForm));
            for (int c = 0; c < 4; ++c)
                widths[c] = std::max(widths[c], CodePoints(cells[cells.size() - 5 + c]));
        }
        for (int c = 0; c < 4; ++c)
            AppendPadded(out, headings[c], widths[c] + 2);
        out += headings[4];
        out += '\n';
        for (std::size_t i = 0; i < cells.size(); i += 5) {
            for (int c = 0; c < 4; ++c)
                AppendPadded(out, cells[i + c], widths[c] + 2);
            out += cells[i + 4];
            out += '\n';
        }
    }
    return out;
}

bool SheetRequestOfRecord(const CValveRecord& record, SheetRequest& request, std::string& reason,
                          TextForm* reasonForm) {
    auto fail = [&reason, reasonForm](TextForm form) {
        reason = FilledText(form);
        if (reasonForm) *reasonForm = std::move(form);
        return false;
    };
    const EnteredDuty duty = DutyOfRecord(record);
    SizingInput& input = request.input;
    input = SizingInputOf(duty);
    request.inletPressureUnit = duty.inletPressureUnit;
    if (!PrepareSizingInput(input)) {
        return fail({QT_TRANSLATE_NOOP("CalculationSheet", "Check the input values"), {}});
    }
    // The size text is the DN's number, perhaps with words before it ("DN 25").
    const std::size_t digits = record.m_strSize.find_first_of("0123456789");
    request.size = digits == std::string::npos ? 0 : std::atoi(record.m_strSize.c_str() + digits);
    const CValveSize* size = CatalogueSize(request.size);
    if (!size) {
        return fail(
            {QT_TRANSLATE_NOOP("CalculationSheet", "The valve's size is not in the catalogue."),
             {}});
    }
    request.opening = size->OpeningForKv(input.kv);
    if (request.opening == -1.0) {
        return fail(
            OfSize(QT_TRANSLATE_NOOP("CalculationSheet", "DN %1 cannot pass the valve's duty."),
                   request.size));
    }
    return true;
}
