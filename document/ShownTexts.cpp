/*
 * Builds the texts shown for a sizing, a listed valve and a report's project data from fixed
 * patterns and formatted figures. Patterns are looked up through Tr, which falls back to the
 * English source, and filled only after translation, so a translation may move its numbered
 * places. Figures of a run are rounded to text first and then put into the shown language. Record
 * texts go the other way: they are compared with the exact words the sizing writes, and what does
 * not match is shown untranslated.
 */
#include "document/ShownTexts.h"

#include <cstring>
#include <vector>

#include "document/ProjectData.h"
#include "document/SheetModel.h"
#include "document/SizedValveTexts.h"
#include "document/SizingSession.h"
#include "document/TextEncoding.h"
#include "engine/ShownFigures.h"
#include "engine/Units.h"
#include "platform/core/NumberText.h"
#include "platform/core/TranslatableText.h"

namespace {

// Scopes for the lookup. They must equal the scope written in the QT_TRANSLATE_NOOP of the texts
// looked up with them, or the translation is not found and English is shown.
const char kDialog[] = "CAddValveDlg";
const char kRecordScope[] = "RecordText";

// The engine's assessment words, for the translation tools.
[[maybe_unused]] constexpr const char* kAssessmentWords[] = {
    QT_TRANSLATE_NOOP("CAddValveDlg", "coarse setting"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "setting below %1"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "good setting"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "little reserve"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "heavy cavitation"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "cavitation"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "no cavitation"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "no noise data"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "noise 35 dB(A) or more"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "below 35 dB(A)"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "a smaller size fits"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "choked flow"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "beyond the method's range"),
};

// The marks that the cavitation cell carries after its figure.
const char* const kHeavyMark = QT_TRANSLATE_NOOP("CAddValveDlg", " (heavy cavitation!)");
const char* const kCavitationMark = QT_TRANSLATE_NOOP("CAddValveDlg", " (cavitation!)");
const char* const kNoCellData = QT_TRANSLATE_NOOP("CAddValveDlg", "no data");
const char* const kRecommended = QT_TRANSLATE_NOOP("CAddValveDlg", "Recommended: %1");
const char* const kHeadings[] = {
    QT_TRANSLATE_NOOP("CAddValveDlg", "Valve size"), QT_TRANSLATE_NOOP("CAddValveDlg", "Opening"),
    QT_TRANSLATE_NOOP("CAddValveDlg", "Noise"), QT_TRANSLATE_NOOP("CAddValveDlg", "Cavitation")};
// In German the control series' opening is a percentage, the balancing series' a preset.
const char* const kControlSeries = "control series";
const char* const kRequiredKv = QT_TRANSLATE_NOOP("CAddValveDlg", "Required Kv: %1 m\u00b3/h");
const char* const kRequiredKvCv =
    QT_TRANSLATE_NOOP("CAddValveDlg", "Required Kv: %1 m\u00b3/h (Cv %2)");
const char* const kNoSizePressureTemperature = QT_TRANSLATE_NOOP(
    "CAddValveDlg",
    "No size listed: the pressure-temperature limits leave every size that passes Kv %1 "
    "m\u00b3/h out.");
const char* const kNoSizeKv =
    QT_TRANSLATE_NOOP("CAddValveDlg",
                      "No size can pass Kv %1 m\u00b3/h: the catalogue's sizes are set from Kv "
                      "%2 to below %3 m\u00b3/h.");

// The notes the sizing writes (see CavitationWarning), the item name's pattern, and the noise
// text of a level the sizing could not work out.
const char* const kWrittenNotes[] = {
    QT_TRANSLATE_NOOP("RecordText", "cavitation"),
    QT_TRANSLATE_NOOP("RecordText", "heavy cavitation"),
};
// The English beginning by which a record's item name is recognised. It must agree with the words
// before %1 in the pattern below, so the two change together.
const char* const kItemPrefix = "Valve ";
const char* const kItemName = QT_TRANSLATE_NOOP("RecordText", "Valve %1");
const char* const kNoData = QT_TRANSLATE_NOOP("RecordText", "no data");

std::string Tr(const ShownTranslator& translate, const char* scope, const char* text,
               const char* disambiguation = nullptr) {
    // An empty std::function counts as no translator; calling it would throw.
    return translate ? translate(scope, text, disambiguation) : std::string(text);
}

// The ComposedText only points at the pattern's characters, but it is used up before this returns,
// so callers may pass a temporary.
std::string FilledShown(const std::string& pattern, std::vector<std::string> args) {
    return FilledText(ComposedText{pattern.c_str(), std::move(args)});
}

// The first letter in upper case (the assessment's words are lower case), for the letters
// the words begin with in either language.
void CapitalizeFirst(std::string& text) {
    if (text.empty()) return;
    if (text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    } else if (text.size() > 1 && static_cast<unsigned char>(text[0]) == 0xC3) {
        // ä ö ü (C3 A4, C3 B6, C3 BC) become Ä Ö Ü (C3 84, C3 96, C3 9C).
        const auto second = static_cast<unsigned char>(text[1]);
        // Only these three are shifted, as in 0xA4 - 0x20 = 0x84. Taking 0x20 from ß (C3 9F) would
        // give C3 7F, which is not valid UTF-8.
        if (second == 0xA4 || second == 0xB6 || second == 0xBC)
            text[1] = static_cast<char>(second - 0x20);
    }
}

// Rounds with KvText before the language is applied, so the Kv reads alike in each message that
// names it.
std::string KvShown(double kv, FigureLanguage language) {
    return NumberInLanguage(KvText(kv), language);
}

}  // namespace

