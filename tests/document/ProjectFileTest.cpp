#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "document/ProjectFile.h"
#include "document/Quelm2Doc.h"
#include "engine/Units.h"
#include "tests/document/ValveTestData.h"
#include "tests/support/TestFiles.h"

namespace {

ValveDuty ParametersDuty() {
    ValveDuty d;
    d.pressureDrop = 10;
    d.pressureDropUnit = KPa;
    d.flow = 1.04;
    d.flowUnit = Dm3s;
    d.kv = 11.77390672;
    d.noiseOption = true;
    d.inletPressure = 45.5;
    d.inletPressureUnit = Psi;
    d.temperature = 0.1 + 0.2;  // a number that needs all its digits
    d.temperatureUnit = Fahrenheit;
    d.size = 32;
    d.opening = 8.612345678901234;
    d.cavitation = 0.46;
    d.noise = 27.3;
    d.iecNoise = 31.25;
    d.iecNoiseKnown = true;
    return d;
}

ValveDuty CvDuty() {
    ValveDuty d;
    d.useParameters = false;
    d.series = Control;
    d.kv = 4.325;
    d.cvEntered = true;
    d.cv = 5.0;
    d.size = 25;
    d.opening = 5.5;
    return d;
}

ProjectContents SampleProject() {
    ProjectContents p;
    p.data.name = "Harbour \xc3\xa9tage 3";
    p.data.number = "P-17";
    p.data.engineer = "A. Engineer";
    p.data.revisionNote = "line one\nline two";
    CValveRecord a = FullValve("Valve 1", "riser \"A\"\ttab");
    a.m_duty = ParametersDuty();
    CValveRecord b = KvValve("Valve 2");
    b.m_duty = CvDuty();
    p.valves = {a, b, FullValve("Valve 3", "")};
    return p;
}

}  // namespace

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
    EXPECT_FALSE(read.valves[2].m_duty);
    // Written again, the same bytes.
    EXPECT_EQ(WriteProjectFile(read), bytes);

    const nlohmann::json json = nlohmann::json::parse(bytes);
    EXPECT_EQ(json["format"], "quelm-valves-project");
    EXPECT_EQ(json["version"], 1);
    EXPECT_EQ(json["valves"][0]["flow"], "1.0 dm3/s");
    EXPECT_EQ(json["valves"][0]["duty"]["flow"]["unit"], "dm3/s");
    EXPECT_TRUE(json["valves"][2]["duty"].is_null());
}

