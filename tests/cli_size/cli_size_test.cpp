#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Sizing.h"
#include "tests/support/RunCli.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder for one test; the CLI is started from it so nothing depends on where the
// suite runs.
class CliSize : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        m_dir = fs::temp_directory_path() / ("quelm-cli-size-" + std::to_string(random()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    CliRun Run(std::vector<std::string> args) const {
        args.insert(args.begin(), "size");
        return RunCli(m_dir, args);
    }

    fs::path Write(const std::string& name, const std::string& content) const {
        std::ofstream(m_dir / name, std::ios::binary) << content;
        return m_dir / name;
    }

    fs::path m_dir;
};

using Json = nlohmann::ordered_json;

// The keys of a json object in the order they were written.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

int CountLines(const std::string& text) {
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

TEST_F(CliSize, DefaultDutyAsJson) {
    const CliRun o = Run({"--format", "json"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.err, "");
    ASSERT_EQ(CountLines(o.out), 1) << o.out;
    const Json json = Json::parse(o.out);
    // The figures read back as the very doubles the run produced (3.6 / sqrt(0.1)).
    EXPECT_EQ(json["kv"].get<double>(), 11.384199576606166);
    EXPECT_EQ(json["warnings"], Json::array());
    const Json& rows = json["rows"];
    ASSERT_EQ(rows.size(), 8u) << o.out;
    const Json first = Json::parse(R"({"size": 25, "opening": 8.7611697314351265,
        "cavitation": null, "noise": null, "choked": false, "recommended": false,
        "cells": ["25", "8.8"], "record": {"item": "",
        "size": "25", "opening": "8.8", "kv": "11.4", "flow": "1.0 dm3/s",
        "pressureDrop": "10 kPa", "inletPressure": "", "temperature": "", "noise": "",
        "cavitation": "", "notes": ""}})");
    EXPECT_EQ(rows[0], first);
    EXPECT_EQ(KeysOf(rows[0]), KeysOf(first));
    EXPECT_EQ(rows[7]["cells"], Json::parse(R"(["125", "1.4"])"));
    // The hint: DN 40 at 6.8, the smallest size set between 5.0 and 8.0, and no other.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]["recommended"], rows[i]["size"] == 40) << rows[i];
}

TEST_F(CliSize, RecommendedRowInJsonAndTable) {
    const struct {
        std::vector<std::string> args;
        int recommendedSize;  // 0 for none
        const char* note;     // the line under the table
    } cases[] = {
        {{}, 40, "* recommended: the smallest size set between 5.0 and 8.0\n"},
        {{"--kv", "0.3"}, 0, "(no size recommended: none is set between 5.0 and 8.0)\n"},
        // At 4 bar and 50 C the published method gives DN 40 (opening 6.5) 39.5 dB(A) and
        // DN 50 (5.1) 33.3 dB(A): the option passes DN 40 over for DN 50.
        {{"--dp", "0.6bar", "--flow", "8m3/h", "--noise", "--p1", "4bar", "--temp", "50"},
         50,
         "* recommended: the smallest size set between 5.0 and 8.0, without cavitation or "
         "choked flow and below 35 dB(A)\n"},
        {{"--dp", "0.2bar", "--flow", "12m3/h", "--p1", "2bar", "--temp", "20"}, 50, nullptr},
        // DN 25's 34.54 dB(A) shows as 35.
        {{"--dp", "0.2bar", "--flow", "3m3/h", "--noise", "--p1", "1.2bar", "--temp", "70"},
         32,
         nullptr},
        // The issue's duty: DN 40 at 8.04 shows "8".
        {{"--kv", "17.9"}, 40, "* recommended: the smallest size set between 5.0 and 8.0\n"},
        // In the control series DN 40's 8.04 shows as 91%, above the band's 90%.
        {{"--kv", "17.9", "--series", "control"},
         50,
         "* recommended: the smallest size set between 62% and 90%\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--format", "json"});
        const CliRun json = Run(args);
        ASSERT_EQ(json.exitCode, 0) << json.err;
        int recommended = 0;
        const Json parsed = Json::parse(json.out);
        for (const Json& row : parsed["rows"]) {
            if (row["recommended"].get<bool>()) {
                EXPECT_EQ(recommended, 0) << "two rows recommended: " << json.out;
                recommended = row["size"].get<int>();
            }
        }
        EXPECT_EQ(recommended, c.recommendedSize) << json.out;

        const CliRun table = Run(c.args);
        ASSERT_EQ(table.exitCode, 0) << table.err;
        if (c.note) {
            EXPECT_EQ(table.out.substr(table.out.size() - std::string(c.note).size()), c.note)
                << table.out;
        }
        const std::size_t mark = table.out.find("  *\n");
        EXPECT_EQ(mark != std::string::npos, c.recommendedSize != 0) << table.out;
        if (mark == std::string::npos) continue;
        const std::size_t lineStart = table.out.rfind('\n', mark) + 1;
        EXPECT_EQ(table.out.substr(lineStart, table.out.find(' ', lineStart) - lineStart),
                  std::to_string(c.recommendedSize))
            << table.out;
    }
}

TEST_F(CliSize, JsonFiguresReadBackAsTheEnginesDoubles) {
    const struct {
        std::vector<std::string> args;
        SizingInput input;  // the same duty in base units
    } cases[] = {
        {{"--dp", "7kPa", "--flow", "0.3m3/h"}, {true, 0.07, 0.3, 2.0, 50.0, 1.0, false}},
        {{"--dp", "0.35bar", "--flow", "9.7m3/h", "--noise", "--p1", "4.1bar", "--temp", "83.3"},
         {true, 0.35, 9.7, 4.1, 83.3, 1.0, true}},
        {{"--kv", "0.30000000000000004"}, {false, 0.1, 3.6, 2.0, 50.0, 0.30000000000000004, false}},
        {{"--kv", "123.456789012345678"}, {false, 0.1, 3.6, 2.0, 50.0, 123.456789012345678, false}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--format", "json"});
        const CliRun o = Run(args);
        ASSERT_EQ(o.exitCode, 0) << o.err;
        SizingInput input = c.input;
        ASSERT_TRUE(PrepareSizingInput(input));
        const std::vector<SizingResult> results = SizingResults(input, TestDataDir());
        const Json json = Json::parse(o.out);
        EXPECT_EQ(json["kv"].get<double>(), input.kv) << o.out;
        ASSERT_EQ(json["rows"].size(), results.size()) << o.out;
        for (std::size_t i = 0; i < results.size(); ++i) {
            const Json& row = json["rows"][i];
            EXPECT_EQ(row["size"].get<int>(), results[i].size);
            EXPECT_EQ(row["opening"].get<double>(), results[i].opening) << o.out;
            if (!input.noiseOption) {
                // Not worked out without the option: null, never a made-up 1.0.
                EXPECT_TRUE(row["cavitation"].is_null()) << o.out;
                EXPECT_TRUE(row["noise"].is_null()) << o.out;
                continue;
            }
            EXPECT_EQ(row["cavitation"].get<double>(), results[i].cavitation) << o.out;
            EXPECT_EQ(row["noise"].get<double>(), results[i].noise) << o.out;
        }
    }
}

TEST_F(CliSize, UnitsAtTheEndWithOrWithoutABlank) {
    // The same duty many ways: 10 kPa and 1 dm3/s, in any case and the usual spellings, and
    // in US customary units: 1.450377 psi (10 kPa / 6894.757 Pa), 3.345526 ft of water
    // (10 kPa / 2989.067 Pa), 15.850323 gpm (3.6 m3/h / 0.2271247 m3/h).
    const std::vector<std::vector<std::string>> spellings = {
        {"--dp", "10kPa", "--flow", "1dm3/s"},
        {"--dp", "10 kPa", "--flow", "3.6 m3/h"},
        {"--dp=1e4Pa", "--flow=1"},
        {"--dp", "0.1bar"},
        {"--dp", "10KPA", "--flow", "1 L/S"},
        {"--dp", "100mbar", "--flow", "1dm\xc2\xb3/s"},
        {"--dp", "1.450377psi", "--flow", "15.850323gpm"},
        {"--dp", "3.345526ft", "--flow", "3.6m\xc2\xb3/h"},
        {"--dp", "0.1bar", "--p1", "1500mbar", "--temp",
         "80\xc2\xb0"
         "c"},
        {"--p1", "29psia", "--temp", "176 degF"},
    };
    for (const auto& args : spellings) {
        std::vector<std::string> withFormat = args;
        withFormat.push_back("--format=csv");
        const CliRun o = Run(withFormat);
        ASSERT_EQ(o.exitCode, 0) << o.err;
        EXPECT_EQ(CountLines(o.out), 9) << o.out;
        EXPECT_NE(o.out.find(",25,8.8,11.4,"), std::string::npos) << o.out;
    }
}

TEST_F(CliSize, UsCustomaryDutyShowsCvAndKeepsJsonSi) {
    // 20 gpm through 5 psi at 140 F, 60 psia: Cv = 20 / sqrt(5) = 8.94, Kv = 8.94 x 0.865.
    const CliRun table =
        Run({"--flow", "20gpm", "--dp", "5psi", "--noise", "--p1", "60psia", "--temp", "140F"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_NE(table.out.find("Kv - value: 7.7  (Cv 8.9)\n"), std::string::npos) << table.out;

    const CliRun csv = Run({"--flow", "20gpm", "--dp", "5psi", "--noise", "--p1", "60psia",
                            "--temp", "140F", "--format", "csv"});
    EXPECT_NE(csv.out.find(",7.7,20.0 gpm,5 psi,60 psia,140.0 F,"), std::string::npos) << csv.out;

    const CliRun json = Run({"--flow", "20gpm", "--dp", "5psi", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const Json j = Json::parse(json.out);
    EXPECT_NEAR(j["kv"].get<double>(), 20 / std::sqrt(5.0) * 0.865, 1e-3);
    EXPECT_NEAR(j["cv"].get<double>(), 20 / std::sqrt(5.0), 1e-3);
    EXPECT_EQ(j["units"]["kv"], "m3/h");

    // Metric units keep today's output: no Cv anywhere.
    const CliRun metric = Run({"--format", "json"});
    EXPECT_FALSE(Json::parse(metric.out).contains("cv"));
    EXPECT_EQ(Run({}).out.find("Cv"), std::string::npos);
}

TEST_F(CliSize, CvEntersTheFlowCoefficient) {
    // Cv 12 is Kv 10.38; Kv 10.4 sizes alike.
    const CliRun byCv = Run({"--cv", "12", "--format", "csv"});
    const CliRun byKv = Run({"--kv", "10.38", "--format", "csv"});
    ASSERT_EQ(byCv.exitCode, 0) << byCv.err;
    EXPECT_EQ(byCv.out, byKv.out);
    EXPECT_NE(Run({"--cv", "12"}).out.find("Kv - value: 10.4  (Cv 12.0)"), std::string::npos);
}

// Values on the limits are taken in every unit they can be entered in, also where the
// conversion rounds: Cv 0.116 is Kv 0.1003, within the Kv range.
TEST_F(CliSize, ValuesOnTheirLimitsAreTaken) {
    const std::vector<std::vector<std::string>> cases = {
        {"--cv", "0.116"},   {"--cv", "2127"},
        {"--temp", "200C"},  {"--temp", "0C"},
        {"--temp", "392F"},  {"--temp", "473.15K"},
        {"--p1", "40bar"},   {"--p1", "580.150950920837psia"},
        {"--p1", "4000kPa"}, {"--p1", "0.001bar", "--temp", "0C"},
    };
    for (const std::vector<std::string>& args : cases) {
        const CliRun o = Run(args);
        EXPECT_EQ(o.exitCode, 0) << args[0] << " " << args[1] << "\n" << o.err;
    }
}

TEST_F(CliSize, SmallValuesKeepTheirDigits) {
    const CliRun o = Run({"--dp", "15kPa", "--flow", "0.04dm3/s", "--format", "csv"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_NE(o.out.find(",0.37,0.04 dm3/s,15 kPa,"), std::string::npos) << o.out;
}

TEST_F(CliSize, BatchRefusesALongNumberNamingLineAndColumn) {
    Write("duties.csv",
          "name,flow,dp\n"
          "fine,20gpm,5psi\n"
          "long,1,1.00000000000000000000000000001e2\n");
    const CliRun o = Run({"--batch", (m_dir / "duties.csv").string(), "--format", "csv"});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("line 3: column 3 (dp): a number may have at most 31 characters"),
              std::string::npos)
        << o.err;
    EXPECT_NE(o.out.find("fine,,"), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("long"), std::string::npos) << o.out;
}

TEST_F(CliSize, CsvWithTheOptionAndControlSeries) {
    const CliRun o = Run({"--dp", "1.2bar", "--flow", "20m3/h", "--noise", "--p1", "3bar", "--temp",
                          "353.15K", "--series", "control", "--format", "csv"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::string header =
        "Item,Valve size,Opening,Kv - value,Flow,Pressure drop,Abs. input pressure,Temperature,"
        "Noise,Cavitation,Notes\r\n";
    EXPECT_EQ(o.out.substr(0, header.size()), header);
    EXPECT_NE(o.out.find(",20.0 m3/h,1.2 bar,3 bar,353.1 K,"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("%,"), std::string::npos);
    EXPECT_NE(o.out.find(",cavitation\r\n"), std::string::npos) << o.out;
}

TEST_F(CliSize, TableLooksLikeTheDialogList) {
    const CliRun o = Run({});
    ASSERT_EQ(o.exitCode, 0);
    EXPECT_NE(o.out.find("Valve size  Opening\n25          8.8\n"), std::string::npos) << o.out;
}

TEST_F(CliSize, RefusedValuesAndUsage) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--dp", "abc"}, "--dp: Please enter a number."},
        {{"--dp", "1,5"}, "--dp: use a decimal point (1.5, not 1,5)"},
        {{"--flow", "0,3l/s"}, "--flow: use a decimal point"},
        {{"--flow", "2 l/m"},
         "--flow: unit 'l/m' not understood; use m3/h, dm3/s, l/s, l/h or gpm"},
        {{"--dp", "15kpaa"},
         "--dp: unit 'kpaa' not understood; use bar, mbar, kPa, Pa, psi, ft or mH2O"},
        {{"--p1", "3ft"},
         "--p1: unit 'ft' not understood; use bar, mbar, kPa, Pa or psia (absolute), or psig, "
         "bar g or kPa g (gauge)"},
        // An inlet pressure in plain psi doesn't say whether it is absolute or gauge.
        {{"--p1", "50psi"},
         "--p1: psi does not say whether the pressure is absolute or gauge; "
         "use psia (absolute) or psig (gauge)"},
        {{"--noise-method", "vdi"}, "--noise-method: use tables or iec"},
        {{"--temp", "80 Grad"}, "--temp: unit 'Grad' not understood; use C, K or F"},
        {{"--kv", "5x"}, "--kv: Please enter a number."},
        {{"--dp", "1.00000000000000000000000000001e2"},
         "--dp: a number may have at most 31 characters"},
        {{"--kv", "000000000000000000000000000000025x"},
         "--kv: a number may have at most 31 characters"},
        {{"--cv", "0.11"}, "--cv: Please enter a number between 0.12 and 2127."},
        {{"--cv", "5", "--kv", "5"}, "--kv and --cv cannot be combined"},
        {{"--cv", "5", "--flow", "2gpm"}, "--cv cannot be combined with --dp, --flow or --noise"},
        {{"--flow=1e308"}, "Check the input values: --flow is out of range"},
        {{"--dp=1e-300"}, "Check the input values: the Kv worked out from --dp and --flow is out"},
        {{"--dp", ""}, "--dp needs a value"},
        {{"--kv", "0.09"}, "--kv: Please enter a number between 0.1 and 1840."},
        {{"--kv", "1840.5"}, "Please enter a number between 0.1 and 1840."},
        {{"--kv", "0"}, "Please enter a number between 0.1 and 1840."},
        {{"--dp=-10kPa"}, "--dp: Please enter a number greater than 0."},
        {{"--dp", "0"}, "--dp: Please enter a number greater than 0."},
        {{"--flow", "0gpm"}, "--flow: Please enter a number greater than 0."},
        {{"--dp", "1e400"}, "--dp: 1e400 is out of range"},
        {{"--flow", "-1e999l/s"}, "--flow: -1e999 is out of range"},
        {{"--noise", "--p1", "41bar"},
         "--p1: Please enter a number greater than 0 and at most 40 bar."},
        {{"--p1=-5"}, "--p1: Please enter a number greater than 0 and at most 40 bar."},
        {{"--p1", "581psia"},
         "--p1: Please enter a number greater than 0 and at most 580.150950920837 psi."},
        {{"--temp=-500C"}, "--temp: Please enter a number between 0 and 200 C."},
        {{"--temp", "10K"}, "--temp: Please enter a number between 273.15 and 473.15 K."},
        {{"--temp", "5000C"}, "--temp: Please enter a number between 0 and 200 C."},
        {{"--temp", "393F", "--kv", "5"}, "--temp: Please enter a number between 32 and 392 F."},
        {{"--kv", "5", "--dp", "3"}, "cannot be combined"},
        {{"--kv", "5", "--noise"}, "cannot be combined"},
        {{"--series", "gate"}, "--series"},
        {{"--format", "xml"}, "--format"},
        {{"--bogus"}, "unknown option"},
    };
    for (const auto& c : cases) {
        const CliRun o = Run(c.args);
        EXPECT_EQ(o.exitCode, 2) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "") << c.message;
    }
}

TEST_F(CliSize, OptionSpellings) {
    // The last of a repeated option counts; --noise takes no value; the top level knows
    // --version and --help and names an unknown command.
    const struct {
        std::vector<std::string> args;  // after quelm-cli
        int exitCode;
        const char* out;
        const char* err;
    } cases[] = {
        {{"size", "--dp", "50", "--dp", "10kPa", "--format=csv"}, 0, ",25,8.8,11.4,", ""},
        {{"size", "--format", "csv", "--format", "table"}, 0, "Valve size  Opening\n", ""},
        {{"size", "--dp", "--flow", "2"}, 2, "", "--dp needs a value"},
        {{"size", "--kv"}, 2, "", "--kv needs a value"},
        {{"size", "extra"}, 2, "", "unknown option 'extra'"},
        {{"size", "-h"}, 0, "Usage: quelm-cli size [--dp VALUE[bar|mbar|kPa|Pa", ""},
        {{"--version"}, 0, "quelm-cli 1.0.0.1\n", ""},
        {{"--help"}, 0, "Usage: quelm-cli COMMAND [OPTIONS]\n", ""},
        {{}, 2, "", "Usage: quelm-cli COMMAND [OPTIONS]\n"},
        {{"sise"}, 2, "", "quelm-cli: unknown command 'sise'"},
        {{"--bogus"}, 2, "", "quelm-cli: unknown command '--bogus'"},
    };
    for (const auto& c : cases) {
        const CliRun o = RunCli(m_dir, c.args);
        EXPECT_EQ(o.exitCode, c.exitCode) << o.err;
        if (*c.out) {
            EXPECT_NE(o.out.find(c.out), std::string::npos) << o.out;
        }
        if (*c.err) {
            EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
        }
    }
}

TEST_F(CliSize, OutputThatCannotBeWrittenIsExitCode3) {
    Write("duties.csv", "name,kv\nfirst,25\nsecond,40\n");
    const std::vector<std::string> cases[] = {
        {"size"},
        {"size", "--format", "json"},
        {"size", "--batch", "duties.csv", "--format", "csv"},
    };
    for (const auto& args : cases) {
        const CliRun o = RunCli(m_dir, args, "/dev/full");
        EXPECT_EQ(o.exitCode, 3) << args.back();
        EXPECT_NE(o.err.find("quelm-cli size: could not write the output: "), std::string::npos)
            << o.err;
    }
}

TEST_F(CliSize, GaugeAndAddedUnitsOnTheCommandLine) {
    // 35.3 psig is 35.3 psi above the standard atmosphere: 2.4339 + 1.01325 = 3.4472 bar abs,
    // the same duty as 50 psia; 2.43 bar g and 243 kPa g alike.
    const auto p1Of = [this](const char* p1) {
        const CliRun o = Run({"--dp", "150mbar", "--flow", "900l/h", "--noise", "--p1", p1,
                              "--explain", "--format", "json"});
        EXPECT_EQ(o.exitCode, 0) << p1 << o.err;
        const Json j = Json::parse(o.out);
        EXPECT_FALSE(j["rows"].empty()) << p1;
        return j;
    };
    const Json psig = p1Of("35.3psig");
    EXPECT_NEAR(psig["rows"][0]["explain"]["described"]["p1"].get<double>(),
                35.3 * 0.06894757293168361 + 1.01325, 1e-12);
    EXPECT_EQ(psig["rows"][0]["record"]["inletPressure"], "35.3 psig");
    EXPECT_EQ(psig["rows"][0]["record"]["pressureDrop"], "150 mbar");
    EXPECT_EQ(psig["rows"][0]["record"]["flow"], "900.0 l/h");
    // 900 l/h through 150 mbar: Kv = 0.9 / sqrt(0.15).
    EXPECT_NEAR(psig["kv"].get<double>(), 0.9 / std::sqrt(0.15), 1e-12);
    EXPECT_EQ(p1Of("2.43 bar g")["rows"][0]["record"]["inletPressure"], "2.43 bar g");
    EXPECT_NEAR(p1Of("243kPag")["rows"][0]["explain"]["described"]["p1"].get<double>(), 3.44325,
                1e-12);
    EXPECT_EQ(p1Of("50psia")["rows"][0]["record"]["inletPressure"], "50 psia");
    const CliRun head = Run({"--dp", "1.5mH2O", "--format", "csv"});
    EXPECT_NE(head.out.find(",1.5 mH2O,"), std::string::npos) << head.out;
}

TEST_F(CliSize, ChokedRowsAndTheNoiseMethod) {
    // 1.52 bar across at 2 bar abs and 80 C (pv 0.473 bar): x = 0.995. Where the opening's FL
    // is below 1 that is past the choked limit (cavitation figure 2); where FL is 1 it is not.
    const std::vector<std::string> duty = {"--dp",    "1.52bar",  "--flow", "2m3/h",
                                           "--noise", "--p1",     "2bar",   "--temp",
                                           "80",      "--format", "json"};
    const CliRun tables = Run(duty);
    ASSERT_EQ(tables.exitCode, 0) << tables.err;
    const Json t = Json::parse(tables.out);
    EXPECT_EQ(t["noise_method"], "tables");
    ASSERT_FALSE(t["rows"].empty());
    int choked = 0;
    int free = 0;
    for (const Json& row : t["rows"]) {
        const double figure = row["cavitation"].get<double>();
        if (figure > 2.001) {
            EXPECT_TRUE(row["choked"].get<bool>()) << row;
            ++choked;
        } else if (figure < 1.999) {
            EXPECT_FALSE(row["choked"].get<bool>()) << row;
            ++free;
        }
        EXPECT_FALSE(row["recommended"].get<bool>()) << row;
    }
    EXPECT_GT(choked, 0) << tables.out;
    EXPECT_GT(free, 0) << tables.out;
    // A calm duty is not choked.
    const Json calm =
        Json::parse(Run({"--dp", "0.2bar", "--flow", "2m3/h", "--noise", "--format", "json"}).out);
    for (const Json& row : calm["rows"])
        EXPECT_FALSE(row["choked"].get<bool>()) << row;

    std::vector<std::string> iecArgs = duty;
    iecArgs.insert(iecArgs.end(), {"--noise-method", "iec", "--explain"});
    const CliRun iec = Run(iecArgs);
    ASSERT_EQ(iec.exitCode, 0) << iec.err;
    const Json i = Json::parse(iec.out);
    EXPECT_EQ(i["noise_method"], "iec");
    ASSERT_EQ(i["rows"].size(), t["rows"].size());
    for (std::size_t r = 0; r < i["rows"].size(); ++r) {
        const Json& row = i["rows"][r];
        // The level is the published method's; the cavitation figure stays the described one.
        EXPECT_EQ(row["noise"], row["explain"]["iec60534_8_4"]["LpAe1m"]) << row;
        EXPECT_EQ(row["cavitation"], t["rows"][r]["cavitation"]);
        const bool iecCavitates = row["explain"]["iec60534_8_4"]["etaCav"].get<double>() > 0.0;
        const std::string notes = row["record"]["notes"];
        EXPECT_EQ(!notes.empty(), iecCavitates) << row;
    }
    // Nothing in any output reads as inf or NaN.
    for (const std::string& text : {tables.out, iec.out}) {
        EXPECT_EQ(text.find("nan"), std::string::npos);
        EXPECT_EQ(text.find("inf"), std::string::npos);
    }
}

TEST_F(CliSize, NothingToListIsNotAnError) {
    const CliRun kv = Run({"--kv", "1840", "--format", "csv"});
    EXPECT_EQ(kv.exitCode, 0);
    EXPECT_EQ(CountLines(kv.out), 1);  // the header alone
    // Limits count without the option too: 35 bar at 200 C leaves every size out.
    const CliRun limits = Run({"--p1", "35", "--temp", "200", "--format", "json"});
    EXPECT_EQ(limits.exitCode, 0);
    EXPECT_EQ(Json::parse(limits.out)["rows"], Json::array()) << limits.out;
}

TEST_F(CliSize, MissingDataFilesWarnOnceAndStillList) {
    fs::create_directories(m_dir / "empty");
    const CliRun o = Run({"--noise", "--data-dir", (m_dir / "empty").string(), "--format", "json"});
    ASSERT_EQ(o.exitCode, 0);
    const Json json = Json::parse(o.out);
    EXPECT_EQ(json["warnings"], Json::parse(R"(["Data file not found!"])"));
    // A level that could not be worked out is no quiet level.
    EXPECT_EQ(json["rows"][0]["cells"][2], "no data") << o.out;
    EXPECT_EQ(json["rows"][0]["record"]["noise"], "no data") << o.out;
    // A level that could not be worked out is null in json, and no such size is recommended.
    for (const Json& row : json["rows"]) {
        EXPECT_TRUE(row["noise"].is_null()) << row;
        EXPECT_FALSE(row["recommended"].get<bool>()) << row;
    }
    EXPECT_EQ(o.err, "quelm-cli size: Data file not found!\n");
}

TEST_F(CliSize, ExplainGivesEveryRowItsCalculationSheet) {
    // 0.5 bar across at 2 bar and 50 C: pv = 0.123 bar, x = 0.5 / 1.877 = 0.266383 for every
    // size; Kv = 5 / sqrt(0.5) = 7.071068.
    const std::vector<std::string> duty = {"--dp", "0.5bar", "--flow", "5m3/h", "--noise",
                                           "--p1", "2bar",   "--temp", "50"};
    std::vector<std::string> args = duty;
    args.insert(args.end(), {"--explain", "--format", "json"});
    const CliRun o = Run(args);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const Json json = Json::parse(o.out);
    ASSERT_FALSE(json["rows"].empty());
    for (const Json& row : json["rows"]) {
        const Json& described = row["explain"]["described"];
        EXPECT_NEAR(described["Kv"].get<double>(), 7.071068, 5e-7);
        EXPECT_EQ(described["pv"].get<double>(), 0.123);
        EXPECT_NEAR(described["x"].get<double>(), 0.266383, 5e-7);
        EXPECT_EQ(described["DN"], row["size"]);
        // The row's own figures, bit for bit: the sheet is the working of the row.
        EXPECT_EQ(described["opening"], row["opening"]);
        EXPECT_EQ(described["cavitation"], row["cavitation"]);
        EXPECT_EQ(described["LpA"], row["noise"]);
        for (const char* key : {"z", "y", "FL", "FF", "x_max", "cv", "LB", "K", "D_r_c", "L"})
            EXPECT_TRUE(described[key].is_number()) << key << " " << described;
        // The published method: its inputs by the standard's symbols in SI units.
        const Json& iec = row["explain"]["iec60534_8_4"];
        std::vector<std::string> symbols;
        for (const auto& input : iec["inputs"].items())
            symbols.push_back(input.key());
        EXPECT_EQ(symbols, (std::vector<std::string>{"m", "P1", "P2", "Psat", "rho", "c", "T", "Kv",
                                                     "d", "Di", "t_pipe", "FL", "Fd", "xFz", "An",
                                                     "rho_pipe", "c_pipe", "rho_air", "c_air"}));
        EXPECT_EQ(iec["inputs"]["P1"].get<double>(), 2e5);
        EXPECT_EQ(iec["inputs"]["P2"].get<double>(), 1.5e5);
        EXPECT_DOUBLE_EQ(iec["inputs"]["T"].get<double>(), 323.15);
        EXPECT_DOUBLE_EQ(iec["inputs"]["d"].get<double>(), row["size"].get<int>() / 1000.0);
        ASSERT_TRUE(iec["LpAe1m"].is_number()) << iec;
        EXPECT_TRUE(iec["Dj"].is_number()) << iec;
        EXPECT_EQ(row["explain"]["difference"].get<double>(),
                  iec["LpAe1m"].get<double>() - row["noise"].get<double>());
    }
    EXPECT_EQ(Json::parse(Run({"--format", "json"}).out)["rows"][0].count("explain"), 0u);

    // For people: one sheet under the table for every row.
    args = duty;
    args.push_back("--explain");
    const CliRun table = Run(args);
    ASSERT_EQ(table.exitCode, 0) << table.err;
    std::size_t sheets = 0;
    for (std::size_t at = 0;
         (at = table.out.find("\nCalculation sheet: DN ", at)) != std::string::npos; ++at)
        ++sheets;
    EXPECT_EQ(sheets, json["rows"].size()) << table.out;
    EXPECT_NE(table.out.find("\nPressure ratio  "), std::string::npos) << table.out;

    // Without its table a size's level is not worked out; csv has no room for a sheet.
    fs::create_directories(m_dir / "empty");
    args = duty;
    args.insert(args.end(),
                {"--explain", "--format", "json", "--data-dir", (m_dir / "empty").string()});
    const Json missing = Json::parse(Run(args).out);
    EXPECT_TRUE(missing["rows"][0]["explain"]["described"]["LpA"].is_null()) << missing;
    EXPECT_TRUE(missing["rows"][0]["explain"]["described"]["L"].is_null()) << missing;
    const CliRun csv = Run({"--explain", "--format", "csv"});
    EXPECT_EQ(csv.exitCode, 2);
    EXPECT_NE(csv.err.find("--explain"), std::string::npos) << csv.err;
}

TEST_F(CliSize, ExplainTellsALineWithNoFigureFromOneThatCouldNotBeWorkedOut) {
    // Both are null in json; the text shows "-" for a line that plays no part and the reason
    // for a figure that could not be worked out.
    fs::create_directories(m_dir / "empty");
    const std::vector<std::string> calm = {"--dp", "0.5bar", "--flow", "5m3/h", "--noise",
                                           "--p1", "2bar",   "--temp", "50"};
    std::vector<std::string> noTables = calm;
    noTables.insert(noTables.end(), {"--data-dir", (m_dir / "empty").string()});
    // p1 - pv across the valve (x = 1): the table's last row, past the published method.
    const std::vector<std::string> lastRow = {"--dp", "1.877bar", "--flow", "5m3/h", "--noise",
                                              "--p1", "2bar",     "--temp", "50"};
    const struct {
        const std::vector<std::string>& duty;
        const char* object;  // in the row's "explain"
        const char* key;
        const char* quantity;  // the line on the sheet
        const char* shown;     // its value column; null: a figure
    } cases[] = {
        {calm, "iec60534_8_4", "fpCav", "Peak frequency, cavitation", "-"},
        {calm, "described", "LpA", "Sound level, correction-table method", nullptr},
        {noTables, "described", "LpA", "Sound level, correction-table method", "no data"},
        {noTables, "described", "L", "Table correction", "no data"},
        {noTables, "", "difference", "Difference", "no data"},
        {lastRow, "described", "D_r1_c", "Table entry, next row", "-"},
        {lastRow, "iec60534_8_4", "LpAe1m", "External level 1 m from the pipe wall",
         "beyond the method's range"},
        {lastRow, "", "difference", "Difference", "beyond the method's range"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.duty;
        args.insert(args.end(), {"--explain", "--format", "json"});
        const CliRun json = Run(args);
        ASSERT_EQ(json.exitCode, 0) << json.err;
        const Json rows = Json::parse(json.out)["rows"];
        ASSERT_FALSE(rows.empty()) << json.out;
        const Json& explain = rows[0]["explain"];
        const Json& value = *c.object ? explain[c.object][c.key] : explain[c.key];
        EXPECT_EQ(value.is_null(), c.shown != nullptr) << c.key << " " << explain;
        EXPECT_EQ(value.is_number(), c.shown == nullptr) << c.key << " " << explain;

        args.resize(args.size() - 2);
        const CliRun text = Run(args);
        ASSERT_EQ(text.exitCode, 0) << text.err;
        // The first sheet's line of that quantity.
        const std::size_t at = text.out.find("\n" + std::string(c.quantity) + "  ");
        ASSERT_NE(at, std::string::npos) << c.quantity << "\n" << text.out;
        const std::string line = text.out.substr(at + 1, text.out.find('\n', at + 1) - at - 1);
        if (c.shown)
            EXPECT_NE(line.find("  " + std::string(c.shown) + "  "), std::string::npos) << line;
        else
            EXPECT_EQ(line.find("  -  "), std::string::npos) << line;
    }
}

TEST_F(CliSize, DamagedDataFileIsNamedInTheWarnings) {
    // DN 50's file holds a level no correction can have; the others are sound.
    const fs::path data = m_dir / "damaged";
    fs::create_directories(data);
    for (int dn : {20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300})
        for (int k = 0; k < 110; ++k)
            std::ofstream(data / ("dlf" + std::to_string(dn) + ".prn"), std::ios::app)
                << (dn == 50 && k == 0 ? "3e38 " : "2 ");
    const std::string damaged = (data / "dlf50.prn").string();
    const CliRun o = Run({"--noise", "--dp", "1bar", "--flow", "15m3/h", "--p1", "4bar",
                          "--data-dir", data.string(), "--format", "json"});
    ASSERT_EQ(o.exitCode, 0);
    const Json json = Json::parse(o.out);
    EXPECT_EQ(json["warnings"], Json::array({"Data file damaged: " + damaged}));
    EXPECT_EQ(o.err, "quelm-cli size: Data file damaged: " + damaged + "\n");
    // The damaged size's level is unknown: null, never a made-up 0.
    for (const Json& row : json["rows"]) {
        if (row["size"] == 50) {
            EXPECT_TRUE(row["noise"].is_null()) << row;
            continue;
        }
        EXPECT_TRUE(std::isfinite(row["noise"].get<double>())) << row;
    }
}

TEST_F(CliSize, DataFolderBesideTheExecutableWhateverTheCurrentFolder) {
    const CliRun o =
        Run({"--noise", "--dp", "1bar", "--flow", "15m3/h", "--p1", "4bar", "--format", "json"});
    ASSERT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.err, "");
    // Every size found its table: no level is unknown (the derived tables put the largest
    // sizes below 28 dB(A), so "<28" alone says nothing).
    const Json json = Json::parse(o.out);
    ASSERT_FALSE(json["rows"].empty());
    for (const Json& row : json["rows"])
        EXPECT_TRUE(row["noise"].is_number()) << row;
}

TEST_F(CliSize, BatchGoesOnPastABadLine) {
    Write("duties.csv",
          "series,name,dp,flow,noise,kv\n"
          "control,\"AHU 1, north\",20 kPa,2m3/h,yes,\n"
          "balancing,broken,abc,,,\n"
          "\n"
          ",by kv,,,,25\n"
          ",clash,10,,,25\n");
    const CliRun o = Run({"--batch", (m_dir / "duties.csv").string(), "--format", "csv"});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("line 3: column 3 (dp): Please enter a number."), std::string::npos)
        << o.err;
    EXPECT_NE(o.err.find("line 6: kv cannot be combined with dp, flow or noise"), std::string::npos)
        << o.err;
    EXPECT_EQ(o.out.rfind("Name,Item,Valve size,", 0), 0u);
    EXPECT_NE(o.out.find("\"AHU 1, north\",,20,"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("by kv,,50,7.3,25.0,,,,,,,\r\n"), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("broken"), std::string::npos);
}

TEST_F(CliSize, BatchAsJsonCarriesTheNameOnEveryRow) {
    Write("duties.csv", "name,kv\nfirst,25\nsecond,1840\n");
    const CliRun o = Run({"--batch", (m_dir / "duties.csv").string(), "--format", "json"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(CountLines(o.out), 2) << o.out;  // one duty a line
    const Json json = Json::parse(o.out);
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(KeysOf(json[0]), (std::vector<std::string>{"name", "kv", "warnings", "rows"}));
    EXPECT_EQ(json[0]["name"], "first");
    EXPECT_EQ(json[0]["kv"].get<double>(), 25.0);
    EXPECT_EQ(json[0]["rows"][0]["name"], "first");
    EXPECT_EQ(json[0]["rows"][0]["size"], 50);
    EXPECT_EQ(json[1],
              Json::parse(R"({"name": "second", "kv": 1840, "warnings": [], "rows": []})"));
}

TEST_F(CliSize, BatchFilesAsSpreadsheetsWriteThem) {
    // Each file is read as RFC 4180 CSV; `out` and `err` must appear, `absent` must not.
    const struct {
        const char* name;
        std::string csv;
        int exitCode;
        std::vector<std::string> out;
        const char* err;
        const char* absent;
    } cases[] = {
        {"an inch mark is text",
         "name,kv\nPipe 2\" riser,25\nnext,40\n",
         0,
         {"\"Pipe 2\"\" riser\",,50,", "\r\nnext,,"},
         "",
         "Pipe 2,"},
        {"an unclosed quote stops the batch at its line",
         "name,kv\nfirst,25\n\"open,25\nthird,40\nfourth,40\n",
         1,
         {"first,,50,"},
         "duties.csv line 3: a quoted cell is not closed",
         "third"},
        {"a byte-order mark before the header",
         "\xEF\xBB\xBFname,kv\r\nx,25\r\n",
         0,
         {"\r\nx,,50,"},
         "",
         "unknown"},
        {"blank lines before the header",
         "\n \r\nname,kv\nx,25\n",
         0,
         {"\r\nx,,50,"},
         "",
         "unknown"},
        {"a trailing comma in the header",
         "name,kv,\nx,25,\ny,40\n",
         0,
         {"\r\nx,,50,", "\r\ny,,"},
         "",
         "unknown"},
        {"a line of commas",
         "name,kv\n,,\nx,25\n",
         1,
         {"\r\nx,,50,"},
         "line 2: every cell is empty",
         "\r\n,,"},
        {"a short line",
         "name,dp,flow\nx,10\ny,10,1\n",
         1,
         {"\r\ny,,25,"},
         "line 2: 2 cells, the header names 3",
         "\r\nx,"},
        {"a line holding a NUL",
         std::string("name\n\0\nx\n", 9),
         1,
         {"\r\nx,,25,"},
         "line 2: a cell holds a NUL byte",
         "\r\n,"},
        {"lines that end in a lone CR",
         "name,kv\rx,25\r,,\r\"a\rb\",40\rbad,abc\r",
         1,
         {"\r\nx,,50,", "\"a\rb\",,50,"},
         "line 3: every cell is empty\nquelm-cli size: duties.csv line 6: column 2 (kv): Please",
         "bad"},
        {"line numbers count the breaks inside quoted cells",
         "name,kv\n\"two\nlines\",25\n\"a\r\nb\",40\nbad,abc\n",
         1,
         {"\"two\nlines\",,50,"},
         "line 6: column 2 (kv): Please enter a number.",
         "bad"},
    };
    for (const auto& c : cases) {
        Write("duties.csv", c.csv);
        const CliRun o = Run({"--batch", "duties.csv", "--format", "csv"});
        EXPECT_EQ(o.exitCode, c.exitCode) << c.name << "\n" << o.err;
        for (const std::string& piece : c.out)
            EXPECT_NE(o.out.find(piece), std::string::npos) << c.name << "\n" << o.out;
        if (*c.err) {
            EXPECT_NE(o.err.find(c.err), std::string::npos) << c.name << "\n" << o.err;
        } else {
            EXPECT_EQ(o.err, "") << c.name;
        }
        EXPECT_EQ(o.out.find(c.absent), std::string::npos) << c.name << "\n" << o.out;
    }
}

// A German spreadsheet saves CSV with semicolons and the decimal comma; the same duties as the
// comma file, and every cell it cannot read named by line, column and text.
TEST_F(CliSize, BatchReadsAGermanSpreadsheetsCsv) {
    Write("points.csv", "name,dp,flow,kv\nA,12.5 kPa,1.5m3/h,\nB,,,11.4\n");
    const CliRun points = Run({"--batch", "points.csv", "--format", "csv"});
    ASSERT_EQ(points.exitCode, 0) << points.err;
    const struct {
        const char* name;
        std::string csv;
    } same[] = {
        {"semicolons, decimal comma", "name;dp;flow;kv\nA;12,5 kPa;1,5m3/h;\nB;;;11,4\n"},
        {"a point still reads", "name;dp;flow;kv\r\nA;12.5 kPa;1.5m3/h;\r\nB;;;11.4\r\n"},
        {"a comma inside a quoted name",
         "\xEF\xBB\xBF\n\"name\";dp;flow;kv\nA;12,5kPa;1,5 m3/h;\nB;;;\"11,4\"\n"},
    };
    for (const auto& c : same) {
        Write("duties.csv", c.csv);
        const CliRun o = Run({"--batch", "duties.csv", "--format", "csv"});
        EXPECT_EQ(o.exitCode, 0) << c.name << "\n" << o.err;
        EXPECT_EQ(o.out, points.out) << c.name;
    }

    Write("duties.csv",
          "name;dp;flow;kv\nthousands;15.000;2;\ngood;15000Pa;2;\nmillion;1.000.000;2;\n"
          "both;1.000,5;2;\nunit;10,5 psf;2;\n");
    const CliRun o = Run({"--batch", "duties.csv", "--format", "csv"});
    EXPECT_EQ(o.exitCode, 1);
    for (const char* said :
         {"line 2: column 2 (dp): '15.000' reads as thousands; write 15000 or 15,0 (no thousands "
          "points) (the cell holds '15.000')",
          "line 4: column 2 (dp): '1.000.000' reads as thousands; write 1000000 (no thousands "
          "points)",
          "line 5: column 2 (dp): '1.000,5' has a point and a comma; write 1000,5 (no thousands "
          "points) (the cell holds '1.000,5')",
          "line 6: column 2 (dp): unit 'psf' not understood"})
        EXPECT_NE(o.err.find(said), std::string::npos) << said << "\n" << o.err;
    EXPECT_NE(o.out.find("\r\ngood,"), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("thousands"), std::string::npos) << o.out;
}

TEST_F(CliSize, AnUnclosedQuoteDoesNotSwallowTheRestOfALargeFile) {
    // Far more than a cell may hold after the open quote: the batch stops there with the
    // quote's line instead of gathering the rest of the file into one cell.
    std::string csv = "name,kv\nfirst,25\n\"open,25\n";
    for (int i = 0; i < 20000; ++i)
        csv += "duty " + std::to_string(i) + ",40\n";
    Write("duties.csv", csv);
    const CliRun o = Run({"--batch", "duties.csv", "--format", "csv"});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("line 3: a quoted cell is not closed"), std::string::npos) << o.err;
    EXPECT_NE(o.out.find("first,,50,"), std::string::npos);
    EXPECT_EQ(o.out.find("duty 1"), std::string::npos);
}

TEST_F(CliSize, BatchNamesComeOutAsUtf8) {
    // A name saved by a Windows-1252 spreadsheet, and one already in UTF-8.
    Write("duties.csv",
          "name,kv\nK\xFC"
          "che,25\nB\xC3\xBCro,40\n");
    for (const char* format : {"table", "csv", "json"}) {
        const CliRun o = Run({"--batch", "duties.csv", "--format", format});
        ASSERT_EQ(o.exitCode, 0) << format << o.err;
        EXPECT_NE(o.out.find("K\xC3\xBC"
                             "che"),
                  std::string::npos)
            << format << "\n"
            << o.out;
        EXPECT_NE(o.out.find("B\xC3\xBCro"), std::string::npos) << format << "\n" << o.out;
    }
    const Json json = Json::parse(Run({"--batch", "duties.csv", "--format", "json"}).out);
    EXPECT_EQ(json[0]["name"],
              "K\xC3\xBC"
              "che");
    EXPECT_EQ(json[0]["rows"][0]["name"],
              "K\xC3\xBC"
              "che");
}

TEST_F(CliSize, BatchErrorsThatStopIt) {
    // A batch file that cannot be read is input that cannot be read (1); duty options beside
    // --batch are wrong usage (2).
    fs::create_directories(m_dir / "folder.csv");
    const CliRun folder = Run({"--batch", (m_dir / "folder.csv").string()});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_NE(folder.err.find("folder.csv is a folder"), std::string::npos) << folder.err;
    Write("middle.csv", "name,,kv\nx,,25\n");
    const CliRun middle = Run({"--batch", (m_dir / "middle.csv").string()});
    EXPECT_EQ(middle.exitCode, 1);
    EXPECT_NE(middle.err.find("column 2 has no name"), std::string::npos) << middle.err;

    Write("bad-header.csv", "name,pressure\nx,1\n");
    EXPECT_EQ(Run({"--batch", (m_dir / "bad-header.csv").string()}).exitCode, 1);
    EXPECT_EQ(Run({"--batch", (m_dir / "absent.csv").string()}).exitCode, 1);
    EXPECT_EQ(Run({"--batch", (m_dir / "bad-header.csv").string(), "--dp", "3"}).exitCode, 2);
}

// One set of exit codes for every command: 1 an input that cannot be read, 2 wrong usage, 3 an
// output that cannot be written; each help text names them once.
TEST_F(CliSize, EveryCommandHasTheSameExitCodes) {
    Write("p.qlm", "");
    const struct {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"size", "--bogus"}, 2},
        {{"export", "p.qlm", "--bogus"}, 2},
        {{"report", "p.qlm", "o.pdf", "--bogus"}, 2},
        {{"chart", "-o", "o.svg", "--bogus"}, 2},
        {{"report", "p.qlm"}, 2},
        {{"export", "p.qlm", "-o", "p.qlm"}, 2},
        {{"report", "p.qlm", "p.qlm"}, 2},
        {{"size", "--batch", "missing.csv"}, 1},
        {{"export", "missing.qlm"}, 1},
        {{"report", "missing.qlm", "o.pdf"}, 1},
        {{"export", "p.qlm", "-o", "missing/o.csv"}, 3},
        {{"report", "p.qlm", "missing/o.pdf"}, 3},
        {{"chart", "-o", "missing/o.svg"}, 3},
    };
    for (const auto& c : cases) {
        const CliRun o = RunCli(m_dir, c.args);
        EXPECT_EQ(o.exitCode, c.exitCode) << c.args[0] << " " << c.args[1] << "\n" << o.err;
    }
    const std::string codes = "Exit codes (the same for every command): 0 done; 1 an input";
    for (const std::vector<std::string>& help : std::vector<std::vector<std::string>>{
             {"--help"}, {"size", "-h"}, {"export", "-h"}, {"report", "-h"}, {"chart", "-h"}}) {
        const std::string out = RunCli(m_dir, help).out;
        const std::size_t at = out.find(codes);
        EXPECT_NE(at, std::string::npos) << out;
        EXPECT_EQ(out.find(codes, at + 1), std::string::npos) << out;
    }
}

// A cell may hold 64 KiB wherever it is in the file: at the start, or where the reader's
// pieces of the file meet (after 65 436 bytes of blank lines, the cell's line begins 100
// bytes before a piece of 64 KiB ends).
TEST_F(CliSize, TheCellLimitHoldsWhereverTheCellIs) {
    const struct {
        std::size_t blankLines;
        std::size_t nameBytes;
        const char* err;
    } cases[] = {
        {0, 65536, ""},
        {0, 70000, "duties.csv line 2: a cell longer than 64 KiB"},
        {65428, 65536, ""},
        {65428, 70000, "duties.csv line 65430: a cell longer than 64 KiB"},
    };
    for (const auto& c : cases) {
        Write("duties.csv", "name,kv\n" + std::string(c.blankLines, '\n') +
                                std::string(c.nameBytes, 'n') + ",25\n");
        const CliRun o = Run({"--batch", "duties.csv", "--format", "csv"});
        EXPECT_EQ(o.exitCode, *c.err ? 1 : 0) << c.blankLines << " " << c.nameBytes;
        EXPECT_EQ(o.err, *c.err ? std::string("quelm-cli size: ") + c.err + "\n" : "")
            << c.blankLines << " " << c.nameBytes;
    }
}

// A line with a cell too long to take is reported by its number and the batch goes on with
// the lines after it: an unquoted cell far longer than the reader's pieces, a quoted one, and
// a quoted one that runs over many lines with doubled quotes in it.
TEST_F(CliSize, ABatchGoesOnAfterALineWithAHugeCell) {
    std::string manyLines;
    for (int i = 0; i < 150; ++i)
        manyLines += std::string(1000, 'x') + "\"\"\n";
    Write("duties.csv", "name,kv\nfirst,25\n" + std::string(300000, 'n') + ",25\nsecond,40\n\"" +
                            std::string(70000, 'q') + "\",25\r\nthird,63\n\"" + manyLines +
                            "\",25\nfourth,25\n" + std::string(200000, 'e'));
    const CliRun o = Run({"--batch", "duties.csv", "--format", "csv"});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.err,
              "quelm-cli size: duties.csv line 3: a cell longer than 64 KiB\n"
              "quelm-cli size: duties.csv line 5: a cell longer than 64 KiB\n"
              "quelm-cli size: duties.csv line 7: a cell longer than 64 KiB\n"
              "quelm-cli size: duties.csv line 159: a cell longer than 64 KiB\n");
    for (const char* sized :
         {"\r\nfirst,,50,", "\r\nsecond,,50,", "\r\nthird,,80,", "\r\nfourth,,50,"})
        EXPECT_NE(o.out.find(sized), std::string::npos) << sized << "\n" << o.out.substr(0, 400);
    EXPECT_EQ(o.out.find("nnnn"), std::string::npos);
}

// A line of endless commas is refused by its line number without gathering its cells; the
// batch goes on.
TEST_F(CliSize, ALineOfCountlessCellsHasAMemoryBound) {
    Write("duties.csv", "name,dp,flow\nx" + std::string(20000000, ',') + "\ny,10,1\n");
    const CliRun o = Run({"--batch", "duties.csv", "--format", "csv"});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.err,
              "quelm-cli size: duties.csv line 2: 20000001 cells, more than the header's "
              "3\n");
    EXPECT_NE(o.out.find("\r\ny,,25,"), std::string::npos);
    // Gathered, the cells alone would take more than 600 MB.
    struct rusage usage {};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 400 * 1024) << "kB at the most";
}

// Names and headings reach a terminal as "?" where they hold control characters; csv and json
// keep their bytes.
TEST_F(CliSize, ControlCharactersReachNoTerminal) {
    Write("duties.csv",
          "name,kv\n\"AHU\x1B[2J\x1B]0;t\x07\",25\n"
          "\"bad\x1B[31m\",abc\n");
    const CliRun table = Run({"--batch", "duties.csv"});
    EXPECT_EQ(table.out.find('\x1B'), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("AHU?[2J?]0;t?\n"), std::string::npos) << table.out;
    EXPECT_EQ(table.err.find('\x1B'), std::string::npos) << table.err;
    EXPECT_NE(Run({"--batch", "duties.csv", "--format", "csv"}).out.find("AHU\x1B[2J"),
              std::string::npos);
    EXPECT_NE(Run({"--batch", "duties.csv", "--format", "json"}).out.find("AHU\\u001b[2J"),
              std::string::npos);

    Write("heading.csv", "name,\x1B[31mkv\nx,25\n");
    const CliRun heading = Run({"--batch", "heading.csv"});
    EXPECT_EQ(heading.exitCode, 1);
    EXPECT_NE(heading.err.find("unknown column '?[31mkv'"), std::string::npos) << heading.err;
}

}  // namespace

namespace {

// The control valve's circuit: the worked example of 5 m3/h with 20 kPa across the valve and
// 20 kPa across the rest of the circuit, by hand N = (Q / Kvs)^2 / ((Q / Kvs)^2 + dpc).
class CliSizeControl : public CliSize {};

TEST_F(CliSizeControl, WorkedExampleInJson) {
    const CliRun o = Run({"--series", "control", "--dp", "20kPa", "--flow", "5m3/h", "--circuit-dp",
                          "20kPa", "--format", "json"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const Json json = Json::parse(o.out);
    EXPECT_NEAR(json["kv"].get<double>(), 11.18, 0.005);
    const Json& rows = json["rows"];
    ASSERT_EQ(rows.size(), 8u);
    const struct {
        int size;
        double authority;
    } expected[] = {{25, 0.44}, {32, 0.42}, {40, 0.20}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i]["size"], expected[i].size);
        EXPECT_NEAR(rows[i]["authority"].get<double>(), expected[i].authority, 0.005);
    }
    // The new members sit after "recommended", before the cells; what was not given is null.
    EXPECT_EQ(KeysOf(rows[0]),
              (std::vector<std::string>{"size", "opening", "cavitation", "noise", "choked",
                                        "recommended", "authority", "opening_at_min_flow",
                                        "opening_at_max_flow", "gain_at_min_flow", "gain_at_design",
                                        "gain_at_max_flow", "warnings", "cells", "record"}));
    EXPECT_TRUE(rows[0]["opening_at_min_flow"].is_null());
    EXPECT_TRUE(rows[0]["gain_at_max_flow"].is_null());
    EXPECT_GT(rows[0]["gain_at_design"].get<double>(), 0.0);
    EXPECT_EQ(rows[0]["warnings"], Json::parse(R"(["control valve authority 0.44 is below 0.5",
                  "the design flow needs 97% of the stroke, more than 90%: no reserve",
                  "installed gain 2.33 at the design flow lies outside 0.5 to 2.0"])"));
    EXPECT_EQ(rows[2]["warnings"],
              Json::parse(R"j(["control valve authority 0.20 is far too low (below 0.25)"])j"));
    // DN 25 and DN 32 leave no reserve: the one of highest authority with it is DN 40.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]["recommended"], rows[i]["size"] == 40) << i;

    // A smaller circuit drop gives DN 25 its authority 0.61; the least wanted is a choice.
    const CliRun lower = Run({"--series", "control", "--dp", "20kPa", "--flow", "5m3/h",
                              "--circuit-dp", "10kPa", "--authority", "0.65", "--format", "json"});
    ASSERT_EQ(lower.exitCode, 0) << lower.err;
    const Json first = Json::parse(lower.out)["rows"][0];
    EXPECT_NEAR(first["authority"].get<double>(), 0.61, 0.005);
    EXPECT_EQ(first["warnings"][0], "control valve authority 0.61 is below 0.65");
}

// The load range: openings on the scale of the row's "opening" (the handwheel setting), by hand
// for DN 40: 1 m3/h needs Kv 1.5972 (setting 2.1085), 5.5 m3/h Kv 13.837 (setting 7.3654).
TEST_F(CliSizeControl, LoadRangeOpeningsAndGains) {
    const CliRun o =
        Run({"--series", "control", "--dp", "20kPa", "--flow", "5m3/h", "--circuit-dp", "20kPa",
             "--min-flow", "1m3/h", "--max-flow", "5.5m3/h", "--format", "json"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const Json json = Json::parse(o.out);
    const Json& dn40 = json["rows"][2];
    ASSERT_EQ(dn40["size"], 40);
    EXPECT_NEAR(dn40["opening_at_min_flow"].get<double>(), 2.1085, 5e-4);
    EXPECT_NEAR(dn40["opening_at_max_flow"].get<double>(), 7.3654, 5e-4);
    for (const char* key : {"gain_at_min_flow", "gain_at_design", "gain_at_max_flow"})
        EXPECT_GT(dn40[key].get<double>(), 0.0) << key;
    // DN 125 controls 1 m3/h on its seat: no opening, no gain there.
    const Json& dn125 = json["rows"][7];
    EXPECT_TRUE(dn125["opening_at_min_flow"].is_null());
    EXPECT_TRUE(dn125["gain_at_min_flow"].is_null());
    EXPECT_NE(dn125["warnings"].dump().find("controls on its seat"), std::string::npos);

    // The table gains the columns and the rows' warnings; a range no size spans says which
    // criterion fails for the nearest size.
    const CliRun table =
        Run({"--series", "control", "--dp", "20kPa", "--flow", "5m3/h", "--circuit-dp", "20kPa",
             "--min-flow", "0.1m3/h", "--max-flow", "6.5m3/h"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_NE(table.out.find("Valve size  Opening  Authority  Opening at min. flow"),
              std::string::npos)
        << table.out;
    EXPECT_NE(table.out.find("(no size recommended: no size keeps its installed openings within "
                             "10% to 90% of the stroke; the nearest is DN 50: the minimum flow "
                             "needs Kv 0.158, below the first measured Kv 1.01: the valve "
                             "controls on its seat)"),
              std::string::npos)
        << table.out;

    const CliRun csv = Run({"--series", "control", "--dp", "20kPa", "--flow", "5m3/h",
                            "--circuit-dp", "20kPa", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_NE(csv.out.find(",Authority,Opening at min. flow,Opening at max. flow,Gain at min. "
                           "flow,Gain at design,Gain at max. flow,Warnings\r\n"),
              std::string::npos)
        << csv.out;
    EXPECT_NE(csv.out.find(",0.20,-,-,-,1.59,-,control valve authority 0.20 is far too low "
                           "(below 0.25)\r\n"),
              std::string::npos)
        << csv.out;
}

TEST_F(CliSizeControl, RefusedCircuits) {
    const std::vector<std::string> control = {"--series", "control", "--dp",
                                              "20kPa",    "--flow",  "5m3/h"};
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--dp", "20kPa", "--circuit-dp", "20kPa"},
         "--circuit-dp, --min-flow, --max-flow and --authority go with --series control"},
        {{"--series", "control", "--kv", "11", "--circuit-dp", "20kPa"},
         "--circuit-dp needs the valve's --dp and --flow, not --kv or --cv"},
        {{"--series", "control", "--min-flow", "1"},
         "--min-flow, --max-flow and --authority need --circuit-dp"},
        {{"--circuit-dp=-1kPa"}, "--circuit-dp: The circuit pressure drop cannot be negative."},
        {{"--circuit-dp", "abc"}, "--circuit-dp: Please enter a number."},
        {{"--circuit-dp", "20", "--min-flow", "6m3/h"},
         "--min-flow: The minimum flow must be greater than 0 and not above the flow."},
        {{"--circuit-dp", "20", "--min-flow", "0"},
         "--min-flow: The minimum flow must be greater than 0 and not above the flow."},
        {{"--circuit-dp", "20", "--max-flow", "1.3dm3/s"},
         "--max-flow: The maximum flow must not be below the flow."},
        {{"--circuit-dp", "20", "--authority", "0"},
         "--authority: Please enter a number greater than 0 and at most 1."},
        {{"--circuit-dp", "20", "--authority", "1.5"},
         "--authority: Please enter a number greater than 0 and at most 1."},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // The cases after the first three are the control series' own duty.
        if (args.front().rfind("--circuit-dp", 0) == 0)
            args.insert(args.begin(), control.begin(), control.end());
        const CliRun o = Run(args);
        EXPECT_EQ(o.exitCode, 2) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "") << c.message;
    }
    // The batch takes no circuit options; a flow of the range equal to the flow is taken.
    EXPECT_EQ(Run({"--batch", "x.csv", "--circuit-dp", "20"}).exitCode, 2);
    const CliRun equal =
        Run({"--series", "control", "--dp", "20kPa", "--flow", "5m3/h", "--circuit-dp", "20",
             "--min-flow", "5", "--max-flow", "1.3888888888888888dm3/s"});
    EXPECT_EQ(equal.exitCode, 0) << equal.err;
}

}  // namespace
