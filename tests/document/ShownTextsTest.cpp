#include <gtest/gtest.h>

#include <map>
#include <string>

#include "document/ProjectData.h"
#include "document/ShownTexts.h"

namespace {

// A few of the German texts, looked up by scope and source as the faces look them up.
std::string German(const char* scope, const char* text, const char* disambiguation) {
    static const std::map<std::string, std::string> words = {
        {"CAddValveDlg|good setting", "gute Einstellung"},
        {"CAddValveDlg|little reserve", "wenig Reserve"},
        {"CAddValveDlg|setting below %1", "Einstellung unter %1"},
        {"CAddValveDlg|Recommended: %1", "Empfohlen: %1"},
        {"CAddValveDlg|Opening|control series", "Öffnung (%)"},
        {"CAddValveDlg|Opening", "Voreinstellung"},
        {"RecordText|Valve %1", "Ventil %1"},
        {"RecordText|heavy cavitation", "starke Kavitation"},
        {"CValveReport|Project: %1", "Projekt: %1"},
        {"CValveReport|Date: %1", "Datum: %1"},
    };
    const std::string key = std::string(scope) + "|" + text +
                            (disambiguation ? std::string("|") + disambiguation : "");
    const auto found = words.find(key);
    return found == words.end() ? text : found->second;
}

// What speaks for and against a row, as one line: the recommendation's pattern, or the
// reasons with the first word capitalised, in either language.
TEST(ShownTexts, AssessmentReadsAsOneLine) {
    RowAssessmentWords recommended;
    recommended.recommended = true;
    recommended.reasons = {{"good setting", ""}};
    RowAssessmentWords against;
    against.reasons = {{"little reserve", ""}, {"setting below %1", "5.0"}};
    const struct {
        const RowAssessmentWords& words;
        bool german;
        const char* text;
    } cases[] = {
        {recommended, false, "Recommended: good setting"},
        {recommended, true, "Empfohlen: gute Einstellung"},
        {against, false, "Little reserve, setting below 5.0"},
        {against, true, "Wenig Reserve, Einstellung unter 5.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AssessmentText(c.words, c.german ? ShownTranslator(German) : ShownTranslator()),
                  c.text);
    }
}

// A record's texts as shown: German names the item and the sizing's own notes, and writes
// figures with a decimal comma and its units; anything the user typed stays as it is.
TEST(ShownTexts, RecordTextsInTheShownLanguage) {
    const struct {
        const char* bytes;
        RecordPart part;
        FigureLanguage language;
        const char* shown;
    } cases[] = {
        {"Valve 12", RecordPart::ItemName, FigureLanguage::German, "Ventil 12"},
        {"Valve 12b", RecordPart::ItemName, FigureLanguage::German, "Valve 12b"},
        {"Valve 12", RecordPart::ItemName, FigureLanguage::English, "Valve 12"},
        {"2.5 m3/h", RecordPart::Figure, FigureLanguage::German, "2,5 m\u00b3/h"},
        {"heavy cavitation", RecordPart::Note, FigureLanguage::German, "starke Kavitation"},
        {"heavy cavitation!", RecordPart::Note, FigureLanguage::German, "heavy cavitation!"},
        {"Raum \xe9", RecordPart::Note, FigureLanguage::English, "Raum \u00e9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ShownRecordPart(c.bytes, c.part, c.language, German), c.shown);
    }
    EXPECT_EQ(ResultColumnHeading(1, 2, German), "Öffnung (%)");
    EXPECT_EQ(ResultColumnHeading(1, 1, German), "Voreinstellung");
}

// The report's project lines name only what the project has.
TEST(ShownTexts, ReportProjectLinesNameWhatTheProjectHas) {
    ProjectData data;
    EXPECT_TRUE(ReportProjectLines(data, German).empty());
    data.name = "Tower B";
    data.date = "2026-12-18";
    data.revisionNote = "for tender";
    const std::vector<std::string> lines = ReportProjectLines(data, German);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Projekt: Tower B");
    EXPECT_EQ(lines[1], "Datum: 2026-12-18 \u00b7 for tender");
}

}  // namespace
