/*
 * Tests which size is recommended for a duty and how each row is explained in words. Real duties
 * go through the sizing run first and its rows are handed to RecommendedRow, while hand-made rows
 * probe the thresholds one at a time. A row has to have its setting inside the band as the table
 * displays it, and with the noise option also be free of cavitation and quiet. RowAssessment then
 * takes the recommended size, not the row index, to word its verdict.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Recommendation.h"
#include "tests/support/TestPaths.h"

namespace {

// Takes the input by value because PrepareSizingInput writes the Kv into it; the caller's duty
// stays as it was. The check is an EXPECT since ASSERT macros cannot be used in a function that
// returns a value.
std::vector<SizingResult> SizeRows(SizingInput input) {
    EXPECT_TRUE(PrepareSizingInput(input));
    return SizingResults(input, TestDataDir());
}

// Pressures are in bar, flow in m3/h and temperature in C. The Kv is not set here, as preparing
// the duty works it out from drop and flow.
SizingInput Duty(double pressureDrop, double flow, double inletPressure, double temperature,
                 bool noiseOption) {
    SizingInput input;
    input.pressureDrop = pressureDrop;
    input.flow = flow;
    input.inletPressure = inletPressure;
    input.temperature = temperature;
    input.noiseOption = noiseOption;
    return input;
}

struct DutyCase {
    const char* what;
    SizingInput input;
    int expectedSize;  // 0 for none
};

TEST(Recommendation, RealDuties) {
    SizingInput kvOnly;
    kvOnly.useParameters = false;
    kvOnly.kv = 0.3;
    const DutyCase cases[] = {
        // DN 25 (8.8) and DN 32 (8.5) have little reserve.
        {"the default duty", Duty(0.1, 3.6, 2.0, 50.0, false), 40},
        {"every setting below 5", kvOnly, 0},
        // DN 40 at 6.5 is the smallest in the band; at 4 bar and 50 C the published method
        // gives it 39.5 dB(A), so the option passes it over for DN 50 at 5.1 (33.3 dB(A)).
        {"quiet enough without the option", Duty(0.6, 8.0, 4.0, 50.0, false), 40},
        {"noise passes sizes over", Duty(0.6, 8.0, 4.0, 50.0, true), 50},
        // Every size cavitates or is loud at 1.2 bar across.
        {"nothing quiet", Duty(1.2, 20.0, 3.0, 80.0, true), 0},
    };
    for (const DutyCase& c : cases) {
        const std::vector<SizingResult> rows = SizeRows(c.input);
        const int best = RecommendedRow(rows.data(), rows.size(), c.input.noiseOption, Balancing);
        // RecommendedRow gives an index into the rows, negative for no recommendation, so it is
        // turned into a size before comparing.
        EXPECT_EQ(best < 0 ? 0 : rows[best].size, c.expectedSize) << c.what;
        if (c.input.noiseOption || best < 0) continue;
        // Without the option the setting alone decides, so no smaller size before the chosen one
        // may lie in the band. With the option this would not hold: DN 40 at 6.5 is passed over
        // for its noise.
        for (int i = 0; i < best; ++i)
            EXPECT_FALSE(rows[i].opening >= 5.0 && rows[i].opening <= 8.0) << c.what;
    }
    const std::vector<SizingResult> rows = SizeRows(Duty(0.1, 3.6, 2.0, 50.0, false));
    EXPECT_NEAR(rows[RecommendedRow(rows.data(), rows.size(), false, Balancing)].opening, 6.785694,
                1e-6);
    const std::vector<SizingResult> small = SizeRows(kvOnly);
    // Makes sure the Kv of 0.3 does list sizes, so having no recommendation comes from their low
    // settings and not from an empty table.
    ASSERT_FALSE(small.empty());
    for (const SizingResult& row : small)
        EXPECT_LT(row.opening, 5.0);
}

struct Case {
    const char* what;
    // Rows that leave out the last value have noise data; series falls back to balancing where a
    // case does not name one.
    std::vector<SizingResult> rows;  // size, opening, cavitation, noise, noise data missing
    bool option;
    int expectedSize;  // 0 for none
    int series = Balancing;
};

TEST(Recommendation, ThresholdsOverSmallTables) {
    const Case cases[] = {
        {"band edges count", {{25, 8.0, 1, 1}, {32, 5.0, 1, 1}}, false, 25},
        // The cells show "%.2g": 8.04 reads "8" and 4.96 reads "5", inside the band.
        {"shown as the band's edges", {{25, 8.04, 1, 1}}, false, 25},
        {"shown as the lower edge", {{25, 4.96, 1, 1}}, false, 25},
        {"shown just outside the band", {{25, 8.06, 1, 1}, {32, 4.94, 1, 1}}, false, 0},
        // Percentages: 5.0 ... 8.0 is 61.7 % ... 90.4 %, shown "62%" ... "90%".
        {"control: 4.99 shows 62%", {{25, 4.99, 1, 1}}, false, 25, Control},
        {"control: 4.93 shows 61%", {{25, 4.93, 1, 1}}, false, 0, Control},
        {"control: 8.005 shows 90%", {{25, 8.005, 1, 1}}, false, 25, Control},
        {"control: 8.02 shows 91%", {{25, 8.02, 1, 1}}, false, 0, Control},
        {"smallest wins", {{40, 6.0, 1, 1}, {50, 5.5, 1, 1}}, false, 40},
        {"order does not matter", {{50, 5.5, 1, 1}, {40, 6.0, 1, 1}}, false, 40},
        {"cavitation word passed over", {{40, 6.0, 1.2, 30}, {50, 5.5, 0.9, 30}}, true, 50},
        {"cavitation 1.0 is no warning", {{40, 6.0, 1.0, 30}}, true, 40},
        {"35 dB(A) is noisy", {{40, 6.0, 0.5, 35.0}, {50, 5.5, 0.5, 34.4}}, true, 50},
        // The cell shows 34.507 as "35".
        {"noise shown as 35", {{40, 6.0, 0.5, 34.507}, {50, 5.5, 0.5, 34.49}}, true, 50},
        {"unknown noise is never quiet", {{40, 6.0, 0.5, 0.0, true}, {50, 5.5, 0.5, 30}}, true, 50},
        {"without the option the figures do not count", {{40, 6.0, 1.5, 50}}, false, 40},
        {"no rows", {}, false, 0},
    };
    for (const Case& c : cases) {
        // For the case without rows data() may be null, so the count of 0 has to be enough to
        // return no recommendation.
        const int best = RecommendedRow(c.rows.data(), c.rows.size(), c.option, c.series);
        EXPECT_EQ(best < 0 ? 0 : c.rows[best].size, c.expectedSize) << c.what;
    }
}

struct AssessmentCase {
    SizingResult row;
    bool option;
    // The recommended size, 0 for none. It decides between "Recommended" and "a smaller size
    // fits", which is said only of rows above it: DN 50 at 6.5 with DN 65 recommended does not get
    // it.
    int recommended;
    const char* expected;
    int series = Balancing;
};

TEST(Recommendation, RowAssessmentSaysWhatSpeaksForOrAgainst) {
    // Cavitation and noise are mentioned only with the option on. In these rows 1.2 reads
    // "cavitation" and 1.45 "heavy cavitation".
    const AssessmentCase cases[] = {
        {{40, 6.8, 1, 1}, false, 40, "Recommended: good setting"},
        {{40, 6.8, 0.8, 30}, true, 40, "Recommended: good setting, no cavitation, below 35 dB(A)"},
        {{25, 8.8, 1, 1}, false, 40, "Little reserve"},
        {{100, 1.8, 1, 1}, false, 40, "Coarse setting"},
        {{65, 3.9, 1, 1}, false, 40, "Setting below 5.0"},
        {{50, 5.3, 1, 1}, false, 40, "Good setting, a smaller size fits"},
        {{40, 8.1, 1.45, 72}, true, 0, "Little reserve, heavy cavitation, noise 35 dB(A) or more"},
        {{50, 6.5, 1.2, 20}, true, 65, "Good setting, cavitation"},
        {{40, 6.0, 0.5, 34.507}, true, 0, "Good setting, noise 35 dB(A) or more"},
        {{40, 6.0, 0.5, 0.0, true}, true, 0, "Good setting, no noise data"},
        {{40, 8.04, 1, 1}, false, 40, "Recommended: good setting"},
        // The control series says the band in its percentages (3.9 is 51.1 %).
        {{65, 3.9, 1, 1}, false, 40, "Setting below 62%", Control},
        {{25, 8.8, 1, 1}, false, 40, "Little reserve", Control},
        {{100, 1.8, 1, 1}, false, 40, "Coarse setting", Control},
    };
    for (const AssessmentCase& c : cases)
        EXPECT_EQ(RowAssessment(c.row, c.option, c.series, c.recommended), c.expected);
}

TEST(Recommendation, BandInTheWordsOfTheSeries) {
    EXPECT_EQ(RecommendedBandText(Balancing), "5.0 and 8.0");
    // The edges 61.7 % and 90.4 % are rounded to whole percentages, just as the cells show them.
    EXPECT_EQ(RecommendedBandText(Control), "62% and 90%");
}

}  // namespace
