/*
 * Builds the calculation sheet of one size by adding sections to the sheet that the
 * correction-table method returns. That first step also fills a TableMethodFigures: its workedOut
 * flag decides whether the IEC noise sections follow, and its level and cavitation go into the
 * comparison. The control valve's section comes last and depends only on the request having a
 * circuit and the size being in the catalogue. The overload that takes a folder sets the request's
 * table values and then hands over to the first one.
 */
#include "document/CalculationSheet.h"

#include "document/ControlValveSheet.h"
#include "document/IecSheet.h"
#include "document/SheetLines.h"
#include "engine/Catalogue.h"
#include "engine/IecNoiseAssumptions.h"
#include "engine/NoiseTable.h"
#include "engine/ShownFigures.h"
#include "platform/core/TranslatableText.h"

namespace {

using sheet_lines::Add;
using sheet_lines::AddMissing;
using sheet_lines::kNone;

// The value column's words for a level the correction-table method could not give.
const char* const kNoDataWords = QT_TRANSLATE_NOOP("CalculationSheet", "no data");
// The rows' cavitation words as the sheet repeats them.
[[maybe_unused]] const char* const kCavitationWords[] = {
    QT_TRANSLATE_NOOP("CalculationSheet", "cavitation"),
    QT_TRANSLATE_NOOP("CalculationSheet", "heavy cavitation")};

// Section "comparison": the two levels side by side, their difference, and the cavitation
// words the result rows give.
SheetSection ComparisonSection(const TableMethodFigures& table, const IecNoiseResult& r,
                               NoiseMethod method) {
    SheetSection s{"comparison",
                   QT_TRANSLATE_NOOP("CalculationSheet", "The two methods side by side"),
                   {},
                   {}};
    // One method governs, so the two rows take opposite words: under NoiseMethod::Iec the IEC row
    // says it governs and the table's row says it is shown beside.
    const bool iecGoverns = method == NoiseMethod::Iec;
    const char* const governs =
        QT_TRANSLATE_NOOP("CalculationSheet", "governs: the result rows' level");
    const char* const shownBeside =
        QT_TRANSLATE_NOOP("CalculationSheet", "shown beside; the setting chooses the other");
    const char* const tables =
        QT_TRANSLATE_NOOP("CalculationSheet", "Correction tables (VDMA 24422)");
    // A level that could not be worked out still gets its row, with words in place of the figure,
    // so the section keeps the same rows either way.
    if (table.levelWorkedOut) {
        Add(s, tables, "LpA", "described", table.level, "dB(A)",
            iecGoverns ? shownBeside : governs);
    } else {
        AddMissing(s, tables, "LpA", "described", "dB(A)", iecGoverns ? shownBeside : governs,
                   kNoDataWords);
    }
    const char* const iec = QT_TRANSLATE_NOOP("CalculationSheet", "IEC 60534-8-4");
    const char* const difference = QT_TRANSLATE_NOOP("CalculationSheet", "Difference");
    const char* const differenceFormula = "\u0394L = LpAe,1m \u2212 LpA";
    // The difference needs both levels, so the IEC range is tested first and the table's level
    // only after it. With 78.0 dB(A) by IEC and 74.5 by the tables the row shows +3.5 dB: a
    // positive figure means the IEC level is the higher.
    if (r.beyondRange) {
        AddMissing(s, iec, "LpAe,1m", "iec60534_8_4", "dB(A)", iecGoverns ? governs : shownBeside,
                   kBeyondRange);
        AddMissing(s, difference, "\u0394L", "difference", "dB", differenceFormula, kBeyondRange);
    } else {
        Add(s, iec, "LpAe,1m", "iec60534_8_4", r.LpAe1m, "dB(A)",
            iecGoverns ? governs : shownBeside);
        if (table.levelWorkedOut) {
            Add(s, difference, "\u0394L", "difference", r.LpAe1m - table.level, "dB",
                differenceFormula);
        } else {
            AddMissing(s, difference, "\u0394L", "difference", "dB", differenceFormula,
                       kNoDataWords);
        }
    }
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Cavitation by IEC 60534-8-4"), "xF > xFzp1",
        "iec_cavitating", r.cavitating ? 1.0 : 0.0, "",
        r.cavitating ? QT_TRANSLATE_NOOP("CalculationSheet", "yes: past the method's onset")
                     : QT_TRANSLATE_NOOP("CalculationSheet", "no: below the method's onset"));
    // The rows' words, judged as they judge them: the figure as its cell shows it, and with
    // the published method governing only past its onset.
    SizingResult row;
    // Only these three fields are filled in; the rest of the row keeps its defaults.
    row.cavitation = table.cavitation;
    row.noiseMethod = method;
    row.iecCavitating = r.cavitating;
    const char* words = CavitationWords(CavitationVerdictOf(row));
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "The rows' cavitation words"), "", "", kNone, "",
        *words ? words : QT_TRANSLATE_NOOP("CalculationSheet", "none"));
    Add(s, QT_TRANSLATE_NOOP("CalculationSheet", "Why the two differ"), "", "", kNone, "",
        QT_TRANSLATE_NOOP(
            "CalculationSheet",
            "The tables add empirical corrections per size to a level whose cavitation starts "
            "at x = z, while IEC 60534-8-4 works the sound power out from the jet, starts "
            "cavitation at xFzp1 and takes the pipe wall's loss to a point 1 m outside it."));
    return s;
}

}  // namespace

CalculationSheet SizeCalculationSheet(const SheetRequest& request) {
    TableMethodFigures table;
    CalculationSheet sheet = CorrectionTableSheet(request, &table);
    // The catalogue entry is dereferenced without a test, so this block counts on workedOut being
    // set only for a size that CatalogueSize finds.
    if (table.workedOut) {
        const IecNoiseInputs in =
            IecInputsForDuty(*CatalogueSize(request.size), request.opening, request.input);
        const IecNoiseResult r = IecNoise(in);
        sheet.sections.push_back(IecInputSection(in));
        sheet.sections.push_back(IecWorkingSection(r));
        sheet.sections.push_back(ComparisonSection(table, r, request.input.noiseMethod));
    }
    // Looked up and tested here on its own, because this part also runs when the table method
    // worked nothing out.
    const CValveSize* size = CatalogueSize(request.size);
    if (request.hasCircuit && size)
        sheet.sections.push_back(ControlValveSection(*size, request.opening, request.circuit));
    return sheet;
}

CalculationSheet SizeCalculationSheet(SheetRequest request, const char* dataDir) {
    DlfTable table;
    const bool read = SetDlfPath(table, dataDir, request.size) && table.Load();
    // Replaces whatever tableValues the caller passed, with null when the path, the load or the
    // soundness check fails. The values belong to the local table, so the sheet has to be built
    // before this function returns.
    request.tableValues = read && DlfTableSound(table) ? table.values : nullptr;
    return SizeCalculationSheet(request);
}
