/*
 * Checks which note a listed valve ends up with when a new sizing takes its place. A note the old
 * sizing wrote gives way to the new sizing's word, while one the user typed or cleared stays. The
 * first test sends records that carry only texts through ReplacementValve; the second gives the
 * record a duty and asks IsSizingNote directly. Listed builds the old valve for both.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/ReplacedValve.h"
#include "tests/document/ValveTestData.h"

namespace {

// A listed valve with the cavitation text its sizing showed and its note.
CValveRecord Listed(const std::string& cavitation, const std::string& notes) {
    CValveRecord r = FullValve("Valve 4", notes);
    r.m_strCavitation = cavitation;
    // Without a cavitation text the valve counts as sized without the noise option, so the other
    // texts of that option have to go too.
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
    // A note counts as the sizing's own if the shown figure could have produced it. At 1.20 that
    // is "cavitation", so an empty note there means the user cleared it, and it stays empty. The
    // shown text is rounded: 1.40 may stand for 1.404 or 1.396, so both "heavy cavitation" and
    // "cavitation" are accepted. At 1.60 only the heavy word fits, and "cavitation" is taken as
    // the user's.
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
        // KvValve is sized without the noise option, so the new warning word is put in by hand.
        sized.m_strNotes = c.newNote;
        const CValveRecord replacement = ReplacementValve(old, sized);
        EXPECT_EQ(replacement.m_strNotes, c.expected);
        // The item name is carried over from the old valve; size 20 and the empty cavitation text
        // below come from the new sizing.
        EXPECT_EQ(replacement.m_strItem, "Valve 4");
        EXPECT_EQ(replacement.m_strSize, "20");
        EXPECT_EQ(replacement.m_strCavitation, "");
    }
}

// A valve sized here is judged on the figure it kept, not on its rounded text; with IEC
// governing the sizing may have written a lesser word than the figure alone gives.
TEST(ReplacedValve, AValveSizedHereIsJudgedOnItsKeptFigureAndMethod) {
    struct Case {
        const char* name;
        bool noiseOption;
        NoiseMethod method;
        double cavitation;  // kept figure
        std::string note;
        bool sizingNote;
    };
    // With the tables the note must be exactly the word for the kept figure: at 1.2 that is
    // "cavitation", and an empty note is the user's doing. With IEC any lesser word passes as
    // well, so 1.6 allows "cavitation" though the figure alone gives the heavy word, but 1.2 does
    // not allow the heavy one. Without the option the figure is ignored and only an empty note
    // counts as the sizing's.
    const Case cases[] = {
        // clang-format off
        {"no option, empty note",             false, NoiseMethod::Tables, 1.0,   "",                 true},
        {"no option, a note is the user's",   false, NoiseMethod::Tables, 1.0,   "cavitation",       false},
        {"tables, the figure's own word",     true,  NoiseMethod::Tables, 1.2,   "cavitation",       true},
        {"tables, empty beside a cavitating", true,  NoiseMethod::Tables, 1.2,   "",                 false},
        {"tables, 1.404 shows 1.4",           true,  NoiseMethod::Tables, 1.404, "cavitation",       true},
        {"tables, 1.404 is not heavy",        true,  NoiseMethod::Tables, 1.404, "heavy cavitation", false},
        {"IEC below its onset writes nothing", true, NoiseMethod::Iec,    1.2,   "",                 true},
        {"IEC heavy may be light",            true,  NoiseMethod::Iec,    1.6,   "cavitation",       true},
        {"IEC never writes more",             true,  NoiseMethod::Iec,    1.2,   "heavy cavitation", false},
        {"IEC, the user's own words",         true,  NoiseMethod::Iec,    1.6,   "riser 4",          false},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text 9.99 contradicts every kept figure below on purpose: judged by the text,
        // "cavitation" at 1.2 would be taken for the user's note and the case would fail.
        CValveRecord old = Listed(c.noiseOption ? "9.99" : "", c.note);
        ValveDuty duty;
        duty.noiseOption = c.noiseOption;
        duty.noiseMethod = c.method;
        duty.cavitation = c.cavitation;
        old.m_duty = duty;
        EXPECT_EQ(IsSizingNote(old), c.sizingNote);
    }
}

}  // namespace