std::string ShownRecordPart(const std::string& bytes, RecordPart part, FigureLanguage language,
                            const ShownTranslator& translate) {
    // For a language other than German the translator is not asked, even when one is given.
    if (language != FigureLanguage::German) return DisplayText(bytes);
    switch (part) {
        case RecordPart::ItemName: {
            const std::size_t prefix = std::strlen(kItemPrefix);
            // The size test demands something after the prefix, since find_first_not_of gives npos
            // for an empty rest too. "Valve 12" is numbered and passes on "12"; "Valve 12a" and a
            // bare "Valve " are shown as they are held.
            const bool numbered =
                bytes.size() > prefix && bytes.compare(0, prefix, kItemPrefix) == 0 &&
                bytes.find_first_not_of("0123456789", prefix) == std::string::npos;
            if (!numbered) return DisplayText(bytes);
            return FilledShown(Tr(translate, kRecordScope, kItemName), {bytes.substr(prefix)});
        }
        case RecordPart::Figure:
            // This figure text is words and not a number, so it is looked up whole before the
            // number rewriting.
            if (bytes == kNoData) return Tr(translate, kRecordScope, kNoData);
            return DisplayText(RecordTextInLanguage(bytes, language));
        case RecordPart::Note:
            // The whole note must match: "cavitation, check again" is the user's own and stays as
            // typed.
            for (const char* note : kWrittenNotes) {
                if (bytes == note) return Tr(translate, kRecordScope, note);
            }
            return DisplayText(bytes);
    }
    // Only a value outside the enumerators gets here, as each case returns.
    return DisplayText(bytes);
}

std::string ResultColumnHeading(int column, int series, const ShownTranslator& translate) {
    // Keeps the index within the four entries of kHeadings.
    if (column < 0 || column > 3) return std::string();
    if (column == 1 && series == Control)
        return Tr(translate, kDialog, kHeadings[1], kControlSeries);
    return Tr(translate, kDialog, kHeadings[column]);
}

std::string ResultCellText(const SizingResult& result, int series, int column,
                           FigureLanguage language, const ShownTranslator& translate) {
    switch (column) {
        case 0:
            return std::to_string(result.size);
        case 1:
            return NumberInLanguage(OpeningCellText(result.opening, series), language);
        case 2:
            return result.noiseDataMissing
                       ? Tr(translate, kDialog, kNoCellData)
                       : NumberInLanguage(NoiseCellText(result.noise), language);
        // Any column other than 0, 1 or 2 gets the cavitation cell, so callers must keep to 0 to
        // 3.
        default: {
            // The verdict comes from the result and not from the printed text. It has one value,
            // so the cell gets at most one mark, and none for the other verdicts.
            const CavitationVerdict verdict = CavitationVerdictOf(result);
            std::string cell = NumberInLanguage(CavitationFigureText(result.cavitation), language);
            if (verdict == CavitationVerdict::Heavy) cell += Tr(translate, kDialog, kHeavyMark);
            if (verdict == CavitationVerdict::Cavitation)
                cell += Tr(translate, kDialog, kCavitationMark);
            return cell;
        }
    }
}

