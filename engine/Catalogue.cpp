/*
 * Holds the measured Kv and z columns of the valve family and answers lookups on them: which
 * opening passes a Kv, which z belongs to an opening, and which Kv range the family covers. The
 * plain rows are copied once into CValveSize objects, and the lookups read those copies. An
 * opening from OpeningForKv can go on to ZAtOpening, but a caller has to test for -1.0 in between,
 * because that value marks a size that can't pass the Kv.
 */
#include "engine/Catalogue.h"

#include <algorithm>
#include <cmath>

// Kv in m3/h at the openings 1.0, 1.5, ... 9.0; z at the whole openings 0 ... 9; noise
// correction in dB. Every Kv column rises (DN 20 starts with two zeros); the lookup relies on it.
const ValveSizeData kValveSizeData[kCatalogueSizeCount] = {
    {20,
     {0.0, 0.0, 0.14, 0.28, 0.42, 0.61, 0.8, 1.02, 1.24, 1.64, 2.04, 2.64, 3.24, 3.84, 4.45, 5.04,
      5.83},
     {0.8, 0.8, 0.73, 0.65, 0.6, 0.52, 0.45, 0.39, 0.34, 0.33},
     0.0},
    {25,
     {0.0, 0.35, 0.49, 0.99, 1.36, 1.66, 2.0, 2.4, 3.0, 3.5, 4.5, 5.1, 6.7, 7.3, 9.3, 10.0, 12.65},
     {0.8, 0.8, 0.72, 0.61, 0.56, 0.5, 0.44, 0.38, 0.34, 0.32},
     0.0},
    {32,
     {0.39, 0.57, 0.83, 1.08, 1.44, 1.8, 2.3, 2.74, 3.42, 4.21, 5.11, 5.97, 7.27, 8.64, 10.08,
      11.52, 13.14},
     {0.79, 0.71, 0.65, 0.59, 0.53, 0.48, 0.42, 0.37, 0.33, 0.31},
     0.0},
    {40,
     {0.6, 1.01, 1.48, 2.02, 2.7, 3.24, 3.96, 4.86, 5.98, 7.18, 8.57, 10.15, 12.31, 14.4, 17.64,
      20.88, 22.57},
     {0.78, 0.71, 0.64, 0.58, 0.52, 0.46, 0.41, 0.36, 0.32, 0.29},
     0.0},
    {50,
     {1.01, 1.7, 2.38, 3.28, 4.13, 5.49, 6.85, 8.39, 9.92, 12.41, 14.89, 18.46, 22.02, 26.73, 31.44,
      36.53, 41.62},
     {0.77, 0.72, 0.65, 0.61, 0.55, 0.46, 0.41, 0.35, 0.29, 0.27},
     0.0},
    {65,
     {2.52, 3.64, 4.75, 6.34, 7.92, 9.78, 11.63, 14.15, 16.67, 20.94, 25.2, 29.52, 33.84, 39.78,
      45.72, 53.46, 61.2},
     {0.76, 0.68, 0.62, 0.54, 0.48, 0.42, 0.37, 0.32, 0.27, 0.26},
     0.0},
    {80,
     {3.42, 5.37, 7.31, 10.23, 13.14, 16.11, 19.08, 23.31, 27.54, 33.21, 38.88, 46.26, 53.64, 64.62,
      75.6, 91.8, 108.0},
     {0.75, 0.68, 0.61, 0.53, 0.47, 0.41, 0.36, 0.32, 0.27, 0.24},
     0.5},
    {100,
     {6.48, 9.47, 12.46, 16.28, 20.09, 24.45, 28.84, 35.82, 42.84, 51.84, 60.84, 75.42, 90.0, 113.4,
      136.8, 169.2, 216.0},
     {0.74, 0.68, 0.61, 0.55, 0.49, 0.42, 0.37, 0.31, 0.26, 0.22},
     0.5},
    {125,
     {6.84, 13.32, 18.0, 24.3, 30.6, 37.8, 45.0, 55.26, 65.52, 81.72, 97.92, 121.86, 145.8, 177.3,
      208.8, 251.3, 293.8},
     {0.73, 0.67, 0.59, 0.5, 0.43, 0.36, 0.31, 0.25, 0.22, 0.2},
     0.5},
    {150,
     {13.37, 19.54, 25.7, 33.93, 42.15, 52.01, 61.86, 78.33, 94.79, 116.2, 137.6, 175.5, 213.4,
      258.5, 303.5, 361.2, 418.9},
     {0.72, 0.63, 0.56, 0.48, 0.42, 0.32, 0.27, 0.21, 0.18, 0.17},
     0.5},
    {200,
     {19.7, 20.2, 38.4, 51.1, 63.8, 79.3, 95.0, 121.0, 147.0, 183.0, 219.0, 282.0, 325.0, 417.0,
      486.0, 576.0, 660.0},
     {0.71, 0.61, 0.53, 0.44, 0.37, 0.28, 0.22, 0.17, 0.15, 0.13},
     0.5},
    {250,
     {35.0, 51.2, 66.5, 90.0, 110.0, 140.0, 165.0, 215.0, 260.0, 325.0, 380.0, 500.0, 576.0, 740.0,
      866.0, 1020.0, 1170.0},
     {0.7, 0.6, 0.5, 0.4, 0.32, 0.22, 0.17, 0.13, 0.11, 0.09},
     1.5},
    {300,
     {54.5, 80.0, 105.0, 142.0, 176.0, 220.0, 260.0, 336.0, 408.0, 510.0, 600.0, 785.0, 950.0,
      1156.0, 1353.0, 1594.0, 1840.0},
     {0.69, 0.59, 0.5, 0.39, 0.25, 0.16, 0.12, 0.09, 0.06, 0.05},
     2.0},
};

