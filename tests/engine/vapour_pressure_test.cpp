/*
 * Checks the vapour pressure lookup at, between, below and beyond its table entries, together with
 * the table index.
 */
#include <gtest/gtest.h>

#include "engine/VapourPressure.h"

namespace {

TEST(VapourPressure, InterpolatesTheTable) {
    const struct {
        double temperature;
        double expected;
    } cases[] = {
        {50, 0.123},  {55, 0.161},   {100, 1.013}, {200, 15.54}, {0.5, 0.0063},
        {135, 3.155}, {195, 14.045}, {0, 0.006},   {-5, 0.006},  {-300, 0.006},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(VapourPressure(c.temperature), c.expected, 1e-12) << c.temperature << " C";
    }
    EXPECT_EQ(VapourPressure(100), 1.013);  // a table temperature gives its entry exactly
}

TEST(VapourPressure, AboveTheTableGivesTheLastEntry) {
    EXPECT_EQ(VapourPressure(200.1), 15.54);
    EXPECT_EQ(VapourPressure(1e9), 15.54);
}

TEST(VapourPressure, TableIndex) {
    EXPECT_EQ(VapourTableIndex(0), 0);
    // With 200 at index 20, 45 gives 5, the entry for 50: the index is that of the entry at or
    // above the temperature, and -1 past the last.
    EXPECT_EQ(VapourTableIndex(45), 5);
    EXPECT_EQ(VapourTableIndex(200), 20);
    EXPECT_EQ(VapourTableIndex(200.1), -1);
}

}  // namespace
