/*
 * Sets out the correction-table noise calculation of one valve size as a sheet of lines, each
 * pairing a figure with its formula or source. CorrectionTableSheet looks up the size, has
 * WorkTableMethod do the calculation once, and hands that one working to the section builders,
 * which follow the calculation's order: duty, valve, method, results. The formulas here are texts
 * beside numbers worked out elsewhere, so a change to the calculation needs the matching text
 * changed too. Where the method does not apply, a section with the reason replaces the last two.
 */
#include "document/TableMethodSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "document/SheetLines.h"
#include "document/SizedValveTexts.h"
#include "engine/Catalogue.h"
#include "engine/ShownFigures.h"
#include "engine/TableMethodWorking.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"
#include "platform/core/TranslatableText.h"

namespace {

using sheet_lines::Add;
using sheet_lines::AddComposed;
using sheet_lines::AddMissing;
using sheet_lines::kNone;

// A heading or source with the size's number in it.
ComposedText OfSize(const char* pattern, int dn) {
    return ComposedText{pattern, {std::to_string(dn)}};
}

// "entered", or "entered as 0,5 l/s" where the typed text is known.
ComposedText Entered(const std::string& typed) {
    if (typed.empty()) return ComposedText{QT_TRANSLATE_NOOP("CalculationSheet", "entered"), {}};
    return ComposedText{QT_TRANSLATE_NOOP("CalculationSheet", "entered as %1"), {typed}};
}

// The inlet pressure's source where it was entered: as typed, and for a gauge unit how it
// became absolute.
ComposedText InletPressureEntered(const std::string& typed, int unit) {
    if (!IsGaugePressureUnit(unit)) return Entered(typed);
    // Without typed text the unit's own suffix fills %1. The + 1 steps over the blank that the
    // suffix begins with, so a suffix for a gauge unit must not be empty.
    return ComposedText{QT_TRANSLATE_NOOP("CalculationSheet",
                                          "entered as %1, a gauge pressure: plus the standard "
                                          "atmosphere 1.01325 bar"),
                        {typed.empty() ? std::string(InletPressureSuffix(unit) + 1) : typed}};
}

// Values are listed in base units while the source quotes what was typed, so an entry of 0,5 l/s
// appears as 1.8 m3/h. The inlet pressure and temperature lines are listed only with pressure drop
// and flow entered.
SheetSection DutySection(const SizingInput& input, bool applies, const TypedDuty& typed,
                         int inletPressureUnit) {
    SheetSection s{"duty", QT_TRANSLATE_NOOP("CalculationSheet", "Duty"), {}, {}};
    // Tested by address further down (how == entered), so the choice of source must use this
    // pointer itself; the same words in a second literal need not have the same address.
    const char* const entered = QT_TRANSLATE_NOOP("CalculationSheet", "entered");
    const char* const kvWords = QT_TRANSLATE_NOOP("CalculationSheet", "Required flow coefficient");
    if (input.useParameters) {
        AddComposed(s, QT_TRANSLATE_NOOP("CalculationSheet", "Flow"), "Q", "Q", input.flow, "m3/h",
                    Entered(typed.flow));
        AddComposed(s, QT_TRANSLATE_NOOP("CalculationSheet", "Pressure drop"), "\u0394p", "dp",
                    input.pressureDrop, "bar", Entered(typed.pressureDrop));
        // Here Kv is a result, not an entry: 10 m3/h at 0.25 bar gives 10 / 0.5 = 20.
        Add(s, kvWords, "Kv", "Kv", input.kv, "m3/h", "Kv = Q / \u221a\u0394p");
    } else {
        AddComposed(s, kvWords, "Kv", "Kv", input.kv, "m3/h", Entered(typed.kv));
        // An entered Kv comes without a pressure drop, so the noise inputs have nothing to act on
        // and the section ends here.
        return s;
    }
    // With the noise option on, the values count as entered even if the method does not apply.
    // With it off they are still used, so the source says they are merely what the field held, and
    // whether they were out of range.
    const char* const how =
        input.noiseOption ? entered
        : applies ? QT_TRANSLATE_NOOP("CalculationSheet", "the field's value (noise option off)")
                  : QT_TRANSLATE_NOOP("CalculationSheet",
                                      "the field's value (noise option off; out of range)");
    AddComposed(s, QT_TRANSLATE_NOOP("CalculationSheet", "Absolute inlet pressure"), "p1", "p1",
                input.inletPressure, "bar",
                how == entered ? InletPressureEntered(typed.inletPressure, inletPressureUnit)
                               : ComposedText{how, {}});
    AddComposed(s, QT_TRANSLATE_NOOP("CalculationSheet", "Water temperature"), "T", "T",
                input.temperature, "C",
                how == entered ? Entered(typed.temperature) : ComposedText{how, {}});
    return s;
}

// The two entries of the Kv table the opening lies between, each opening with its Kv: the
// lookup interpolates o = o_a + 0.5 (Kv - Kv_a) / (Kv_b - Kv_a) between them.
void AddKvTableEntries(SheetSection& s, const CValveSize& size, double opening) {
    // Written as a negated comparison so that a NaN is turned away along with openings below the
    // table's first setting; either would give a useless index below.
    if (!(opening >= 1.0)) return;
    // Settings start at 1.0 and go up by 0.5, so opening 3.7 gives floor(5.4) = 5, the pair 3.5
    // and 4.0. The cap keeps lower + 1 inside the table: at the last setting the last two entries
    // are taken, not one past the end.
    const int lower =
        std::min(static_cast<int>(std::floor(2.0 * (opening - 1.0))), kKvTableSize - 2);
    const char* const entry =
        QT_TRANSLATE_NOOP("CalculationSheet", "entry %1 of the Kv table of DN %2");
    const char* const kvThere = QT_TRANSLATE_NOOP("CalculationSheet", "Kv at that opening");
    for (const int i : {lower, lower + 1}) {
        const bool below = i == lower;
        // The index counts from 0 and the printed entry from 1, so index 5 is named entry 6.
        const ComposedText source{entry, {std::to_string(i + 1), std::to_string(size.m_nSize)}};
        AddComposed(s,
                    below ? QT_TRANSLATE_NOOP("CalculationSheet", "Table opening below")
                          : QT_TRANSLATE_NOOP("CalculationSheet", "Table opening above"),
                    below ? "o_a" : "o_b", below ? "o_a" : "o_b", 1.0 + 0.5 * i, "", source);
        AddComposed(s, kvThere, below ? "Kv_a" : "Kv_b", below ? "Kv_a" : "Kv_b",
                    size.m_dKvTable[i], "m3/h", source);
    }
}

SheetSection ValveSection(const CValveSize& size, const TableMethodWorking& w) {
    const int dn = size.m_nSize;
    // The title is left empty here and filled from titleForm just below, so the pattern and the
    // finished text cannot drift apart.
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
    // Adds no lines when the opening is below 1.0; the rest of the section does not depend on
    // them.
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

// Turns a flat index of ten settings per row back into its place in the table. Index 57 is printed
// as entry 58, with x = 0.5 from the integer division and setting 7 from the remainder.
ComposedText EntrySource(const std::string& file, const TableCorrectionTerms& t, int which) {
    // Entries are counted from 1 in the file; rows are pressure ratios, columns settings.
    const int entry = t.entry[which];
    return ComposedText{
        QT_TRANSLATE_NOOP("CalculationSheet", "%1, entry %2 of the file (x = %3, setting %4)"),
        {file, std::to_string(entry + 1), FormatF((entry / 10) / 10.0, 1),
         std::to_string(entry % 10)}};
}

void AddTableLines(SheetSection& s, const TableMethodWorking& w) {
    const char* const kTableCorrection = QT_TRANSLATE_NOOP("CalculationSheet", "Table correction");
    const std::string file = "dlf" + std::to_string(w.size) + ".prn";
    // Without the table there are no entries or fractions to show, so a single line marked as
    // missing stands for the whole group and names the file.
    if (!w.tableRead) {
        const ComposedText source{
            QT_TRANSLATE_NOOP("CalculationSheet", "no noise data (%1 missing or damaged)"), {file}};
        AddMissing(s, kTableCorrection, "L", "L", "dB", FilledText(source), kNoNoiseData);
        // AddMissing was given only the finished text, so the pattern is attached afterwards. This
        // must directly follow that call, as back() has to be the line it added.
        s.lines.back().sourceForm = source;
        return;
    }
    const TableCorrectionTerms& t = w.table;
    // The order matters: index i selects the symbol, key, value and entry together, with 0 and 1
    // on row r and 2 and 3 on the next row.
    static const char* const kSymbols[4] = {"D(r,c)", "D(r,c+1)", "D(r+1,c)", "D(r+1,c+1)"};
    static const char* const kKeys[4] = {"D_r_c", "D_r_c1", "D_r1_c", "D_r1_c1"};
    const char* const nextRow = QT_TRANSLATE_NOOP("CalculationSheet", "Table entry, next row");
    for (int i = 0; i < 4; ++i) {
        // An unused next row still gets its two lines, without a number, so the sheet has the same
        // four keys whenever the table was read.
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
    // For example, entries 2 and 4 on row r, 6 and 8 on the next, fo = 0.5 and fx = 0.25 give A =
    // 3, B = 7 and L = 3 + 0.25·4 = 4 dB.
    Add(s, kTableCorrection, "L", "L", t.correction, "dB",
        QT_TRANSLATE_NOOP(
            "CalculationSheet",
            "bilinear: A = D(r,c) + fo\u00b7(D(r,c+1) \u2212 D(r,c)), the same B on row r+1, "
            "L = A + fx\u00b7(B \u2212 A)"));
}

SheetSection TableMethodSection(const TableMethodWorking& w) {
    SheetSection s{
        "described",
        QT_TRANSLATE_NOOP(
            "CalculationSheet",
            "Correction-table method (VDMA 24422 terms with the size's correction table)"),
        {},
        {}};
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Vapour pressure"), "pv", "pv", w.vapourPressure,
        "bar",
        QT_TRANSLATE_NOOP("CalculationSheet",
                          "water vapour table 0 ... 200 C in steps of 10 C, linear at T"));
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Outlet pressure"), "p2", "p2", w.outletPressure,
        "bar", "p2 = p1 \u2212 \u0394p");
    // With p1 = 4, p2 = 3 and pv = 0 bar, x is 1 / 4 = 0.25; a z of 0.5 then makes y = 0.5, still
    // below the onset of cavitation.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Pressure ratio"), "x", "x", w.pressureRatio, "",
        "x = (p1 \u2212 p2) / (p1 \u2212 pv)");
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Relative pressure ratio"), "y", "y",
        w.relativeRatio, "", "y = x / z");
    // This FF refers to 221.2 bar, while the one in AddChokedLines refers to 220.64 bar. They
    // belong to different methods, so the two texts must not be merged.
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
    // The text must follow the branch that y falls in. At y = 0.1 the first form gives -18 dB; at
    // y = 1, where x equals z, both forms give 0, so the term has no jump there.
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
void AddChokedLines(SheetSection& s, const TableMethodWorking& w) {
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Pressure drop at choked flow"), "\u0394p_ch",
        "dp_choked", w.chokedPressureDrop, "bar",
        "\u0394p_ch = FL\u00b2\u00b7(p1 \u2212 FF\u00b7pv), FF = 0.96 \u2212 "
        "0.28\u00b7\u221a(pv / 220.64 bar) (IEC 60534-2-1)");
    if (!w.choked) {
        // The answer is held as a number, 0 for no and 1 for yes, with the wording in the source;
        // the line has a key but no symbol.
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

SheetSection ResultSection(const TableMethodWorking& w) {
    SheetSection s{"results", QT_TRANSLATE_NOOP("CalculationSheet", "Results"), {}, {}};
    // With z = 0.4, x = 0.3 gives C = 0.75, and x = 0.5 with x_max = 0.8 gives 1 + 0.1 / 0.4 =
    // 1.25. Both forms reach 1 at x = z. No correction table is involved, so the figure is shown
    // even when the level is missing.
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Cavitation figure"), "C", "cavitation",
        w.cavitation, "",
        w.pressureRatio < w.z
            ? QT_TRANSLATE_NOOP("CalculationSheet", "C = x / z (x < z: no cavitation)")
            : "C = 1 + (x \u2212 z) / (x_max \u2212 z) (x \u2265 z)");
    if (w.tableRead) {
        Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Sound level, correction-table method"), "LpA",
            "LpA", w.noise, "dB(A)", "LpA = LB + K + L + \u0394L_DN + 39");
    } else {
        AddMissing(s, QT_TRANSLATE_NOOP("CalculationSheet", "Sound level, correction-table method"),
                   "LpA", "LpA", "dB(A)", QT_TRANSLATE_NOOP("CalculationSheet", "no noise data"),
                   kNoNoiseData);
    }
    AddChokedLines(s, w);
    return s;
}

}  // namespace