// Each object is built from the row at the same index, so the sizes keep the order of the rows.
// CValveSize has no default constructor: when kCatalogueSizeCount grows, the array doesn't compile
// until the new entry is added here too.
const CValveSize g_valveCatalogue[kCatalogueSizeCount] = {
    CValveSize(kValveSizeData[0]),  CValveSize(kValveSizeData[1]),  CValveSize(kValveSizeData[2]),
    CValveSize(kValveSizeData[3]),  CValveSize(kValveSizeData[4]),  CValveSize(kValveSizeData[5]),
    CValveSize(kValveSizeData[6]),  CValveSize(kValveSizeData[7]),  CValveSize(kValveSizeData[8]),
    CValveSize(kValveSizeData[9]),  CValveSize(kValveSizeData[10]), CValveSize(kValveSizeData[11]),
    CValveSize(kValveSizeData[12]),
};

CValveSize::CValveSize(const ValveSizeData& data)
    : m_nSize(data.size), m_dNoiseCorrection(data.noiseCorrection) {
    for (int k = 0; k < kKvTableSize; ++k)
        m_dKvTable[k] = data.kv[k];
    for (int k = 0; k < kZTableSize; ++k)
        m_dZTable[k] = data.z[k];
}

// Finds the first entry above kv and interpolates within the half step before it. For DN 25 and kv
// 2.2 that entry is 2.4 at index 7, so the result is 4.0 + 0.5 * 0.2 / 0.4 = 4.25.
double CValveSize::OpeningForKv(double kv) const {
    // Equal entries are passed over, so a kv on a table entry lands exactly on its opening
    // and the result always stays below 9.0.
    // Below the smallest measured Kv the valve is closed (DN 20's table starts with zeros):
    // nothing there can be set, so such a size can't pass kv, as a size too large can't.
    if (kv < SmallestMeasuredKv()) return -1.0;
    int k = 0;
    // With the negated less-than a NaN runs to the end of the table and gets -1.0 as well.
    while (k < kKvTableSize && !(kv < m_dKvTable[k]))
        ++k;
    if (k == kKvTableSize || k == 0) return -1.0;
    // The entry at k is above kv and the one at k - 1 is not, so the divisor is above 0 even where
    // neighbouring entries are equal.
    return 1.0 + 0.5 * (k - 1) +
           0.5 * (kv - m_dKvTable[k - 1]) / (m_dKvTable[k] - m_dKvTable[k - 1]);
}

// Takes the first entry above 0, which is the smallest only because the columns rise; DN 20 gives
// 0.14.
double CValveSize::SmallestMeasuredKv() const {
    for (double kv : m_dKvTable) {
        if (kv > 0.0) return kv;
    }
    return 0.0;
}

// The pointer leads into the static catalogue, so the caller must not delete it.
const CValveSize* CatalogueSize(int dn) {
    for (const CValveSize& size : g_valveCatalogue) {
        if (size.m_nSize == dn) return &size;
    }
    return nullptr;
}

// Compares all sizes, so the result doesn't depend on their order; the present data gives 0.14 (DN
// 20) and 1840 (DN 300).
void CatalogueKvRange(double& smallest, double& largest) {
    smallest = g_valveCatalogue[0].SmallestMeasuredKv();
    largest = 0.0;
    for (const CValveSize& size : g_valveCatalogue) {
        smallest = std::min(smallest, size.SmallestMeasuredKv());
        largest = std::max(largest, size.m_dKvTable[kKvTableSize - 1]);
    }
}

// Interpolates down from the next whole opening. DN 25 at 4.25 takes 0.5 at 5 and 0.56 at 4: 0.5 +
// 0.75 * 0.06 = 0.545.
double CValveSize::ZAtOpening(double opening) const {
    int upper = static_cast<int>(std::ceil(opening));
    if (upper < 0) upper = 0;
    if (upper > kZTableSize - 1) upper = kZTableSize - 1;
    const double zUpper = m_dZTable[upper];
    // Index 0 has no lower neighbour; using its value twice makes the slope 0, so an opening of 0
    // or less gets the first z.
    const double zLower = upper > 0 ? m_dZTable[upper - 1] : zUpper;
    return zUpper - (upper - opening) * (zUpper - zLower);
}
