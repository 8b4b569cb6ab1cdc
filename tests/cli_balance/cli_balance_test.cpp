/*
 * Runs the balance command of quelm-cli as a real process and checks its exit codes, stdout,
 * stderr and written files. The fixture gives each test a fresh directory, puts the input files
 * there and runs the command in it, so relative output names land there as well. Expected figures
 * come from calling the engine directly, from hand-worked numbers or from a second run of the
 * command with other options. The exit codes keep the kinds of failure apart: 1 for an input file
 * that cannot be used, 2 for refused arguments and 3 for an output that cannot be written.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Balancing.h"
#include "engine/Units.h"
#include "tests/support/RunCli.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// The worked example of three manifold loops, in US units.
const char kLoops[] =
    "circuit,flow,dp\n"
    "Loop 1,0.7gpm,1.13psi\n"
    "Loop 2,1.3 gpm,6.9 psi\n"
    "Loop 3,1.0gpm,4.32psi\n";

// Tests share no files, so they can run in any order or side by side.
class CliBalance : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // The random number keeps test processes running at the same time out of each other's
        // directories.
        m_dir = fs::temp_directory_path() / ("quelm-cli-balance-" + std::to_string(random()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Takes the arguments by value because the command name is put in front of them.
    CliRun Run(std::vector<std::string> args) const {
        args.insert(args.begin(), "balance");
        return RunCli(m_dir, args);
    }
    std::string Write(const std::string& name, const std::string& content) const {
        // Binary mode keeps line breaks exactly as given. The stream is a temporary that closes at
        // the end of this statement, so the file is complete before its path is handed to a run.
        std::ofstream(m_dir / name, std::ios::binary) << content;
        return (m_dir / name).string();
    }

    fs::path m_dir;
};

// Json is the ordered variant, which keeps keys as they stand in the text, so comparing this list
// checks the order of the output's keys as well as their names.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

TEST_F(CliBalance, WorkedExampleAsJsonGivesTheEnginesFigures) {
    const CliRun o = Run({Write("loops.csv", kLoops), "--format", "json"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const Json json = Json::parse(o.out);
    EXPECT_EQ(KeysOf(json),
              (std::vector<std::string>{"index_circuit", "header_dp_Pa", "pump_head_Pa",
                                        "total_flow_m3h", "circuits"}));
    EXPECT_EQ(json["index_circuit"], "Loop 2");
    // Loop 2 needs the most: 6.9 psi is 47574 Pa, and the 3000 Pa left for its balancing valve
    // bring the header to about 50574 Pa.
    EXPECT_NEAR(json["header_dp_Pa"].get<double>(), 50570.0, 5.0);
    // No --common-dp is given, so both figures must be identical and no tolerance is allowed.
    EXPECT_EQ(json["pump_head_Pa"], json["header_dp_Pa"]);

    // The same system through the engine, figure for figure.
    std::vector<Circuit> circuits(3);
    const double gpm[] = {0.7, 1.3, 1.0}, psi[] = {1.13, 6.9, 4.32};
    for (int i = 0; i < 3; ++i) {
        circuits[i].name = "Loop " + std::to_string(i + 1);
        circuits[i].flow = FlowToM3h(gpm[i], Gpm);
        circuits[i].pressureDrop = PressureToBar(psi[i], Psi);
    }
    // Default system data and an empty noise table set stand for a run without options. If the
    // command's defaults drift away from the engine's, the comparisons below fail.
    const BalancingResult r = BalanceSystem(circuits, SystemData(), NoiseTableSet());
    EXPECT_EQ(json["total_flow_m3h"].get<double>(), r.totalFlow);
    const Json& rows = json["circuits"];
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Json& row = rows[i];
        const CircuitResult& c = r.circuits[i];
        EXPECT_EQ(KeysOf(row), (std::vector<std::string>{
                                   "circuit", "flow_m3h", "dp_circuit_Pa", "dp_control_valve_Pa",
                                   "dp_balancing_valve_Pa", "kv_required", "size", "setting",
                                   "flow_at_setting_m3h", "deviation_pct", "authority", "noise",
                                   "cavitation", "warnings"}));
        EXPECT_EQ(row["circuit"], circuits[i].name);
        // Figures printed in the engine's own unit must survive the trip through text bit for bit.
        // Those turned from bar into Pa are compared with EXPECT_DOUBLE_EQ, since the
        // multiplication may round.
        EXPECT_EQ(row["flow_m3h"].get<double>(), c.flow);
        EXPECT_DOUBLE_EQ(row["dp_circuit_Pa"].get<double>(), c.circuitDrop * 1e5);
        // No control valve and no --noise: a figure that does not apply is null, while its key
        // stays, as the key list above demands.
        EXPECT_TRUE(row["dp_control_valve_Pa"].is_null());
        EXPECT_DOUBLE_EQ(row["dp_balancing_valve_Pa"].get<double>(), c.valveDrop * 1e5);
        EXPECT_EQ(row["kv_required"].get<double>(), c.kvRequired);
        EXPECT_EQ(row["size"], c.size);
        EXPECT_EQ(row["setting"].get<double>(), c.setting);
        EXPECT_EQ(row["flow_at_setting_m3h"].get<double>(), c.flowAtSetting);
        EXPECT_EQ(row["deviation_pct"].get<double>(), c.deviation);
        EXPECT_TRUE(row["authority"].is_null());
        EXPECT_TRUE(row["noise"].is_null());
        EXPECT_TRUE(row["cavitation"].is_null());
    }
    // Flow in m3/h over the root of the valve's drop in bar. Loop 1: 0.7 gpm is 0.1590 m3/h, the
    // drop is 50.574 - 7.791 = 42.783 kPa or 0.42783 bar, and 0.1590 / 0.6541 gives 0.243.
    EXPECT_NEAR(rows[0]["kv_required"].get<double>(), 0.243, 0.0005);
    EXPECT_NEAR(rows[1]["kv_required"].get<double>(), 1.70, 0.005);
    EXPECT_NEAR(rows[2]["kv_required"].get<double>(), 0.498, 0.0005);
    EXPECT_EQ(rows[0]["warnings"], Json::parse(R"(["coarse setting"])"));
    EXPECT_EQ(rows[1]["warnings"], Json::array());
}

TEST_F(CliBalance, TableMarksTheIndexCircuitAndCsvHasEveryCircuit) {
    const std::string file = Write("loops.csv", kLoops);
    const CliRun table = Run({file});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_NE(table.out.find("Header differential pressure: 50.57 kPa"), std::string::npos)
        << table.out;
    EXPECT_NE(table.out.find("Index circuit: Loop 2\n"), std::string::npos);
    // The star marks the index circuit in its row; the leading line break makes sure that the
    // match starts a row and is not the summary line above the table.
    EXPECT_NE(table.out.find("\nLoop 2 *  "), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("Valve kPa"), std::string::npos);
    // What is left for the valves of Loop 1 and Loop 3 in kPa: 50.57 less 7.79, and 50.57 less
    // 29.79.
    EXPECT_NE(table.out.find("42.78"), std::string::npos);
    EXPECT_NE(table.out.find("20.79"), std::string::npos);
    EXPECT_NE(table.out.find("\nWarnings:\n  Loop 1: coarse setting\n"), std::string::npos);

    const CliRun csv = Run({file, "--format", "csv", "--common-dp", "10"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // rfind with position 0 can match only at the very start, so this tests that the output begins
    // with the header.
    EXPECT_EQ(csv.out.rfind("circuit,index_circuit,flow_m3h,", 0), 0u) << csv.out;
    EXPECT_NE(csv.out.find("\r\nLoop 2,yes,"), std::string::npos);
    EXPECT_NE(csv.out.find("\r\nLoop 1,no,"), std::string::npos);
    int lines = 0;
    for (char c : csv.out)
        lines += c == '\n';
    // The header and three circuits, each ended by a line break, the last one too. Nothing else,
    // such as a list of warnings, may follow in csv.
    EXPECT_EQ(lines, 4);
}

// Heat loads, control valves, a given pump head too low for one circuit, and the noise check.
TEST_F(CliBalance, HeatLoadsControlValvesAndAPumpHeadTooLow) {
    // The columns stand in an unusual order, and the rows mix values with units and bare numbers:
    // Far coil's load of 3000 is in W and Near's dp of 5 in kPa. Far coil needs 30 kPa, more than
    // the 25 kPa pump head given below.
    const std::string file = Write("heat.csv",
                                   "dp,circuit,load,dt,kvs,size\n"
                                   "12kPa,Radiators,12kW,20K,2.5,\n"
                                   "0.3bar,Far coil,3000,20,,DN 20\n"
                                   // DN 25 given: its Kv here (0.5) lies above the
                                   // smallest it can be set to (0.35; closed below).
                                   "5,Near,2.5kW,10K,1.6,25\n");
    const CliRun o = Run({file, "--pump-head", "25kPa", "--format", "json", "--noise", "--p1",
                          "3bar", "--temp", "70C"});
    // A circuit the pump cannot serve is a warning on stderr, not a failure: the others are still
    // balanced and the exit code stays 0.
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.err, "quelm-cli balance: the pump head is too low for circuit Far coil\n");
    const Json json = Json::parse(o.out);
    EXPECT_EQ(json["index_circuit"], "Far coil");
    EXPECT_DOUBLE_EQ(json["pump_head_Pa"].get<double>(), 25000.0);
    const Json& rows = json["circuits"];
    // 12 kW at 20 K with the water at 60 C: about 0.525 m3/h.
    EXPECT_NEAR(rows[0]["flow_m3h"].get<double>(), 0.525, 0.002);
    // Authority is the control valve's share of the 25 kPa pump head. Radiators sends 0.525 m3/h
    // through a kvs of 2.5, which takes (0.525 / 2.5)² = 0.044 bar, so the authority is about
    // 0.18.
    EXPECT_NEAR(rows[0]["authority"].get<double>(),
                rows[0]["dp_control_valve_Pa"].get<double>() / 25000.0, 1e-12);
    EXPECT_TRUE(rows[0]["cavitation"].is_number());
    EXPECT_TRUE(rows[0]["noise"].is_number());
    // Far coil has no pressure left for a valve, so its size is null although the file gives DN
    // 20.
    EXPECT_TRUE(rows[1]["size"].is_null());
    EXPECT_TRUE(rows[1]["setting"].is_null());
    EXPECT_TRUE(rows[1]["cavitation"].is_null());
    EXPECT_EQ(rows[1]["warnings"],
              Json::parse(R"(["the pump head is too low for circuit Far coil"])"));
    EXPECT_EQ(rows[2]["size"], 25);
    // The total counts the circuits that got a valve.
    EXPECT_DOUBLE_EQ(json["total_flow_m3h"].get<double>(),
                     rows[0]["flow_at_setting_m3h"].get<double>() +
                         rows[2]["flow_at_setting_m3h"].get<double>());

    // Water that boils at the valves is no water to balance: refused, naming the pressure and
    // the temperature, as size --noise refuses the same duty.
    for (const std::vector<std::string>& boiling :
         {std::vector<std::string>{file, "--p1", "2bar", "--temp", "200C"},
          {file, "--p1", "2bar", "--temp", "200C", "--noise"}}) {
        // At 200 C the vapour pressure of water is about 15.5 bar, far above the 2 bar given. The
        // second set of arguments differs only by --noise, so the refusal must not depend on that
        // option.
        const CliRun refused = Run(boiling);
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.out, "");
        EXPECT_NE(refused.err.find("the inlet pressure 2 bar abs is not above the vapour pressure "
                                   "of the water at the supply temperature 200 C"),
                  std::string::npos)
            << refused.err;
    }

    // Without the noise files the figures are null and the command says so.
    const CliRun missing =
        Run({file, "--format", "json", "--noise", "--data-dir", (m_dir / "nowhere").string()});
    ASSERT_EQ(missing.exitCode, 0) << missing.err;
    EXPECT_NE(missing.err.find("Data file not found!"), std::string::npos);
    const Json noData = Json::parse(missing.out);
    EXPECT_TRUE(noData["circuits"][0]["noise"].is_null());
    // Cavitation is worked out without the noise files, so it stays a number when they are
    // missing.
    EXPECT_TRUE(noData["circuits"][0]["cavitation"].is_number());
}

// A file that cannot be read whole is not read at all: the first bad cell is named, by line
// and column, and nothing reaches the output.
TEST_F(CliBalance, BadFilesNameTheirCellAndGiveNothing) {
    struct Case {
        const char* content;
        const char* message;
    };
    const Case cases[] = {
        {"circuit,flow,dp,colour\n", "line 1, column 4: unknown column 'colour'"},
        {"circuit,flow\nA,1,2\n", "line 1: no column dp"},
        {"circuit,dp\nA,2\n", "line 1: no column flow (or load and dt)"},
        {"circuit,flow,dp,flow\n", "line 1, column 4: column 'flow' named twice"},
        {"circuit,flow,dp\nA,1,2\nB,0.7 gallons,2\n",
         "line 3, column 2 (flow): unit 'gallons' not understood; use m3/h, dm3/s, l/s, l/h or "
         "gpm"},
        {"circuit,flow,dp\nA,-1,2\n", "line 2, column 2 (flow): give a value above 0"},
        {"circuit,flow,dp\nA,1,abc\n", "line 2, column 3 (dp): Please enter a number."},
        {"circuit,flow,dp\n,1,2\n", "line 2, column 1 (circuit): a circuit needs a name"},
        {"circuit,load,dt,dp\nA,2kW,,2\n",
         "line 2, column 3 (dt): give the flow, or the load and dt"},
        {"circuit,flow,load,dt,dp\nA,1,2kW,20,2\n",
         "line 2, column 2 (flow): give the flow or the load and dt, not both"},
        {"circuit,load,dt,dp\nA,2 kJ,20,2\n",
         "line 2, column 2 (load): unit 'kJ' not understood; use W, kW, MW or Btu/h"},
        {"circuit,flow,dp,kvs,cv\nA,1,2,3,4\n", "line 2, column 5 (cv): give kvs or cv, not both"},
        {"circuit,flow,dp,size\nA,1,2,30\n",
         "line 2, column 4 (size): not a catalogue size (DN 20 to DN 300)"},
        {"circuit,flow,dp\nA,1,2,3\n", "line 2: more cells than the header names"},
        {"circuit,flow,dp\nA,1,2\nB,1,2\n A ,1,2\n",
         "line 4, column 1 (circuit): 'A' is the name of the circuit on line 2 as well"},
        {"circuit,flow,dp\n", "holds no circuit"},
        {"", "has no header line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        const std::string file = Write("bad.csv", c.content);
        const CliRun o = Run({file, "--format", "json"});
        EXPECT_EQ(o.exitCode, 1);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        // The message starts with the command and the file's path as it was passed in, so a script
        // can tell which file failed.
        EXPECT_EQ(o.err.rfind("quelm-cli balance: " + file, 0), 0u) << o.err;
    }
    // A file that does not exist ends like one that cannot be understood: code 1 and no output.
    const CliRun absent = Run({(m_dir / "absent.csv").string()});
    EXPECT_EQ(absent.exitCode, 1);
    EXPECT_EQ(absent.out, "");
}

TEST_F(CliBalance, AProjectsCircuitsGiveTheSameFiguresAsItsCsv) {
    // The worked example as a project keeps it, with a pump head given in its system data.
    const double gpm[] = {0.7, 1.3, 1.0}, psi[] = {1.13, 6.9, 4.32};
    Json list = Json::array();
    for (int i = 0; i < 3; ++i) {
        // A project keeps pressures in Pa and the engine's converter gives bar, hence the factor
        // 1e5.
        list.push_back({{"name", "Loop " + std::to_string(i + 1)},
                        {"flow_m3h", FlowToM3h(gpm[i], Gpm)},
                        {"dp_Pa", PressureToBar(psi[i], Psi) * 1e5}});
    }
    const Json project = {{"format", "quelm-valves-project"},
                          {"version", 1},
                          {"project", Json::object()},
                          {"valves", Json::array()},
                          {"circuits", list},
                          {"system", {{"pump_head_Pa", 60000}}}};
    const std::string qvp = Write("loops.qvp", project.dump());
    const std::string csv = Write("loops.csv", kLoops);
    // No --pump-head here: the 60 kPa can only come from the project's system data. The csv run
    // below gets the same head by the option.
    const CliRun fromProject = Run({qvp, "--format", "json"});
    ASSERT_EQ(fromProject.exitCode, 0) << fromProject.err;
    const CliRun fromCsv = Run({csv, "--format", "json", "--pump-head", "60kPa"});
    ASSERT_EQ(fromCsv.exitCode, 0) << fromCsv.err;
    const Json a = Json::parse(fromProject.out), b = Json::parse(fromCsv.out);
    // The given head takes the place of the 50.57 kPa that the circuits alone would ask for.
    EXPECT_NEAR(a["header_dp_Pa"].get<double>(), 60000.0, 1e-6);
    ASSERT_EQ(a["circuits"].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(a["circuits"][i]["size"], b["circuits"][i]["size"]) << i;
        EXPECT_EQ(a["circuits"][i]["setting"], b["circuits"][i]["setting"]) << i;
        // Flows and drops reach the engine by different conversions, from Pa here and from psi
        // there, so the last digits may differ; size and setting are held to be equal.
        EXPECT_NEAR(a["circuits"][i]["flow_at_setting_m3h"].get<double>(),
                    b["circuits"][i]["flow_at_setting_m3h"].get<double>(), 1e-9)
            << i;
    }
    // An option overrides the project's system data for the run.
    const CliRun computed = Run({qvp, "--format", "json", "--pump-head", "70kPa"});
    ASSERT_EQ(computed.exitCode, 0) << computed.err;
    EXPECT_NEAR(Json::parse(computed.out)["header_dp_Pa"].get<double>(), 70000.0, 1e-6);

    // A project without circuits, or not a project, is named and gives nothing.
    Json empty = project;
    // Works on a copy, so the project stays whole for the cases after it.
    empty.erase("circuits");
    const CliRun none = Run({Write("empty.qvp", empty.dump())});
    EXPECT_NE(none.exitCode, 0);
    EXPECT_NE(none.err.find("holds no circuit"), std::string::npos) << none.err;
    // Two circuits of one name could not be told apart in the output or by --explain.
    Json twice = project;
    // Index 2 is the third circuit, and the message counts from 1: circuits 1 and 3.
    twice["circuits"][2]["name"] = "Loop 1";
    const CliRun doubled = Run({Write("twice.qvp", twice.dump())});
    EXPECT_EQ(doubled.exitCode, 1);
    EXPECT_EQ(doubled.out, "");
    EXPECT_NE(doubled.err.find("circuits 1 and 3 are both named 'Loop 1'"), std::string::npos)
        << doubled.err;
    const CliRun broken = Run({Write("broken.qvp", "{")});
    EXPECT_NE(broken.exitCode, 0);
    EXPECT_NE(broken.err.find("not JSON"), std::string::npos) << broken.err;
    EXPECT_EQ(broken.out, "");
}

TEST_F(CliBalance, UsageErrorsAndOutputFiles) {
    const std::string file = Write("loops.csv", kLoops);
    // Each entry breaks one rule: no input file, an unknown format, values out of range, a unit
    // that is not understood, an unknown option, a circuit the file does not have, and a
    // calculation sheet asked for in csv.
    const std::vector<std::vector<std::string>> refused = {
        {},
        {file, "--format", "xml"},
        {file, "--tolerance", "-1"},
        {file, "--temp", "250C"},
        {file, "--pump-head", "0"},
        {file, "--min-dp", "3 apples"},
        {file, "--min-dp", "0"},
        {file, "--wobble"},
        {file, "--explain=Loop 9"},
        {file, "--format", "csv", "--explain"},
    };
    for (const auto& args : refused) {
        const CliRun o = Run(args);
        // back() must not be called on an empty vector, and the first entry is one.
        EXPECT_EQ(o.exitCode, 2) << (args.empty() ? "" : args.back());
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find("quelm-cli balance: "), std::string::npos);
    }
    // The help text, with the exit codes every command shares.
    const CliRun help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: quelm-cli balance CIRCUITS.csv", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("Exit codes (the same for every command)"), std::string::npos);
    // Written into a file, the output is what stdout would have had.
    const CliRun toStdout = Run({file, "--format", "csv", "--tolerance", "1%", "--min-dp", "5kPa"});
    ASSERT_EQ(toStdout.exitCode, 0) << toStdout.err;
    EXPECT_NE(toStdout.out.find("(tolerance 1 %)"), std::string::npos) << toStdout.out;
    const CliRun toFile =
        Run({file, "--format", "csv", "--tolerance", "1%", "--min-dp", "5kPa", "-o", "out.csv"});
    // The relative name out.csv is found in the test's directory afterwards, since the command
    // runs there.
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadWholeFile(m_dir / "out.csv"), toStdout.out);
    const CliRun unwritable = Run({file, "-o", (m_dir / "no" / "such" / "out.txt").string()});
    // The missing folders are not created for the output.
    EXPECT_EQ(unwritable.exitCode, 3);
}

// The output never replaces the input, under any of its names; a name that says what to
// write decides the format, and one that disagrees with --format is refused.
TEST_F(CliBalance, TheOutputIsNeverTheInputAndItsNameGivesTheFormat) {
    const std::string csv = Write("loops.csv", kLoops);
    Json project = {
        {"format", "quelm-valves-project"},
        {"version", 1},
        {"valves", Json::array()},
        {"circuits", Json::array({{{"name", "Loop 1"}, {"flow_m3h", 0.2}, {"dp_Pa", 8000}}})}};
    const std::string qvp = Write("P.qvp", project.dump());
    // A relative link target is resolved from the link's own folder, so this leads to the project
    // just written.
    fs::create_symlink("P.qvp", m_dir / "link.qvp");
    const std::string qvpBytes = ReadWholeFile(qvp);
    const struct {
        std::string input, output;
    } same[] = {{qvp, qvp}, {qvp, "./P.qvp"}, {qvp, "link.qvp"}, {csv, csv}, {csv, "./loops.csv"}};
    // Comparing the names as text would catch only the first and fourth pairs; "./P.qvp" and the
    // link reach the same file under another name.
    for (const auto& c : same) {
        const CliRun o = Run({c.input, "-o", c.output});
        EXPECT_EQ(o.exitCode, 2) << c.output;
        EXPECT_NE(o.err.find("itself; choose another name"), std::string::npos) << o.err;
    }
    // Checked after all the refusals: the inputs must hold their old bytes, not merely still
    // exist.
    EXPECT_EQ(ReadWholeFile(qvp), qvpBytes);
    EXPECT_EQ(ReadWholeFile(csv), kLoops);

    // No --format in this run or the next, so the name alone decides; out.CSV shows that the case
    // of its ending does not matter.
    ASSERT_EQ(Run({csv, "-o", "out.json"}).exitCode, 0);
    EXPECT_NO_THROW(Json::parse(ReadWholeFile(m_dir / "out.json")));
    ASSERT_EQ(Run({csv, "-o", "out.CSV"}).exitCode, 0);
    EXPECT_EQ(ReadWholeFile(m_dir / "out.CSV").rfind("circuit,", 0), 0u)
        << ReadWholeFile(m_dir / "out.CSV");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--format", "csv", "-o", "kept.json"},
          {"--format", "table", "-o", "kept.csv"},
          {"-o", "kept.qvp"},
          {"-o", "kept.qlm"},
          {"-o", "kept.xlsx"},
          {"-o", "kept.pdf"}}) {
        const std::string output = args.back();
        // The output exists beforehand with known content, so a run that opened or emptied it
        // before refusing would be noticed.
        Write(output, "kept");
        std::vector<std::string> all{csv};
        all.insert(all.end(), args.begin(), args.end());
        const CliRun o = Run(all);
        EXPECT_EQ(o.exitCode, 2) << output;
        EXPECT_EQ(ReadWholeFile(m_dir / output), "kept") << output;
    }
}

TEST_F(CliBalance, ExplainGivesTheCircuitsCalculationSheet) {
    const std::string file = Write("loops.csv", kLoops);
    // One circuit named: its sheet follows the table, and no other circuit's.
    const CliRun one = Run({file, "--explain=Loop 1"});
    ASSERT_EQ(one.exitCode, 0) << one.err;
    // The sheet works in kPa: 50.5738 less Loop 1's own 7.7911 leaves 42.7827 for the valve, which
    // gives the required Kv of 0.243068.
    for (const char* wanted : {"Calculation sheet: circuit Loop 1", "Δp_b = H − D", "50.5738",
                               "42.7827", "0.243068", "Valve DN"})
        EXPECT_NE(one.out.find(wanted), std::string::npos) << wanted << "\n" << one.out;
    EXPECT_EQ(one.out.find("Calculation sheet: circuit Loop 2"), std::string::npos);

    // In json every circuit gets its sheet beside the figures scripts already read.
    const CliRun all = Run({file, "--explain", "--format", "json"});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    const Json json = Json::parse(all.out);
    // The same run without --explain, kept as the measure for the comparison that ends the loop.
    const Json plain = Json::parse(Run({file, "--format", "json"}).out);
    for (std::size_t i = 0; i < 3; ++i) {
        Json circuit = json["circuits"][i];
        const Json explain = circuit["explain"];
        EXPECT_NEAR(explain["system"]["H"].get<double>(), 50.5738, 1e-4);
        // The sheet gives this drop in kPa and the row gives it in Pa, hence the factor 1000.
        EXPECT_NEAR(explain["circuit"]["dp_b"].get<double>() * 1000.0,
                    circuit["dp_balancing_valve_Pa"].get<double>(), 1e-6);
        // The sheet holds its values as numbers, so being the index circuit is 1 for Loop 2 and 0
        // for the others.
        EXPECT_EQ(explain["circuit"]["index"].get<double>(), i == 1 ? 1.0 : 0.0);
        // The run had no --noise, yet the sheet still has to carry an entry for LpA here.
        EXPECT_TRUE(explain["valve"]["described"].contains("LpA")) << explain;
        // With the sheet taken out, the rest must equal the plain run: asking for it may add one
        // key and change no figure.
        circuit.erase("explain");
        EXPECT_EQ(circuit, plain["circuits"][i]);
    }
}

}  // namespace
