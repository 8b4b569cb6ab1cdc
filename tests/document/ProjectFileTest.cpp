/*
 * Checks how a project goes to JSON text and back: projects are written, often altered through the
 * JSON library, read again and compared. The tests keep three outcomes of a reading apart: success
 * with an empty notice, success with a notice about something set aside or not known, and refusal
 * with an error that names the cause. They share one sample of three valves and reach them by
 * index, so its order matters. The last tests turn to the clipboard form, which is read by the
 * same rules, and to opening and saving through the document.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "document/ProjectFile.h"
#include "document/Quelm2Doc.h"
#include "engine/Units.h"
#include "tests/document/ValveTestData.h"
#include "tests/support/SizedValves.h"
#include "tests/support/TestFiles.h"

namespace {

// Pressure drop and flow with the noise option, in US units: a temperature that needs all
// its digits to come back as it was.
EnteredDuty ParametersEntered() {
    EnteredDuty d;
    d.pressureDrop = 10;
    d.pressureDropUnit = KPa;
    // 1.04 shows as "1.0 dm3/s" in the valve's text, so the exact flow can come back only from the
    // kept duty, never from the text.
    d.flow = 1.04;
    d.flowUnit = Dm3s;
    d.noiseOption = true;
    d.inletPressure = 45.5;
    d.inletPressureUnit = Psi;
    d.temperature = 100.1 + 0.2;
    d.temperatureUnit = Fahrenheit;
    return d;
}

// A Cv typed for a control valve.
EnteredDuty CvEntered() {
    EnteredDuty d;
    d.useParameters = false;
    d.series = Control;
    d.cvEntered = true;
    d.cv = 5.0;
    // The Kv has to be set together with the Cv: the reader sets a duty aside when its Kv is not
    // the one its Cv gives.
    d.kv = KvFromCv(d.cv);
    return d;
}

// Valve 1 is sized from pressure drop and flow, valve 2 from a Cv, and valve 3 has no duty. Tests
// below rely on these places, and on the names matching them, when they alter a member by its
// pointer or look for "Valve 1" in a notice. The accent, line break, quotes and tab are there
// because JSON has to escape them or carry them as UTF-8.
ProjectContents SampleProject() {
    ProjectContents p;
    p.data.name = "Harbour \xc3\xa9tage 3";
    p.data.number = "P-17";
    p.data.engineer = "A. Engineer";
    p.data.revisionNote = "line one\nline two";
    CValveRecord a = SizedValve(ParametersEntered(), 32);
    a.m_strItem = "Valve 1";
    a.m_strNotes = "riser \"A\"\ttab";
    CValveRecord b = SizedValve(CvEntered(), 25);
    b.m_strItem = "Valve 2";
    p.valves = {a, b, FullValve("Valve 3", "")};
    return p;
}

}  // namespace

// Compares the contents field by field first, then the bytes of a second writing. The second check
// also catches a figure that is rounded on the way out, since a value that drifts by one digit
// gives other bytes.
TEST(ProjectFile, KeepsTextsDutiesAndProjectDataExactly) {
    const ProjectContents written = SampleProject();
    const std::string bytes = WriteProjectFile(written);
    ProjectContents read;
    std::string error, notice;
    ASSERT_TRUE(ReadProjectFile(bytes, read, error, notice)) << error;
    EXPECT_EQ(notice, "");
    EXPECT_EQ(read.data, written.data);
    ASSERT_EQ(read.valves.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(read.valves[i], written.valves[i]) << i;
    // A valve without a duty is written with an explicit null and must come back without one, not
    // with a duty of default figures.
    EXPECT_FALSE(read.valves[2].m_duty);
    // Written again, the same bytes.
    EXPECT_EQ(WriteProjectFile(read), bytes);

    const nlohmann::json json = nlohmann::json::parse(bytes);
    EXPECT_EQ(json["format"], "quelm-valves-project");
    EXPECT_EQ(json["version"], 1);
    // The valve holds its flow twice: as the rounded display text, and in the duty as a number
    // with its unit. Both must be in the file, because the text alone has lost the second decimal
    // of 1.04.
    EXPECT_EQ(json["valves"][0]["flow"], "1.0 dm3/s");
    EXPECT_EQ(json["valves"][0]["duty"]["flow"]["unit"], "dm3/s");
    EXPECT_TRUE(json["valves"][2]["duty"].is_null());
}

TEST(ProjectFile, RemembersTheNoiseMethodEachValveWasSizedBy) {
    const struct {
        NoiseMethod method;
        const char* name;
    } cases[] = {{NoiseMethod::Tables, "tables"}, {NoiseMethod::Iec, "iec"}};
    // Each method is read twice, once as written and once with the member erased. For the Iec case
    // the erased reading must fall back to Tables, which also shows that nothing stays behind from
    // the reading before, as the same contents object is used again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectContents written = SampleProject();
        written.valves[0].m_duty->noiseMethod = c.method;
        nlohmann::json file = nlohmann::json::parse(WriteProjectFile(written));
        EXPECT_EQ(file["valves"][0]["duty"]["noise_method"], c.name);
        ProjectContents read;
        std::string error, notice;
        ASSERT_TRUE(ReadProjectFile(file.dump(), read, error, notice)) << error;
        EXPECT_EQ(read.valves[0].m_duty->noiseMethod, c.method);
        // A project written before the method was kept was sized by the tables.
        file["valves"][0]["duty"].erase("noise_method");
        ASSERT_TRUE(ReadProjectFile(file.dump(), read, error, notice)) << error;
        EXPECT_EQ(read.valves[0].m_duty->noiseMethod, NoiseMethod::Tables);
    }
    nlohmann::json file = nlohmann::json::parse(WriteProjectFile(SampleProject()));
    // A missing method has a default, but an unknown one does not: the whole file is refused,
    // since taking "guess" for the tables would show a noise level under the wrong method.
    file["valves"][0]["duty"]["noise_method"] = "guess";
    ProjectContents read;
    std::string error, notice;
    EXPECT_FALSE(ReadProjectFile(file.dump(), read, error, notice));
    EXPECT_NE(error.find("noise_method"), std::string::npos) << error;
}

TEST(ProjectFile, KeepsEveryUnitOfTheDialogsLists) {
    // The units added after the first ones: each keeps its own name, none falls back to bar.
    const struct {
        int dropUnit, flowUnit, inletUnit;
        double drop, flow, inlet;
        const char *dropName, *flowName, *inletName;
    } cases[] = {
        {MBar, Lh, Psig, 100, 3744, 30, "mbar", "l/h", "psig"},
        {MH2O, Ls, BarG, 1.02, 1.04, 2, "mH2O", "l/s", "barg"},
        {FtH2O, Gpm, KPaG, 3.35, 16.5, 200, "ftH2O", "gpm", "kPag"},
        {Psi, M3h, MBar, 1.45, 3.744, 3000, "psi", "m3/h", "mbar"},
    };
    // The first three columns of figures describe nearly the same duty in each row: 100 mbar, 1.02
    // mH2O, 3.35 ftH2O and 1.45 psi are all about 10 kPa, and 3744 l/h, 3.744 m3/h and 16.5 gpm
    // are about 1.04 l/s. The duty can therefore be sized at DN 32 every time, and a unit read as
    // another one would give a Kv far from the kept one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dropName);
        EnteredDuty entered = ParametersEntered();
        entered.pressureDropUnit = c.dropUnit;
        entered.pressureDrop = c.drop;
        entered.flowUnit = c.flowUnit;
        entered.flow = c.flow;
        entered.inletPressureUnit = c.inletUnit;
        entered.inletPressure = c.inlet;
        ProjectContents written = SampleProject();
        // The valve is sized anew from the changed entries instead of having its units swapped in
        // place; otherwise its texts and Kv would disagree with the duty and the reader would set
        // the duty aside.
        written.valves[0] = SizedValve(entered, 32);
        const std::string bytes = WriteProjectFile(written);
        const nlohmann::json json = nlohmann::json::parse(bytes);
        const nlohmann::json& duty = json["valves"][0]["duty"];
        EXPECT_EQ(duty["pressure_drop"]["unit"], c.dropName);
        EXPECT_EQ(duty["flow"]["unit"], c.flowName);
        EXPECT_EQ(duty["inlet_pressure"]["unit"], c.inletName);
        ProjectContents read;
        std::string error, notice;
        ASSERT_TRUE(ReadProjectFile(bytes, read, error, notice)) << error;
        EXPECT_EQ(notice, "");
        EXPECT_EQ(read.valves[0], written.valves[0]);
    }
    // A head of water is no inlet pressure, a gauge unit no pressure drop.
    for (const int inlet : {FtH2O, MH2O}) {
        ProjectContents written = SampleProject();
        // Here the unit is changed in the finished duty, behind the sizing's back. Such a unit
        // makes the reading fail outright, unlike a figure that merely disagrees, which costs only
        // the duty.
        written.valves[0].m_duty->inletPressureUnit = inlet;
        ProjectContents read;
        std::string error, notice;
        EXPECT_FALSE(ReadProjectFile(WriteProjectFile(written), read, error, notice)) << inlet;
    }
    ProjectContents gaugeDrop = SampleProject();
    gaugeDrop.valves[0].m_duty->pressureDropUnit = BarG;
    ProjectContents read;
    std::string error, notice;
    EXPECT_FALSE(ReadProjectFile(WriteProjectFile(gaugeDrop), read, error, notice));
}

// A kept duty is the valve's only when its figures are those a sizing gives, in their ranges
// and as the catalogue has them, and its texts show them. Any other is set aside, naming the
// valve: the valve keeps its texts, and the duty is never written back.
TEST(ProjectFile, SetsAsideADutyThatDisagreesWithItsTextsOrTheCatalogue) {
    const nlohmann::json good = nlohmann::json::parse(WriteProjectFile(SampleProject()));
    // Each change has the right JSON type but a wrong value, which is why the file still opens. In
    // the first row three members change at once, and the notice speaks of the Kv: 1.04 dm3/s is
    // 3.744 m3/h, and at 0.1 bar that needs 3.744 / sqrt(0.1), about 11.8, not 3. The size
    // 99999999999 is beyond a 32-bit int, so it must be judged before it is narrowed.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, nlohmann::json>> changes;
        const char* says;
    } cases[] = {
        {"another valve's duty",
         {{"/valves/0/duty/size", 50}, {"/valves/0/duty/opening", 2}, {"/valves/0/duty/kv", 3}},
         "Kv 3 is not that of its pressure drop and flow"},
        {"texts of another size", {{"/valves/0/size", "50"}}, "its size text says \"50\""},
        {"texts of another opening", {{"/valves/0/opening", "2.0"}}, "opening text says \"2.0\""},
        {"texts of another Kv", {{"/valves/1/kv", "3"}}, "Kv text says \"3\""},
        {"texts of another flow", {{"/valves/0/flow", "2.0 dm3/s"}}, "flow text"},
        {"a setting of 99", {{"/valves/0/duty/opening", 99}}, "opening 99 lies outside 1 to 9"},
        {"a negative Kv", {{"/valves/1/duty/kv", -11.77}}, "Kv -11.77 is not above 0"},
        {"a size past any whole number",
         {{"/valves/0/duty/size", 99999999999LL}},
         "no catalogue size"},
        {"a size out of the catalogue", {{"/valves/1/duty/size", 30}}, "DN 30 is no catalogue"},
        {"a Cv that is not its Kv", {{"/valves/1/duty/cv", 9}}, "not the Kv of its Cv"},
        {"an opening the catalogue does not give",
         {{"/valves/1/duty/opening", 4.0}},
         "is not the one DN 25 has"},
        {"a level no sizing gives", {{"/valves/0/duty/noise", 1e300}}, "sound level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json changed = good;
        for (const auto& [pointer, value] : c.changes)
            changed[nlohmann::json::json_pointer(pointer)] = value;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the pointer begins with "/valves/1". The answer, false or true, serves as the index 0 or
        // 1 of the changed valve, which works because all changes of a case concern the same
        // valve.
        const std::size_t valve = std::string(c.changes[0].first).rfind("/valves/1", 0) == 0;
        ProjectContents read;
        std::string error, notice;
        ASSERT_TRUE(ReadProjectFile(changed.dump(), read, error, notice)) << error;
        ASSERT_EQ(read.valves.size(), 3u);
        EXPECT_FALSE(read.valves[valve].m_duty);
        // 1 - valve is the other valve that has a duty, and it must keep it: one bad duty does not
        // cost its neighbour's. This holds only while the sample's duties sit at 0 and 1.
        EXPECT_TRUE(read.valves[1 - valve].m_duty);
        // The text is compared with the altered file, not the sample. When "50" was put in as the
        // size text, "50" stays, as the texts win over the duty.
        EXPECT_EQ(read.valves[valve].m_strSize, changed["valves"][valve]["size"]);
        EXPECT_NE(notice.find("The duty kept with Valve " + std::to_string(valve + 1) +
                              " was set aside: "),
                  std::string::npos)
            << notice;
        EXPECT_NE(notice.find(c.says), std::string::npos) << notice;
        // Writing the project again gives null for the duty, so the next reading has nothing left
        // to complain about.
        EXPECT_TRUE(
            nlohmann::json::parse(WriteProjectFile(read))["valves"][valve]["duty"].is_null());
    }
    // Duties as sizings give them are kept, to their texts' last digit: the sample's, and a
    // small quiet flow whose published level lies below 0 dB(A).
    ProjectContents read;
    std::string error, notice;
    ASSERT_TRUE(ReadProjectFile(good.dump(), read, error, notice)) << error;
    EXPECT_EQ(notice, "");
    EXPECT_TRUE(read.valves[0].m_duty && read.valves[1].m_duty);
    EnteredDuty quiet = ParametersEntered();
    quiet.flow = 0.02;
    quiet.pressureDrop = 2;
    ProjectContents small;
    small.valves = {SizedValve(quiet, 20)};
    // The case proves something only if the sizing gave an IEC level, and one below 0; both are
    // checked first, so that a change in the sizing cannot quietly empty the test. A negative
    // level is a valid result, not a sign of a damaged duty.
    ASSERT_TRUE(small.valves[0].m_duty && small.valves[0].m_duty->iecNoiseKnown);
    EXPECT_LT(small.valves[0].m_duty->iecNoise, 0.0);
    ASSERT_TRUE(ReadProjectFile(WriteProjectFile(small), read, error, notice)) << error;
    EXPECT_EQ(notice, "");
    // The contents object still held the sample's three valves, so equality with a list of one
    // also requires the reader to replace what it is given, not add to it.
    EXPECT_EQ(read.valves, small.valves);
}

TEST(ProjectFile, KeepsMembersItDoesNotKnowAndWarnsOfANewerVersion) {
    nlohmann::json file = nlohmann::json::parse(WriteProjectFile(SampleProject()));
    // One unknown member is placed at each level: the file, the project data and a single valve.
    // Each must return to its own place, and the tag must not spread to the second valve.
    file["pumps"] = {{"p", 3}};
    file["project"]["budget"] = 1200;
    file["valves"][0]["tag"] = "V-1";
    ProjectContents read;
    std::string error, notice;
    ASSERT_TRUE(ReadProjectFile(file.dump(), read, error, notice)) << error;
    EXPECT_EQ(notice, "");
    const nlohmann::json again = nlohmann::json::parse(WriteProjectFile(read));
    EXPECT_EQ(again["pumps"], file["pumps"]);
    EXPECT_EQ(again["project"]["budget"], 1200);
    EXPECT_EQ(again["valves"][0]["tag"], "V-1");
    EXPECT_FALSE(again["valves"][1].contains("tag"));

    // The same unknown members pass silently in version 1 but are listed once the version is newer
    // than the one this program writes. The list names valve members by kind, as "valves[].tag",
    // without the index.
    file["version"] = 3;
    ASSERT_TRUE(ReadProjectFile(file.dump(), read, error, notice)) << error;
    EXPECT_NE(notice.find("format version 3"), std::string::npos) << notice;
    EXPECT_NE(notice.find("\"pumps\""), std::string::npos) << notice;
    EXPECT_NE(notice.find("\"project.budget\""), std::string::npos) << notice;
    EXPECT_NE(notice.find("\"valves[].tag\""), std::string::npos) << notice;
}

TEST(ProjectFile, KeepsTheCircuitsAndTheirSystem) {
    ProjectContents written = SampleProject();
    // The two circuits take the two ways to state a flow: directly, or through a heat load. The
    // second has no control valve either, which the file shows as a null kvs.
    Circuit byFlow;
    byFlow.name = "Loop 1";
    byFlow.flow = 0.159;
    byFlow.pressureDrop = 0.0779;
    byFlow.controlValveKvs = 1.6;
    byFlow.fixedSize = 20;
    Circuit byLoad;
    byLoad.name = "R\u00e4ume Nord";
    byLoad.fromHeatLoad = true;
    byLoad.heatLoad = 12000;
    byLoad.temperatureDifference = 0;  // the system's supply less return
    byLoad.pressureDrop = 0.2;
    written.circuits.circuits = {byFlow, byLoad};
    written.circuits.system.pumpHeadGiven = true;
    written.circuits.system.pumpHead = 0.6;
    written.circuits.system.noiseCheck = true;
    written.circuits.system.settings.tolerance = 5;
    const std::string bytes = WriteProjectFile(written);
    ProjectContents read;
    std::string error, notice;
    ASSERT_TRUE(ReadProjectFile(bytes, read, error, notice)) << error;
    EXPECT_EQ(notice, "");
    EXPECT_TRUE(read.circuits == written.circuits);
    // Nothing may be left in the store of unknown members: if the circuits or the system ended up
    // there, they would be carried along unread.
    EXPECT_EQ(read.unknown, "");
    EXPECT_EQ(WriteProjectFile(read), bytes);
    const nlohmann::json json = nlohmann::json::parse(bytes);
    // The program holds pressures in bar and the file in Pa, so 0.0779 bar becomes 7790 Pa and the
    // pump head of 0.6 bar becomes 60000 Pa. The tolerance allows for the last bits of that
    // multiplication.
    EXPECT_NEAR(json["circuits"][0]["dp_Pa"].get<double>(), 7790.0, 1e-6);
    EXPECT_TRUE(json["circuits"][1]["kvs"].is_null());
    EXPECT_NEAR(json["system"]["pump_head_Pa"].get<double>(), 60000.0, 1e-6);

    // A drop typed in Pa comes back as typed, whatever dividing it into bar did to its last bit.
    nlohmann::json typed = json;
    typed["circuits"][0]["dp_Pa"] = 7791.3;
    ASSERT_TRUE(ReadProjectFile(typed.dump(), read, error, notice)) << error;
    EXPECT_EQ(nlohmann::json::parse(WriteProjectFile(read))["circuits"][0]["dp_Pa"], 7791.3);

    // A project without circuits writes none; a bad circuit is refused, saying which.
    EXPECT_FALSE(nlohmann::json::parse(WriteProjectFile(SampleProject())).contains("circuits"));
    nlohmann::json bad = json;
    bad["circuits"][1]["dp_Pa"] = "3 kPa";
    // Messages count circuits from 1, so the one at index 1 is "circuit 2". A quoted figure with a
    // unit is not converted, even though a person could read it.
    ASSERT_FALSE(ReadProjectFile(bad.dump(), read, error, notice));
    EXPECT_EQ(error, "circuit 2's dp_Pa is not a number");
}

// Circuits and system data are held to the rules the circuits file is read by, each refusal
// naming the member.
TEST(ProjectFile, RefusesCircuitsAndSystemDataTheCircuitsFileWouldRefuse) {
    ProjectContents written = SampleProject();
    Circuit loop;
    loop.name = "Loop 1";
    loop.flow = 0.2;
    loop.pressureDrop = 0.08;
    written.circuits.circuits = {loop, loop};
    written.circuits.circuits[1].name = "Loop 2";
    const nlohmann::json good = nlohmann::json::parse(WriteProjectFile(written));
    // Where the limit lies differs by member, and 0 marks the difference: a flow or min_dp_Pa of 0
    // is refused, while circuit drops, common_dp_Pa and tolerance_pct accept 0 and refuse only
    // what is below. The heat load is refused not for its value but because circuit 1 already has
    // a flow.
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* says;
    } cases[] = {
        {"/circuits/1/flow_m3h", -1, "circuit 2's flow_m3h is -1: give a value above 0"},
        {"/circuits/0/flow_m3h", 0, "circuit 1's flow_m3h is 0: give a value above 0"},
        {"/circuits/0/kvs", -2.5, "circuit 1's kvs is -2.5: give a value above 0"},
        {"/circuits/0/dp_Pa", -1, "circuit 1's dp_Pa is -1: give a value of 0 or more"},
        {"/circuits/0/size", 99999, "circuit 1's size is 99999: not a catalogue size"},
        {"/circuits/0/heat_load_W", 12000, "circuit 1 gives both flow_m3h and heat_load_W"},
        {"/circuits/1/name", "", "circuit 2 has no name"},
        {"/system/pump_head_Pa", -5000, "the system's pump_head_Pa is -5000: give a value above 0"},
        {"/system/supply_temperature_C", -273,
         "the system's supply_temperature_C is -273: give a temperature from 0 to 200 C"},
        {"/system/supply_temperature_C", 1e300, "give a temperature from 0 to 200 C"},
        {"/system/return_temperature_C", 250, "give a temperature from 0 to 200 C"},
        {"/system/inlet_pressure_bar", -1,
         "the system's inlet_pressure_bar is -1: give a value above 0"},
        {"/system/min_dp_Pa", 0, "the system's min_dp_Pa is 0: give a value above 0"},
        {"/system/common_dp_Pa", -1, "give a value of 0 or more"},
        {"/system/tolerance_pct", -10, "give a value of 0 or more"},
        {"/system/authority_low", 7, "the system's authority_low is 7: give a value from 0 to 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        // Each case starts from a fresh copy of the valid file, so the error found can come only
        // from the one member changed.
        nlohmann::json changed = good;
        changed[nlohmann::json::json_pointer(c.pointer)] = c.value;
        ProjectContents read;
        std::string error, notice;
        EXPECT_FALSE(ReadProjectFile(changed.dump(), read, error, notice));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // A load with its own temperature difference of 0 takes the system's.
    nlohmann::json byLoad = good;
    // The flow has to go first, or the file would be refused for giving both a flow and a heat
    // load before dt_K mattered.
    byLoad["circuits"][0].erase("flow_m3h");
    byLoad["circuits"][0]["heat_load_W"] = 12000;
    byLoad["circuits"][0]["dt_K"] = 0;
    ProjectContents read;
    std::string error, notice;
    EXPECT_TRUE(ReadProjectFile(byLoad.dump(), read, error, notice)) << error;
    byLoad["circuits"][0]["dt_K"] = -5;
    EXPECT_FALSE(ReadProjectFile(byLoad.dump(), read, error, notice));
    EXPECT_NE(error.find("circuit 1's dt_K is -5: give a value of 0 or more"), std::string::npos)
        << error;
}

TEST(ProjectFile, RefusesWhatIsNotAProjectSayingWhy) {
    const nlohmann::json good = nlohmann::json::parse(WriteProjectFile(SampleProject()));
    // Returns the sample's text with one member replaced; good itself stays unchanged, so the rows
    // do not build on each other.
    auto with = [&good](const char* pointer, const nlohmann::json& value) {
        nlohmann::json changed = good;
        changed[nlohmann::json::json_pointer(pointer)] = value;
        return changed.dump();
    };
    // These are faults of form, a wrong type or an unknown word, and they refuse the whole file.
    // Numbers are not taken from quoted text ("8.6") and fractions are not rounded (32.5).
    const struct {
        std::string bytes;
        const char* says;
    } cases[] = {
        {"Valve 1\r\n65\r\n", "not JSON"},
        {"[1,2]", "not a Quelm Valves project"},
        {with("/format", "other"), "not a Quelm Valves project"},
        {with("/version", "1"), "format version"},
        {with("/valves", "x"), "valves are not a list"},
        {with("/valves/0/size", 65), "size is not a text"},
        {with("/valves/0/duty/mode", "auto"), "mode"},
        {with("/valves/0/duty/flow/unit", "furlong/s"), "unit of a duty's flow"},
        {with("/valves/0/duty/inlet_pressure/unit", "ftH2O"), "inlet pressure"},
        {with("/valves/0/duty/opening", "8.6"), "opening is not a number"},
        {with("/valves/0/duty/size", 32.5), "size is not a whole number"},
        {with("/project/name", 5), "project's name is not a text"},
    };
    for (const auto& c : cases) {
        ProjectContents read;
        std::string error, notice;
        EXPECT_FALSE(ReadProjectFile(c.bytes, read, error, notice)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.says << ": " << error;
        // A refused file must leave no valves behind, not even those read before the fault was
        // met.
        EXPECT_TRUE(read.valves.empty());
    }
}

// What JSON itself lets pass but a project cannot be: a member given twice (which would make
// one of the two silently win), bytes that are not UTF-8 (named by their offset), and nesting
// deeper than the reader follows (refused before anything is copied).
TEST(ProjectFile, RefusesDoubledMembersBytesThatAreNotUtf8AndDeepNesting) {
    // The files are put together as text because a JSON object in memory cannot hold the same
    // member twice. The head leaves its object open, and each row adds the rest and the closing
    // brace.
    const std::string head = "{\"format\": \"quelm-valves-project\", \"version\": 1, ";
    // Gives a member made of that many arrays inside one another. The file's object counts as a
    // level too, so nested(63) reaches exactly 64 levels and nested(64) is the first one too deep.
    // 70000 levels would be a danger to the call stack if they were followed by recursion.
    auto nested = [&head](int levels) {
        return head + "\"later\": " + std::string(static_cast<std::size_t>(levels), '[') +
               std::string(static_cast<std::size_t>(levels), ']') + "}";
    };
    // A lone E9 is an e with acute accent in Windows-1252, but in UTF-8 it opens a three-byte
    // sequence, and the quote after it cannot continue one.
    const std::string notUtf8 = head + "\"project\": {\"name\": \"caf\xe9\"}}";
    const struct {
        std::string bytes;
        std::string says;
    } cases[] = {
        {head + "\"valves\": [], \"valves\": [{\"size\": \"32\"}]}", "\"valves\" is given twice"},
        {head + "\"valves\": [{\"item\": \"Valve 1\", \"item\": \"Valve 2\"}]}",
         "\"item\" is given twice"},
        {head + "\"project\": {\"name\": \"a\", \"name\": \"b\"}}", "\"name\" is given twice"},
        {notUtf8, "not UTF-8: the byte at offset " + std::to_string(notUtf8.find('\xe9'))},
        {nested(64), "nests its arrays and objects more than 64 levels deep"},
        {nested(70000), "nests its arrays and objects more than 64 levels deep"},
        {head + "\"later\": 11.77E906}", "a number too large to read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        ProjectContents read;
        std::string error, notice;
        EXPECT_FALSE(ReadProjectFile(c.bytes, read, error, notice));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // Up to the limit (the file's own object is the first level) a member is kept as it is.
    ProjectContents read;
    std::string error, notice;
    ASSERT_TRUE(ReadProjectFile(nested(63), read, error, notice)) << error;
    // Compares parsed values and not bytes, since the writer may lay out the arrays differently
    // from this hand-made line.
    EXPECT_EQ(nlohmann::json::parse(WriteProjectFile(read))["later"],
              nlohmann::json::parse(nested(63))["later"]);
    // The clipboard form is read by the same rules.
    EXPECT_TRUE(ValvesFromProjectForm(std::string(70000, '[') + std::string(70000, ']')).empty());
    EXPECT_TRUE(ValvesFromProjectForm("[{\"size\": \"32\", \"size\": \"40\"}]").empty());
}

TEST(ProjectFile, WritesWindows1252TextsAsTheyDisplay) {
    ProjectContents p;
    // The literal is split after \xdf because a hex escape takes in every hex digit that follows,
    // and the "e" of the next letters is one. In Windows-1252 the byte DF is a sharp s (U+00DF, in
    // UTF-8 C3 9F) and 80 is the euro sign (U+20AC, E2 82 AC).
    p.valves = {FullValve("Valve 1",
                          "Stra\xdf"
                          "e 3 \x80")};
    const nlohmann::json json = nlohmann::json::parse(WriteProjectFile(p));
    EXPECT_EQ(json["valves"][0]["notes"],
              "Stra\xc3\x9f"
              "e 3 \xe2\x82\xac");
}

TEST(ProjectFile, KnowsItsPathsAndItsClipboardForm) {
    EXPECT_TRUE(IsProjectFilePath("/a/b/x.qvp"));
    EXPECT_TRUE(IsProjectFilePath("X.QVP"));
    EXPECT_FALSE(IsProjectFilePath("x.qlm"));
    // The ending counts only with its dot, so a file simply called "qvp" is not a project.
    // Capitals make no difference.
    EXPECT_FALSE(IsProjectFilePath("qvp"));
    const ProjectContents p = SampleProject();
    // The round trip includes the duties, so a valve that is copied and pasted can still be
    // recalculated from its entries.
    EXPECT_EQ(ValvesFromProjectForm(ValvesAsProjectForm(p.valves)), p.valves);
    EXPECT_TRUE(ValvesFromProjectForm("{\"a\":1}").empty());
    EXPECT_TRUE(ValvesFromProjectForm("[{\"size\":1}]").empty());
}

// Through the document and real files: a .qvp keeps duties and data, a .qlm stays its bytes.
TEST(ProjectFile, TheDocumentOpensAndSavesBothKinds) {
    TempFolder folder;
    // The \xe9 is a Windows-1252 byte on purpose. It must survive opening and saving as .qlm
    // unchanged, and turn into C3 A9 once the list has gone through a .qvp.
    const std::string qlmBytes = FileOf({FullValve("Valve 1", "caf\xe9"), KvValve("x")}, "\n");
    WriteBytes(folder.Path() / "old.qlm", qlmBytes);
    CQuelm2Doc doc;
    std::string error;
    ASSERT_TRUE(doc.OnOpenDocument(folder.File("old.qlm"), error)) << error;
    EXPECT_EQ(doc.GetFileFormat(), CQuelm2Doc::FileFormat::ValveList);
    EXPECT_FALSE(doc.HoldsMoreThanValveList());
    ASSERT_TRUE(doc.OnSaveDocument(folder.File("again.qlm"), error)) << error;
    // The .qlm writer ends lines with CR LF; what was read is written as it was held.
    EXPECT_EQ(ReadBytes(folder.Path() / "again.qlm"),
              FileOf({FullValve("Valve 1", "caf\xe9"), KvValve("x")}));

    // From here the document holds a duty and project data, neither of which a .qlm has room for,
    // and HoldsMoreThanValveList must say so.
    doc.AddValve(SizedValve(CvEntered(), 25));
    ProjectData data;
    data.name = "Harbour";
    doc.SetProjectData(data);
    EXPECT_TRUE(doc.HoldsMoreThanValveList());
    ASSERT_TRUE(doc.OnSaveDocument(folder.File("new.qvp"), error)) << error;
    // The format follows the path it was saved under: the document opened as a valve list is a
    // project from now on.
    EXPECT_EQ(doc.GetFileFormat(), CQuelm2Doc::FileFormat::Project);

    CQuelm2Doc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(folder.File("new.qvp"), error)) << error;
    EXPECT_EQ(reopened.GetFileFormat(), CQuelm2Doc::FileFormat::Project);
    EXPECT_EQ(reopened.GetProjectData().name, "Harbour");
    ASSERT_EQ(reopened.m_nValves, 3);
    EXPECT_EQ(reopened.m_pValves[0]->m_strNotes, "caf\xc3\xa9");
    // The added valve is the one to compare whole, because its duty has made the trip as well. The
    // first valve would differ, its note having changed from one encoding to the other.
    EXPECT_EQ(*reopened.m_pValves[2], *doc.m_pValves[2]);

    // A broken project leaves a new untitled valve list and says which file and why.
    WriteBytes(folder.Path() / "broken.qvp", "{\"format\": \"quelm-valves-project\"");
    // The document still holds the project opened above, so the checks that follow show that a
    // failed opening clears the old format and project data instead of keeping them under the new
    // file's name.
    EXPECT_FALSE(reopened.OnOpenDocument(folder.File("broken.qvp"), error));
    EXPECT_NE(error.find("broken.qvp"), std::string::npos) << error;
    EXPECT_EQ(reopened.GetFileFormat(), CQuelm2Doc::FileFormat::ValveList);
    EXPECT_TRUE(reopened.GetProjectData().IsEmpty());
}
