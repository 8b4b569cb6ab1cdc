#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/FigureText.h"
#include "engine/Recommendation.h"
#include "engine/Sizing.h"

class SizingSession;
struct ProjectData;

// The texts the faces show of a sizing and of a listed valve, in the user's language: the
// sizing dialog's result cells, what speaks for and against a row, its notes, and a record's
// texts as the list shows them. The desktop and the page both take them from here, each with
// its own way to look a fixed text up.

// Gives a fixed text's words in the shown language, as Qt looks one up (scope, source text,
// disambiguation or null); a text it does not know comes back as it is. Without one, English.
using ShownTranslator =
    std::function<std::string(const char* scope, const char* text, const char* disambiguation)>;

// What a record text holds, which decides what may be translated in it.
enum class RecordPart {
    ItemName,  // "Valve 3"
    Figure,    // a number with its unit ("12.5 kPa", "8.8", "98%", "<28 dB(A)")
    Note,      // the sizing's warning word, or whatever the user typed
};

// A record's text as shown (UTF-8): in German "Valve 3" reads "Ventil 3", a figure takes a
// decimal comma and its unit's German writing ("m³/h", "°C"), and only the exact notes the
// sizing writes ("cavitation", "heavy cavitation") are translated. Anything else is shown as
// it is held (UTF-8 as it is, other bytes as Windows-1252).
std::string ShownRecordPart(const std::string& bytes, RecordPart part, FigureLanguage language,
                            const ShownTranslator& translate);

// The heading of a result column (0 size, 1 opening, 2 noise, 3 cavitation); the opening's
// heading depends on the series.
std::string ResultColumnHeading(int column, int series, const ShownTranslator& translate);
// A result row's cell, made from the run's figures with the cells' own rounding: the size,
// the opening as the series writes it, the level ("no data" where none), the cavitation
// figure with its mark.
std::string ResultCellText(const SizingResult& result, int series, int column,
                           FigureLanguage language, const ShownTranslator& translate);
// What speaks for and against a row as one line: "Recommended: good setting, ..." or
// "Little reserve".
std::string AssessmentText(const RowAssessmentWords& words, const ShownTranslator& translate);
// "Required Kv: 11.4 m³/h", with the Cv beside it when the duty is in US customary units.
std::string RequiredKvText(double kv, bool showCv, FigureLanguage language,
                           const ShownTranslator& translate);
// Why the session's run listed no size; empty when rows were listed.
std::string NoSizeText(const SizingSession& session, FigureLanguage language,
                       const ShownTranslator& translate);

// The project's data as the report prints it above its first page: a line of what the project
// is ("Project: %1 · No. %1 · Client: %1 · Site: %1") and one of who made it and when, each
// naming only what the project has.
std::vector<std::string> ReportProjectLines(const ProjectData& data,
                                            const ShownTranslator& translate);
