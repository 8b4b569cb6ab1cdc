#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "document/CircuitReader.h"
#include "document/ProjectData.h"
#include "tests/support/RunCli.h"
#include "ui/balancing/BalancingReport.h"
#include "ui/balancing/CircuitTableModel.h"

namespace {

// Circuits whose balancing valves take levels below the tables' range, just above it and
// well above, settings from coarse to little reserve, and deviations either way.
const char kCircuits[] =
    "circuit,flow,dp\n"
    "A,0.3,5kPa\n"
    "B,1.0,10kPa\n"
    "C,3.0,20kPa\n"
    "D,6.0,2kPa\n"
    "F,10,40kPa\n"
    "G,2,60kPa\n";

// quelm-cli balance's table as rows of cells by heading, one map a circuit in input order.
std::vector<std::map<std::string, std::string>> CliRows(const std::string& table) {
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<std::string> headings;
    const std::regex gap("  +");
    std::size_t start = 0;
    while (start < table.size()) {
        const std::size_t end = table.find('\n', start);
        const std::string line = table.substr(start, end - start);
        start = end == std::string::npos ? table.size() : end + 1;
        std::vector<std::string> cells(
            std::sregex_token_iterator(line.begin(), line.end(), gap, -1),
            std::sregex_token_iterator());
        if (!cells.empty() && cells[0] == "Circuit") {
            headings = cells;
        } else if (!headings.empty() && cells.size() == headings.size()) {
            std::map<std::string, std::string> row;
            for (std::size_t c = 0; c < cells.size(); ++c)
                row[headings[c]] = cells[c];
            rows.push_back(row);
        } else if (!headings.empty()) {
            break;
        }
    }
    return rows;
}

// The circuits window, its report and quelm-cli balance write every figure of a balanced
// circuit alike: a level below 28 dB(A) reads "<28" and others whole dB(A), as the list and
// the command line have them.
TEST(BalancingFigures, TheWindowTheReportAndTheCommandLineWriteTheSameTexts) {
    QTemporaryDir dir;
    const std::filesystem::path work = dir.path().toStdString();
    const std::string file = (work / "circuits.csv").string();
    std::ofstream(file, std::ios::binary) << kCircuits;
    const CliRun cli = RunCli(work, {"balance", file, "--noise", "--data-dir", TestDataDir()});
    ASSERT_EQ(cli.exitCode, 0) << cli.err;
    const auto cliRows = CliRows(cli.out);

    CircuitList list;
    std::string message;
    ASSERT_TRUE(ReadCircuitsCsv(file, list.circuits, message)) << message;
    list.system.noiseCheck = true;
    NoiseTableSet tables;
    LoadNoiseTableSet(tables, TestDataDir());
    CCircuitTableModel model(list);
    model.Balance(tables);
    const BalancingReportTexts report =
        MakeBalancingReportTexts(ProjectData(), model.List(), model.Result());
    ASSERT_EQ(cliRows.size(), list.circuits.size()) << cli.out;
    ASSERT_EQ(report.rows.size(), list.circuits.size());

    using Model = CCircuitTableModel;
    const struct {
        const char* cli;
        int column;
        int reportCell;  // -1: the report leaves the column out
    } columns[] = {
        {"Valve kPa", Model::ColValveDrop, 5},
        {"Kv", Model::ColKv, -1},
        {"DN", Model::ColValveSize, 3},
        {"Setting", Model::ColSetting, 4},
        {"At setting m3/h", Model::ColFlowAtSetting, 6},
        {"Dev. %", Model::ColDeviation, 7},
        {"Cavitation", Model::ColCavitation, -1},
        {"Noise dB(A)", Model::ColNoise, 9},
    };
    std::vector<std::string> levels;
    for (int row = 0; row < model.rowCount(); ++row) {
        SCOPED_TRACE(list.circuits[static_cast<std::size_t>(row)].name);
        for (const auto& c : columns) {
            const std::string& expected = cliRows[static_cast<std::size_t>(row)].at(c.cli);
            EXPECT_EQ(
                model.data(model.index(row, c.column), Qt::DisplayRole).toString().toStdString(),
                expected)
                << c.cli;
            if (c.reportCell >= 0) {
                EXPECT_EQ(report.rows[static_cast<std::size_t>(row)][c.reportCell].toStdString(),
                          expected)
                    << c.cli;
            }
        }
        levels.push_back(cliRows[static_cast<std::size_t>(row)].at("Noise dB(A)"));
    }
    // The system holds levels below the tables' range and above it.
    EXPECT_NE(std::find(levels.begin(), levels.end(), "<28"), levels.end());
    EXPECT_NE(std::find_if(levels.begin(), levels.end(),
                           [](const std::string& level) { return level != "<28"; }),
              levels.end());
}

}  // namespace