std::string AssessmentText(const RowAssessmentWords& words, const ShownTranslator& translate) {
    std::string text;
    for (const AssessmentReason& reason : words.reasons) {
        if (!text.empty()) text += ", ";
        const std::string shown = Tr(translate, kDialog, reason.words);
        // Only a reason with a value is filled: "setting below %1" with the value "0.5" reads
        // "setting below 0.5", while "good setting" is taken as it is.
        text += reason.value.empty() ? shown : FilledShown(shown, {reason.value});
    }
    // After "Recommended: " the reasons stay in lower case; only a line that begins with a reason
    // is capitalised.
    if (words.recommended) return FilledShown(Tr(translate, kDialog, kRecommended), {text});
    CapitalizeFirst(text);
    return text;
}

std::string RequiredKvText(double kv, bool showCv, FigureLanguage language,
                           const ShownTranslator& translate) {
    if (showCv) {
        // The Cv is converted from the unrounded kv and rounded by itself, so the rounding of the
        // shown Kv does not carry over into it.
        return FilledShown(Tr(translate, kDialog, kRequiredKvCv),
                      {KvShown(kv, language), NumberInLanguage(CvText(CvFromKv(kv)), language)});
    }
    return FilledShown(Tr(translate, kDialog, kRequiredKv), {KvShown(kv, language)});
}

std::string NoSizeText(const SizingSession& session, FigureLanguage language,
                       const ShownTranslator& translate) {
    // The run's reason is settled first: without one the text is empty, and only the last case
    // below needs the catalogue's range.
    const NoSizeReason reason = session.NothingPasses();
    if (reason == NoSizeReason::None) return std::string();
    const double kv = session.RequiredKv();
    if (reason == NoSizeReason::PressureTemperature)
        return FilledShown(Tr(translate, kDialog, kNoSizePressureTemperature), {KvShown(kv, language)});
    double smallest = 0.0;
    double largest = 0.0;
    // Called on the class, not the session: the range does not depend on this run.
    SizingSession::CatalogueRange(smallest, largest);
    return FilledShown(Tr(translate, kDialog, kNoSizeKv),
                  {KvShown(kv, language), NumberInLanguage(FormatG(smallest, 6), language),
                   NumberInLanguage(FormatG(largest, 6), language)});
}

std::vector<std::string> ReportProjectLines(const ProjectData& data,
                                            const ShownTranslator& translate) {
    const char* const scope = "CValveReport";
    // An empty field gives an empty text instead of a bare label, and the joining below leaves it
    // out. Filled-in text is not scanned again, so a project name that holds "%1" is kept as
    // typed.
    auto part = [&](const char* label, const std::string& text) {
        return text.empty() ? std::string()
                            : FilledShown(Tr(translate, scope, label), {DisplayText(text)});
    };
    // Each inner list is one printed line, in printing order. The revision note has no label and
    // follows the revision directly.
    const std::vector<std::string> parts[] = {
        {part(QT_TRANSLATE_NOOP("CValveReport", "Project: %1"), data.name),
         part(QT_TRANSLATE_NOOP("CValveReport", "No. %1"), data.number),
         part(QT_TRANSLATE_NOOP("CValveReport", "Client: %1"), data.client),
         part(QT_TRANSLATE_NOOP("CValveReport", "Site: %1"), data.site)},
        {part(QT_TRANSLATE_NOOP("CValveReport", "Engineer: %1"), data.engineer),
         part(QT_TRANSLATE_NOOP("CValveReport", "Company: %1"), data.company),
         part(QT_TRANSLATE_NOOP("CValveReport", "Date: %1"), data.date),
         part(QT_TRANSLATE_NOOP("CValveReport", "Revision: %1"), data.revision),
         DisplayText(data.revisionNote)},
    };
    std::vector<std::string> lines;
    for (const std::vector<std::string>& line : parts) {
        std::string joined;
        for (const std::string& text : line) {
            // Skipping empty texts before the separator is added keeps the dots between texts
            // only: a name and a site alone give "Project: A · Site: B".
            if (text.empty()) continue;
            if (!joined.empty()) joined += " \u00b7 ";
            joined += text;
        }
        // A line with no filled field is dropped, so an empty project gives no lines at all.
        if (!joined.empty()) lines.push_back(joined);
    }
    return lines;
}