TEST(ProjectFile, RemembersTheNoiseMethodEachValveWasSizedBy) {
    const struct {
        NoiseMethod method;
        const char* name;
    } cases[] = {{NoiseMethod::Tables, "tables"}, {NoiseMethod::Iec, "iec"}};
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
        const char *drop, *flow, *inlet;
    } cases[] = {
        {MBar, Lh, Psig, "mbar", "l/h", "psig"},
        {MH2O, Ls, BarG, "mH2O", "l/s", "barg"},
        {FtH2O, Gpm, KPaG, "ftH2O", "gpm", "kPag"},
        {Psi, M3h, MBar, "psi", "m3/h", "mbar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop);
        ProjectContents written = SampleProject();
        ValveDuty& d = *written.valves[0].m_duty;
        d.pressureDropUnit = c.dropUnit;
        d.flowUnit = c.flowUnit;
        d.inletPressureUnit = c.inletUnit;
        const std::string bytes = WriteProjectFile(written);
        const nlohmann::json json = nlohmann::json::parse(bytes);
        const nlohmann::json& duty = json["valves"][0]["duty"];
        EXPECT_EQ(duty["pressure_drop"]["unit"], c.drop);
        EXPECT_EQ(duty["flow"]["unit"], c.flow);
        EXPECT_EQ(duty["inlet_pressure"]["unit"], c.inlet);
        ProjectContents read;
        std::string error, notice;
        ASSERT_TRUE(ReadProjectFile(bytes, read, error, notice)) << error;
        EXPECT_EQ(read.valves[0], written.valves[0]);
    }
    // A head of water is no inlet pressure, a gauge unit no pressure drop.
    for (const int inlet : {FtH2O, MH2O}) {
        ProjectContents written = SampleProject();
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

TEST(ProjectFile, KeepsMembersItDoesNotKnowAndWarnsOfANewerVersion) {
    nlohmann::json file = nlohmann::json::parse(WriteProjectFile(SampleProject()));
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

    file["version"] = 3;
    ASSERT_TRUE(ReadProjectFile(file.dump(), read, error, notice)) << error;
    EXPECT_NE(notice.find("format version 3"), std::string::npos) << notice;
    EXPECT_NE(notice.find("\"pumps\""), std::string::npos) << notice;
    EXPECT_NE(notice.find("\"project.budget\""), std::string::npos) << notice;
    EXPECT_NE(notice.find("\"valves[].tag\""), std::string::npos) << notice;
}

TEST(ProjectFile, KeepsTheCircuitsAndTheirSystem) {
    ProjectContents written = SampleProject();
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
    EXPECT_EQ(read.unknown, "");
    EXPECT_EQ(WriteProjectFile(read), bytes);
    const nlohmann::json json = nlohmann::json::parse(bytes);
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
    ASSERT_FALSE(ReadProjectFile(bad.dump(), read, error, notice));
    EXPECT_EQ(error, "circuit 2's dp_Pa is not a number");
}

TEST(ProjectFile, RefusesWhatIsNotAProjectSayingWhy) {
    const nlohmann::json good = nlohmann::json::parse(WriteProjectFile(SampleProject()));
    auto with = [&good](const char* pointer, const nlohmann::json& value) {
        nlohmann::json changed = good;
        changed[nlohmann::json::json_pointer(pointer)] = value;
        return changed.dump();
    };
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
        EXPECT_TRUE(read.valves.empty());
    }
}

// What JSON itself lets pass but a project cannot be: a member given twice (which would make
// one of the two silently win), bytes that are not UTF-8 (named by their offset), and nesting
// deeper than the reader follows (refused before anything is copied).
TEST(ProjectFile, RefusesDoubledMembersBytesThatAreNotUtf8AndDeepNesting) {
    const std::string head = "{\"format\": \"quelm-valves-project\", \"version\": 1, ";
    auto nested = [&head](int levels) {
        return head + "\"later\": " + std::string(static_cast<std::size_t>(levels), '[') +
               std::string(static_cast<std::size_t>(levels), ']') + "}";
    };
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
    EXPECT_EQ(nlohmann::json::parse(WriteProjectFile(read))["later"],
              nlohmann::json::parse(nested(63))["later"]);
    // The clipboard form is read by the same rules.
    EXPECT_TRUE(ValvesFromProjectForm(std::string(70000, '[') + std::string(70000, ']')).empty());
    EXPECT_TRUE(ValvesFromProjectForm("[{\"size\": \"32\", \"size\": \"40\"}]").empty());
}

TEST(ProjectFile, WritesWindows1252TextsAsTheyDisplay) {
    ProjectContents p;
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
    EXPECT_FALSE(IsProjectFilePath("qvp"));
    const ProjectContents p = SampleProject();
    EXPECT_EQ(ValvesFromProjectForm(ValvesAsProjectForm(p.valves)), p.valves);
    EXPECT_TRUE(ValvesFromProjectForm("{\"a\":1}").empty());
    EXPECT_TRUE(ValvesFromProjectForm("[{\"size\":1}]").empty());
}

// Through the document and real files: a .qvp keeps duties and data, a .qlm stays its bytes.
TEST(ProjectFile, TheDocumentOpensAndSavesBothKinds) {
    TempFolder folder;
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

    CValveRecord sized = KvValve("");
    sized.m_duty = CvDuty();
    doc.AddValve(sized);
    ProjectData data;
    data.name = "Harbour";
    doc.SetProjectData(data);
    EXPECT_TRUE(doc.HoldsMoreThanValveList());
    ASSERT_TRUE(doc.OnSaveDocument(folder.File("new.qvp"), error)) << error;
    EXPECT_EQ(doc.GetFileFormat(), CQuelm2Doc::FileFormat::Project);

    CQuelm2Doc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(folder.File("new.qvp"), error)) << error;
    EXPECT_EQ(reopened.GetFileFormat(), CQuelm2Doc::FileFormat::Project);
    EXPECT_EQ(reopened.GetProjectData().name, "Harbour");
    ASSERT_EQ(reopened.m_nValves, 3);
    EXPECT_EQ(reopened.m_pValves[0]->m_strNotes, "caf\xc3\xa9");
    EXPECT_EQ(*reopened.m_pValves[2], *doc.m_pValves[2]);

    // A broken project leaves a new untitled valve list and says which file and why.
    WriteBytes(folder.Path() / "broken.qvp", "{\"format\": \"quelm-valves-project\"");
    EXPECT_FALSE(reopened.OnOpenDocument(folder.File("broken.qvp"), error));
    EXPECT_NE(error.find("broken.qvp"), std::string::npos) << error;
    EXPECT_EQ(reopened.GetFileFormat(), CQuelm2Doc::FileFormat::ValveList);
    EXPECT_TRUE(reopened.GetProjectData().IsEmpty());
}
