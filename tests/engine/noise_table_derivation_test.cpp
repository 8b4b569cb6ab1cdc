/*
 * Checks that the noise tables kept in the data folder match what the derivation code produces,
 * and that predictions made with such tables land on the level of the published method. One test
 * compares file text byte for byte, another loads a table per catalogue size and runs it over
 * openings and pressure ratios. The other two check the text format and the list of check duties.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Catalogue.h"
#include "engine/IecNoiseAssumptions.h"
#include "engine/Noise.h"
#include "engine/NoiseTableDerivation.h"
#include "engine/Sizing.h"
#include "engine/VapourPressure.h"
#include "tests/support/TestPaths.h"

namespace {

// Binary mode keeps line ends as they are on disk, so the comparison is byte for byte. A file that
// cannot be opened gives an empty string, which then fails that comparison.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string DataFile(const char* folder, int size) {
    return std::string(folder) + "/dlf" + std::to_string(size) + ".prn";
}

TEST(NoiseTableDerivation, CheckedInFilesAreWhatTheGeneratorWrites) {
    for (const CValveSize& size : g_valveCatalogue) {
        double values[kDlfValueCount];
        DeriveNoiseTable(size, values);
        EXPECT_EQ(ReadText(DataFile((TestSourceDir() + "/data").c_str(), size.m_nSize)),
                  FormatNoiseTable(values))
            << "data/dlf" << size.m_nSize << ".prn is not what make noise-tables writes";
    }
}

// The duty at the tables' reference point: 4 bar, 50 C, a pressure ratio x, a whole opening.
SizingInput ReferenceDuty(const CValveSize& size, int opening, double x) {
    SizingInput duty;
    duty.inletPressure = kNoiseTableReferenceInletPressure;
    duty.temperature = kNoiseTableReferenceTemperature;
    // x is the drop divided by inlet pressure minus vapour pressure; this turns it round, so x =
    // 0.5 gives half of that difference as the drop.
    duty.pressureDrop = x * (duty.inletPressure - VapourPressure(duty.temperature));
    // The Kv table has two entries per whole opening: opening 1 reads entry 0, opening 9 reads
    // entry 16.
    duty.kv = size.m_dKvTable[2 * (opening - 1)];
    duty.noiseOption = true;
    return duty;
}

TEST(NoiseTableDerivation, AtTheReferenceDutyTheDescribedMethodGivesThePublishedLevel) {
    // With the files as the program reads them (single precision, two decimals), on every
    // table row and at the two ratios the end rows are set for.
    const double ratios[] = {0.03, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95};
    for (const CValveSize& size : g_valveCatalogue) {
        DlfTable table;
        const std::string path = DataFile(TestDataDir(), size.m_nSize);
        std::snprintf(table.path, sizeof table.path, "%s", path.c_str());
        ASSERT_TRUE(table.Load()) << path;
        for (int opening = 1; opening <= 9; ++opening) {
            if (size.m_dKvTable[2 * (opening - 1)] <= 0.0) continue;  // DN 20 passes nothing at 1
            for (double x : ratios) {
                const SizingInput duty = ReferenceDuty(size, opening, x);
                const double published = IecNoiseForDuty(size, opening, duty).LpAe1m;
                // Rounding to two decimals can cost 0.005, so 0.01 leaves little room for any
                // other difference.
                EXPECT_NEAR(PredictNoise(size, opening, duty, table), published, 0.01)
                    << "DN " << size.m_nSize << " opening " << opening << " x " << x;
            }
        }
    }
}

TEST(NoiseTableDerivation, FileTextIsElevenLinesOfTenNumbers) {
    double values[kDlfValueCount];
    for (int k = 0; k < kDlfValueCount; ++k)
        values[k] = k - 50.0;
    values[0] = -0.004;  // rounds to zero, written without a sign
    values[1] = 3.14159;
    const std::string text = FormatNoiseTable(values);
    EXPECT_EQ(text.substr(0, 10), "0.00 3.14 ");
    std::istringstream lines(text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        std::istringstream numbers(line);
        double v;
        int n = 0;
        while (numbers >> v)
            ++n;
        EXPECT_EQ(n, 10) << line;
        ++count;
    }
    // getline gives no extra line after the final line end, so a blank line at the end would be
    // counted here.
    EXPECT_EQ(count, 11);
    EXPECT_EQ(text.back(), '\n');
}

TEST(NoiseTableDerivation, DutyTableCoversTheCatalogueUpToChokedFlow) {
    int sizes[kCatalogueSizeCount] = {};
    for (const NoiseCheckDuty& d : NoiseCheckDuties()) {
        // A size that no duty refers to keeps its 0 and fails the last loop.
        ++sizes[d.sizeIndex];
        const double fl = RecoveryFactorAtOpening(d.opening);
        EXPECT_LE(d.x, fl * fl + 1e-12);
        EXPECT_GT(d.kv, 0.0);
        EXPECT_GE(d.inletPressure, 1.0);
        EXPECT_LE(d.inletPressure, 16.0);
        EXPECT_NEAR(d.pressureDrop / (d.inletPressure - VapourPressure(d.temperature)), d.x, 1e-12);
    }
    for (int n : sizes)
        EXPECT_GT(n, 0);
}

}  // namespace
