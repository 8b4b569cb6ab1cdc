#include <gtest/gtest.h>

#include "engine/Catalogue.h"

namespace {

const CValveSize& Size(int dn) {
    const CValveSize* size = CatalogueSize(dn);
    if (size == nullptr) {
        ADD_FAILURE() << "no DN " << dn;
        return g_valveCatalogue[0];
    }
    return *size;
}

TEST(Catalogue, LooksUpASizeByItsNominalSize) {
    // The nominal sizes of the family are found, each entry holding its own size's data.
    for (int dn : {20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300}) {
        const CValveSize* size = CatalogueSize(dn);
        ASSERT_NE(size, nullptr) << dn;
        EXPECT_EQ(size->m_nSize, dn);
    }
    // Sizes the family doesn't make are not, nor anything that is no size at all.
    for (int dn : {0, -20, 15, 21, 70, 90, 350, 1000})
        EXPECT_EQ(CatalogueSize(dn), nullptr) << dn;
    EXPECT_EQ(Size(300).m_dKvTable[16], 1840.0);
    EXPECT_EQ(Size(250).m_dNoiseCorrection, 1.5);
    EXPECT_EQ(Size(300).m_dNoiseCorrection, 2.0);
}

struct OpeningCase {
    int dn;
    double kv;
    double expected;  // -1.0 for none
};

const OpeningCase kOpenings[] = {
    {50, 5.49, 3.5},  // on a table entry: exact
    {65, 10.0, 3.5 + 0.5 * (10 - 9.78) / (11.63 - 9.78)},
    {300, 1840.0, -1.0},  // the entry at 9.0 is not passed
    {300, 1839.99, 8.5 + 0.5 * (1839.99 - 1594) / (1840 - 1594)},
    // Below the smallest measured (non-zero) Kv the valve is closed: no setting passes it, on
    // DN 20 (0.14 at 2.0, zeros before) and DN 25 (0.35 at 1.5, zero at 1.0) as on DN 32.
    {20, 0.1, -1.0},
    {20, 0.0001, -1.0},
    {20, 0.0, -1.0},
    {20, 0.14, 2.0},  // the first measured Kv is passed at its own setting
    {20, 0.2, 2.0 + 0.5 * (0.2 - 0.14) / (0.28 - 0.14)},
    {25, 0.1, -1.0},
    {25, 0.0001, -1.0},
    {25, 0.0, -1.0},
    {25, 0.3499, -1.0},  // just below its first measured Kv
    {25, 0.35, 1.5},
    {32, 0.1, -1.0},  // below the Kv at 1.0
    {32, 0.39, 1.0},
    {300, 0.1, -1.0},
    {20, -1.0, -1.0},
    {300, -1.0, -1.0},
    {65, 100.0, -1.0},
    {80, 100.0, 8.5 + 0.5 * (100 - 91.8) / (108 - 91.8)},  // 8.753086
    {300, 100.0, 1.9},
};

TEST(Catalogue, OpeningForKvInterpolatesBetweenHalfSteps) {
    for (const OpeningCase& c : kOpenings) {
        const double opening = Size(c.dn).OpeningForKv(c.kv);
        if (c.expected == -1.0) {
            EXPECT_EQ(opening, -1.0) << "DN " << c.dn << " kv " << c.kv;
        } else {
            EXPECT_NEAR(opening, c.expected, 1e-12) << "DN " << c.dn << " kv " << c.kv;
            EXPECT_LT(opening, 9.0);
        }
    }
    EXPECT_EQ(Size(50).OpeningForKv(5.49), 3.5);
    EXPECT_NEAR(Size(80).OpeningForKv(100.0), 8.753086, 1e-6);
}

TEST(Catalogue, NegativeKvHasNoOpeningOnAnySize) {
    for (const CValveSize& s : g_valveCatalogue)
        EXPECT_EQ(s.OpeningForKv(-0.5), -1.0);
}

TEST(Catalogue, KvRangeRunsFromTheSmallestMeasuredKvToTheLargestSizesTop) {
    EXPECT_EQ(Size(20).SmallestMeasuredKv(), 0.14);
    EXPECT_EQ(Size(25).SmallestMeasuredKv(), 0.35);
    EXPECT_EQ(Size(300).SmallestMeasuredKv(), 54.5);
    double smallest = 0.0;
    double largest = 0.0;
    CatalogueKvRange(smallest, largest);
    EXPECT_EQ(smallest, 0.14);
    EXPECT_EQ(largest, 1840.0);
}

TEST(Catalogue, ZAtOpeningInterpolatesBetweenWholeOpenings) {
    EXPECT_DOUBLE_EQ(Size(50).ZAtOpening(3.5), 0.58);
    EXPECT_EQ(Size(50).ZAtOpening(3.0), 0.61);
    EXPECT_DOUBLE_EQ(Size(20).ZAtOpening(1.5), 0.765);
    EXPECT_EQ(Size(20).ZAtOpening(0.0), 0.8);
    EXPECT_EQ(Size(300).ZAtOpening(9.0), 0.05);
}

}  // namespace