// The caller may pass null for figures. Otherwise they are reset before the first return, so
// results from an earlier sheet never survive one that ends early.
CalculationSheet CorrectionTableSheet(const SheetRequest& request, TableMethodFigures* figures) {
    CalculationSheet sheet;
    sheet.titleForm = {
        QT_TRANSLATE_NOOP("CalculationSheet", "Calculation sheet: DN %1 at setting %2"),
        {std::to_string(request.size), FormatF(request.opening, 2)}};
    sheet.title = FilledText(sheet.titleForm);
    if (figures) *figures = TableMethodFigures();
    const CValveSize* size = CatalogueSize(request.size);
    // An unknown size leaves a sheet with a title and no sections.
    if (!size) return sheet;
    const bool applies = NoiseMethodApplies(request.input);
    sheet.sections.push_back(
        DutySection(request.input, applies, request.typed, request.inletPressureUnit));
    // Worked out even when the method does not apply, because ValveSection needs the opening, z
    // and FL from it; the correction table is then withheld.
    const TableMethodWorking w = WorkTableMethod(*size, request.opening, request.input,
                                                 applies ? request.tableValues : nullptr);
    sheet.sections.push_back(ValveSection(*size, w));
    if (!applies) {
        // Shares its key with the full method section, so a sheet holds one or the other under
        // "described".
        SheetSection s{
            "described", QT_TRANSLATE_NOOP("CalculationSheet", "Correction-table method"), {}, {}};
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
    sheet.sections.push_back(TableMethodSection(w));
    sheet.sections.push_back(ResultSection(w));
    // Reached only with the full working on the sheet, hence the true. The noise figure counts
    // only if tableRead is set as well.
    if (figures) *figures = {true, w.cavitation, w.tableRead, w.noise};
    return sheet;
}
