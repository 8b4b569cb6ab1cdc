#include <gtest/gtest.h>

#include <string>

#include "document/ReplacedValve.h"
#include "tests/document/ValveTestData.h"

namespace {

// A listed valve with the cavitation text its sizing showed and its note.
CValveRecord Listed(const std::string& cavitation, const std::string& notes) {
    CValveRecord r = FullValve("Valve 4", notes);
    r.m_strCavitation = cavitation;
    if (cavitation.empty()) r.m_strInletPressure = r.m_strNoise = r.m_strTemperature = "";
    return r;
}

TEST(ReplacedValve, ANoteTheSizingWroteFollowsTheNewSizingAndAUsersNoteStays) {
    struct Case {
        const char* name;
        std::string cavitation;  // of the listed valve, as shown ("%.2f")
        std::string note;        // of the listed valve
        std::string newNote;     // the new sizing's warning word
        std::string expected;
    };
    const Case cases[] = {
        // clang-format off
        {"warning that no longer holds",       "1.20", "cavitation",       "",                 ""},
        {"heavy becomes light",                "1.50", "heavy cavitation", "cavitation",       "cavitation"},
        {"no warning, now one",                "0.46", "",                 "cavitation",       "cavitation"},
        {"without the option, now with",       "",     "",                 "heavy cavitation", "heavy cavitation"},
        {"shown 1.40 may have been above 1.4", "1.40", "heavy cavitation", "",                 ""},
        {"shown 1.40 may have been 1.4",       "1.40", "cavitation",       "",                 ""},
        {"shown 1.00 may have been above 1.0", "1.00", "cavitation",       "",                 ""},
        {"user's own words",                   "1.20", "riser 4",          "",                 "riser 4"},
        {"user cleared the warning",           "1.20", "",                 "cavitation",       ""},
        {"user's word that does not fit",      "0.46", "cavitation",       "",                 "cavitation"},
        {"user's word without the option",     "",     "heavy cavitation", "",                 "heavy cavitation"},
        {"shown 1.41 reads 1.4 in its cell",   "1.41", "cavitation",       "",                 ""},
        {"shown 1.60 is heavy only",           "1.60", "cavitation",       "",                 "cavitation"},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CValveRecord old = Listed(c.cavitation, c.note);
        CValveRecord sized = KvValve("");
        sized.m_strNotes = c.newNote;
        const CValveRecord replacement = ReplacementValve(old, sized);
        EXPECT_EQ(replacement.m_strNotes, c.expected);
        EXPECT_EQ(replacement.m_strItem, "Valve 4");
        EXPECT_EQ(replacement.m_strSize, "20");
        EXPECT_EQ(replacement.m_strCavitation, "");
    }
}

}  // namespace
