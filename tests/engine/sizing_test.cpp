/*
 * Tests the sizing run from the checked duty to the list of sizes it reports. A test builds a
 * duty, has PrepareSizingInput check it and fill in the Kv, then calls RunSizing with a receiver
 * that records each result and notice in order. The recorded order matters as much as the values,
 * because a notice on noise data has to come before the size it concerns. Temporary folders stand
 * in for the data folder where files must be missing, damaged or not regular files. The same run
 * is also made with tables loaded beforehand, which must give the same outcome.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Sizing.h"
#include "engine/VapourPressure.h"
#include "tests/engine/FifoGuard.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestPaths.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// Records what a run reports, in order; "missing" marks the notice among the results.
class Recorder : public SizingReceiver {
public:
    // Marked as -1 in the event list; no size is negative, so notices and sizes cannot be
    // confused.
    void OnNoiseDataMissing() override {
        ++missing;
        events.push_back(-1);
    }
    // Marked as -2. The path is copied into a string, so it can be checked after the run whatever
    // becomes of the pointer.
    void OnNoiseDataDamaged(const char* path) override {
        damaged.push_back(path);
        events.push_back(-2);
    }
    void OnSizingResult(const SizingResult& result) override {
        results.push_back(result);
        events.push_back(result.size);
    }
    // The listed sizes in the order they arrived, without the markers for notices.
    std::vector<int> Sizes() const {
        std::vector<int> sizes;
        for (const SizingResult& r : results)
            sizes.push_back(r.size);
        return sizes;
    }
    int missing = 0;
    std::vector<std::string> damaged;
    std::vector<SizingResult> results;
    // Sizes and notices in one sequence, which shows between which two sizes a notice came.
    std::vector<int> events;
};

// The dialog's defaults: 10 kPa, 1 dm3/s, 2 bar, 50 C, in base units.
// A noise file of its 110 numbers, 11 lines of 10 (1 ... 10 on each line), entry 5 replaced by
// `entry`, and `tail` after the last.
std::string TableText(const std::string& entry = "6", const std::string& tail = "") {
    std::string text;
    for (int k = 0; k < 110; ++k) {
        text += k == 5 ? entry : std::to_string(k % 10 + 1);
        text += k % 10 == 9 ? "\n" : " ";
    }
    return text + tail;
}

// 10 kPa is 0.1 bar and 1 dm3/s is 3.6 m3/h. The Kv of 1.0 is only a start value: with
// useParameters set, PrepareSizingInput overwrites it.
SizingInput DefaultDuty() {
    SizingInput input;
    input.useParameters = true;
    input.pressureDrop = 0.1;
    input.flow = 3.6;
    input.inletPressure = 2.0;
    input.temperature = 50.0;
    input.kv = 1.0;
    return input;
}

const char* DataDir() {
    return TestDataDir();
}

TEST(Sizing, DefaultDutyListsEightSizesAtTheirOpenings) {
    SizingInput input = DefaultDuty();
    ASSERT_TRUE(PrepareSizingInput(input));
    // The Kv is flow over the square root of the drop: 3.6 / sqrt(0.1) = 3.6 / 0.31623 = 11.384.
    EXPECT_NEAR(input.kv, 11.384199576606166, 1e-12);
    Recorder recorder;
    RunSizing(input, recorder, "no-such-folder");
    EXPECT_EQ(recorder.Sizes(), (std::vector<int>{25, 32, 40, 50, 65, 80, 100, 125}));
    // The same Kv needs a smaller opening the larger the valve is, so the values fall from 8.76 at
    // DN 25 to 1.35 at DN 125.
    const double openings[] = {8.761170, 8.452847, 6.785694, 5.294016,
                               3.933567, 2.698316, 1.820100, 1.350633};
    for (std::size_t i = 0; i < recorder.results.size(); ++i) {
        EXPECT_NEAR(recorder.results[i].opening, openings[i], 5e-7) << i;
        // Without the noise option both figures are a fixed 1.0 and not the outcome of a
        // calculation.
        EXPECT_EQ(recorder.results[i].cavitation, 1.0);
        EXPECT_EQ(recorder.results[i].noise, 1.0);
    }
    EXPECT_EQ(recorder.missing, 0);  // without the option no file is looked for
}

TEST(Sizing, PrepareChecksTheDuty) {
    struct Case {
        const char* name;
        bool useParameters, noise;
        double dp, flow, p1, t;
        bool accepted;
    };
    // Taken from the engine's own function, so that the drop in the x = 1 case equals inlet minus
    // vapour pressure exactly. A rounded constant could land just above 1 and be refused.
    const double pv200 = VapourPressure(200.0);
    const Case cases[] = {
        {"defaults", true, false, 0.1, 3.6, 2, 50, true},
        {"zero pressure drop", true, false, 0.0, 3.6, 2, 50, false},
        {"negative flow", true, false, 0.1, -1, 2, 50, false},
        {"zero drop not tested in Kv mode", false, false, 0.0, 0.0, 2, 50, true},
        {"option: 40 bar passes", true, true, 0.1, 3.6, 40, 50, true},
        {"option: 40.0001 bar", true, true, 0.1, 3.6, 40.0001, 50, false},
        {"option: zero inlet pressure", true, true, 0.1, 3.6, 0, 50, false},
        {"option: 200 C passes", true, true, 0.1, 3.6, 40, 200, true},
        {"option: 200.1 C", true, true, 0.1, 3.6, 40, 200.1, false},
        {"option: -0.1 C", true, true, 0.1, 3.6, 2, -0.1, false},
        {"option: x = 1 passes", true, true, 40 - pv200, 3.6, 40, 200, true},
        {"option: x above 1", true, true, 1.9, 3.6, 2, 50, false},
        {"option: inlet below vapour pressure", true, true, 0.1, 3.6, 1.0, 120, false},
        {"option off: limits not checked", true, false, 0.1, 3.6, 400, 900, true},
    };
    for (const Case& c : cases) {
        SizingInput input = DefaultDuty();
        input.useParameters = c.useParameters;
        input.noiseOption = c.noise;
        input.pressureDrop = c.dp;
        input.flow = c.flow;
        input.inletPressure = c.p1;
        input.temperature = c.t;
        // A marker that differs from what drop and flow would give, so an unwanted recalculation
        // in Kv mode shows up below.
        input.kv = 5.0;
        EXPECT_EQ(PrepareSizingInput(input), c.accepted) << c.name;
        if (!c.useParameters) {
            EXPECT_EQ(input.kv, 5.0) << c.name;
        }
    }
}

TEST(Sizing, ValuesBeyondAnyDutyAreRefusedAndNamed) {
    // The largest finite double; multiplied by 3.6 it becomes infinity, like a huge entry
    // converted from dm3/s to m3/h.
    const double huge = std::numeric_limits<double>::max();
    const struct {
        const char* name;
        double dp, flow;  // bar, m3/h
        DutyValue outOfRange;
    } cases[] = {
        {"defaults", 0.1, 3.6, DutyValue::None},
        {"small but sound: 15 kPa, 0.04 dm3/s", 0.15, 0.144, DutyValue::None},
        {"a flow that overflowed to infinity", 0.1, huge * 3.6, DutyValue::Flow},
        {"a pressure drop of 1e303 bar", 1e303, 3.6, DutyValue::PressureDrop},
        {"a drop of 1e-305 bar: Kv of about 1e152", 1e-305, 3.6, DutyValue::Kv},
        {"a flow of 1e-200 m3/h: Kv of about 3e-200", 0.1, 1e-200, DutyValue::Kv},
    };
    for (const auto& c : cases) {
        SizingInput input = DefaultDuty();
        input.pressureDrop = c.dp;
        input.flow = c.flow;
        EXPECT_EQ(PrepareSizingInput(input), c.outOfRange == DutyValue::None) << c.name;
        // Asked after PrepareSizingInput on the same struct, so the reason for a refusal can still
        // be found once it has been refused.
        EXPECT_EQ(DutyValueOutOfRange(input), c.outOfRange) << c.name;
    }
}

// The cases fit one falling line with two caps. Above 90 C the limit is 40 - (t - 90) / 3 bar: 31
// at 117 C, 30 at 120 C, 20 at 150 C and 3.333 at 200 C, so 3.34 is refused there. DN 65 and
// larger are also capped at 25 bar, which the line reaches at 135 C. Low or negative values are
// not refused here.
TEST(Sizing, PressureTemperatureLimits) {
    const struct {
        int size;
        double p, t;
        bool within;
    } cases[] = {
        {50, 40.0, 90.0, true},     {50, 40.01, 90.0, false},  {65, 25.0, 135.0, true},
        {65, 25.01, 50.0, false},   {50, 30.0, 120.0, true},   {65, 30.0, 120.0, false},
        {50, 25.0, 135.0, true},    {300, 3.34, 200.0, false}, {20, 3.3333, 200.0, true},
        {20, 31.0, 117.0, true},    {20, 31.01, 117.0, false}, {100, 20.0, 150.0, true},
        {100, 20.01, 150.0, false}, {50, -5.0, -20.0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithinPressureLimits(c.size, c.p, c.t), c.within)
            << "DN " << c.size << " " << c.p << " bar " << c.t << " C";
    }
}

TEST(Sizing, LimitsCountWithTheOptionOff) {
    SizingInput input = DefaultDuty();
    input.inletPressure = 30.0;
    ASSERT_TRUE(PrepareSizingInput(input));
    Recorder recorder;
    RunSizing(input, recorder, DataDir());
    // 30 bar at 50 C is within the 40 bar of the sizes up to DN 50 but above the 25 bar of DN 65
    // and larger, which drop out.
    EXPECT_EQ(recorder.Sizes(), (std::vector<int>{25, 32, 40, 50}));
    // Changed without preparing again, which is enough here: the Kv depends on drop and flow only.
    input.inletPressure = 45.0;
    Recorder none;
    RunSizing(input, none, DataDir());
    EXPECT_TRUE(none.results.empty());
}

TEST(Sizing, LimitsAtHighTemperatureWithTheOption) {
    SizingInput input = DefaultDuty();
    input.noiseOption = true;
    // 30 bar is exactly the limit at 120 C, 40 - (120 - 90) / 3, so this also shows that the limit
    // itself still counts as within.
    input.inletPressure = 30.0;
    input.temperature = 120.0;
    ASSERT_TRUE(PrepareSizingInput(input));
    Recorder recorder;
    RunSizing(input, recorder, DataDir());
    EXPECT_EQ(recorder.Sizes(), (std::vector<int>{25, 32, 40, 50}));
    EXPECT_EQ(recorder.missing, 0);
}

// The duty is accepted, yet the run reports nothing at all. An accepted input therefore does not
// promise a result, and a caller has to cope with an empty list.
TEST(Sizing, KvAtTheTopOfTheTableListsNothing) {
    SizingInput input = DefaultDuty();
    input.useParameters = false;
    input.kv = 1840;
    ASSERT_TRUE(PrepareSizingInput(input));
    Recorder recorder;
    RunSizing(input, recorder, DataDir());
    EXPECT_TRUE(recorder.events.empty());
}

TEST(Sizing, MissingDataFilesAreReportedOnceAndSizesStillListed) {
    TempFolder empty;
    SizingInput input = DefaultDuty();
    input.noiseOption = true;
    ASSERT_TRUE(PrepareSizingInput(input));
    Recorder recorder;
    RunSizing(input, recorder, empty.Path().string().c_str());
    // Eight sizes lack their file, but the notice comes once per run and not once per size.
    EXPECT_EQ(recorder.missing, 1);
    EXPECT_EQ(recorder.events.front(), -1);  // before anything of the first size
    EXPECT_EQ(recorder.Sizes(), (std::vector<int>{25, 32, 40, 50, 65, 80, 100, 125}));
    for (const SizingResult& r : recorder.results) {
        EXPECT_EQ(r.noise, 0.0);
        // Cavitation is worked out without the table, so it is still given when the level is not.
        EXPECT_GT(r.cavitation, 0.0);
    }
}

TEST(Sizing, OneMissingFileAmongPresentOnes) {
    // DN 40's file is missing: its results come after the notice, its neighbours are predicted.
    TempFolder folder;
    for (int dn : {25, 32, 50, 65, 80, 100, 125}) {
        WriteBytes(folder.Path() / ("dlf" + std::to_string(dn) + ".prn"), TableText());
    }
    SizingInput input = DefaultDuty();
    input.noiseOption = true;
    ASSERT_TRUE(PrepareSizingInput(input));
    Recorder recorder;
    RunSizing(input, recorder, folder.Path().string().c_str());
    // DN 20 has no file here either, yet nothing is reported before DN 25: a size that is not
    // listed does not cause a notice.
    EXPECT_EQ(recorder.events, (std::vector<int>{25, 32, -1, 40, 50, 65, 80, 100, 125}));
    EXPECT_EQ(recorder.results[2].noise, 0.0);
    // Results 1 and 2 are DN 32 and DN 40. The lower bound tells a predicted level from the 0.0 of
    // a missing file.
    EXPECT_GT(recorder.results[1].noise, 28.0);
    // The level of DN 40 is unknown, not zero; its neighbours' are known.
    for (std::size_t i = 0; i < recorder.results.size(); ++i)
        EXPECT_EQ(recorder.results[i].noiseDataMissing, i == 2) << recorder.results[i].size;
}

TEST(Sizing, AFolderOrAFifoInAFilesPlaceCountsAsMissing) {
    // DN 40's file is a folder and DN 50's a FIFO: one notice, both listed with noise 0.0,
    // and the run does not wait for a writer.
    TempFolder folder;
    for (int dn : {25, 32, 65, 80, 100, 125}) {
        WriteBytes(folder.Path() / ("dlf" + std::to_string(dn) + ".prn"), TableText());
    }
    std::filesystem::create_directory(folder.Path() / "dlf40.prn");
    // The same on every platform: DN 50 adds no second -1 where it is a FIFO, and has a regular
    // file on Windows.
    std::vector<int> expectedEvents{25, 32, -1, 40, 50, 65, 80, 100, 125};
#ifndef _WIN32
    const std::filesystem::path fifo = folder.Path() / "dlf50.prn";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
#else
    WriteBytes(folder.Path() / "dlf50.prn", TableText());
#endif
    SizingInput input = DefaultDuty();
    input.noiseOption = true;
    ASSERT_TRUE(PrepareSizingInput(input));
    Recorder recorder;
    // Kept in a variable so that the pointer from c_str() stays valid during the run.
    const std::string dataDir = folder.Path().string();
#ifndef _WIN32
    // A plain open of the FIFO would wait for a writer that never comes, so the whole run is made
    // under the guard.
    ExpectNoWaitOnFifos([&] { RunSizing(input, recorder, dataDir.c_str()); }, {fifo});
#else
    RunSizing(input, recorder, dataDir.c_str());
#endif
    EXPECT_EQ(recorder.missing, 1);
    EXPECT_EQ(recorder.events, expectedEvents);
    ASSERT_EQ(recorder.results.size(), 8u);
    EXPECT_EQ(recorder.results[2].noise, 0.0);  // DN 40
#ifndef _WIN32
    EXPECT_EQ(recorder.results[3].noise, 0.0);  // DN 50
#endif
    EXPECT_GT(recorder.results[1].noise, 28.0);
}

TEST(Sizing, PreloadedTablesGiveTheSameRun) {
    SizingInput input = DefaultDuty();
    input.noiseOption = true;
    // A drop of 1.2 bar from 2 bar gives x of about 0.64, well away from the x of about 0.05 of
    // the default duty.
    input.pressureDrop = 1.2;
    ASSERT_TRUE(PrepareSizingInput(input));
    Recorder fromFiles;
    RunSizing(input, fromFiles, DataDir());
    NoiseTableSet set;
    LoadNoiseTableSet(set, DataDir());
    Recorder fromSet;
    RunSizing(input, fromSet, set);
    // Without this check two empty runs would pass the comparison below.
    ASSERT_FALSE(fromFiles.results.empty());
    ASSERT_EQ(fromFiles.results.size(), fromSet.results.size());
    for (std::size_t i = 0; i < fromFiles.results.size(); ++i) {
        // Compared exactly: both runs use the same table values in the same calculation, so not
        // even a rounding difference is expected.
        EXPECT_EQ(fromFiles.results[i].noise, fromSet.results[i].noise);
        EXPECT_EQ(fromFiles.results[i].cavitation, fromSet.results[i].cavitation);
    }
    EXPECT_EQ(fromFiles.missing, 0);
}

TEST(Sizing, ADamagedTableCountsAsNoNoiseDataAndIsNamed) {
    // DN 40's file is damaged: it does not hold exactly its 110 numbers (empty, cut short, one
    // too many, a word, "nan", a decimal comma), or holds one entry no correction can have (an
    // overflowing float, a huge level, a correction beyond 100 dB). DN 40 gets no level, the
    // run names the file, the neighbours are predicted. Entries of exactly +-100 dB are sound.
    const std::string whole = TableText();
    struct Case {
        std::string text;
        bool damaged;
    };
    const Case cases[] = {
        {"", true},
        {"   \n\n", true},
        {whole.substr(0, whole.size() / 2), true},
        {whole.substr(0, whole.rfind(' ')), true},
        {TableText("6", "11\n"), true},
        {TableText("6", "end\n"), true},
        {TableText("nan"), true},
        {TableText("inf"), true},
        {TableText("six"), true},
        {TableText("6,5"), true},
        {TableText("1e39"), true},
        {TableText("3e38"), true},
        {TableText("-1e39"), true},
        {TableText("100.5"), true},
        {TableText("-101"), true},
        {TableText("100"), false},
        {TableText("-100"), false},
        {TableText("12.5", "\n\n  \t"), false},
        {whole.substr(0, whole.size() - 1), false},  // no line end after the last number
    };
    SizingInput input = DefaultDuty();
    input.noiseOption = true;
    ASSERT_TRUE(PrepareSizingInput(input));
    for (const Case& c : cases) {
        SCOPED_TRACE("dlf40.prn: \"" + c.text.substr(0, 40) + "...\" of " +
                     std::to_string(c.text.size()) + " bytes");
        TempFolder folder;
        for (int dn : {25, 32, 40, 50, 65, 80, 100, 125}) {
            WriteBytes(folder.Path() / ("dlf" + std::to_string(dn) + ".prn"),
                       dn == 40 ? c.text : whole);
        }
        const std::string dataDir = folder.Path().string();
        Recorder fromFiles;
        RunSizing(input, fromFiles, dataDir.c_str());
        NoiseTableSet set;
        LoadNoiseTableSet(set, dataDir.c_str());
        Recorder fromSet;
        RunSizing(input, fromSet, set);
        // The pointers let both recorders go through the same checks, so reading files during the
        // run and loading them beforehand must treat damage alike.
        for (const Recorder* r : {&fromFiles, &fromSet}) {
            EXPECT_EQ(r->missing, 0);
            ASSERT_EQ(r->results.size(), 8u);
            EXPECT_GT(r->results[1].noise, 28.0);
            // Holds for damaged files too: an infinity or nan from the file must not reach the
            // result.
            EXPECT_TRUE(std::isfinite(r->results[2].noise));
            EXPECT_EQ(r->results[2].noiseDataMissing, c.damaged);
            if (c.damaged) {
                // The notice is -2 and not -1: the file is there but unusable. It comes just
                // before DN 40, which is still listed.
                EXPECT_EQ(r->events, (std::vector<int>{25, 32, -2, 40, 50, 65, 80, 100, 125}));
                ASSERT_EQ(r->damaged.size(), 1u);
                // Compared as paths, so the kind of separator used in the reported text makes no
                // difference on Windows.
                EXPECT_EQ(std::filesystem::path(r->damaged[0]), folder.Path() / "dlf40.prn");
                EXPECT_EQ(r->results[2].noise, 0.0);
            } else {
                EXPECT_TRUE(r->damaged.empty());
                EXPECT_NE(r->results[2].noise, 0.0);
            }
        }
    }
}

}  // namespace
