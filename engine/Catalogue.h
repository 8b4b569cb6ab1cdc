#pragma once

// The built-in valve family: 13 nominal sizes, DN 20 to DN 300.

constexpr int kKvTableSize = 17;  // openings 1.0, 1.5, ... 9.0
constexpr int kZTableSize = 10;   // whole openings 0 ... 9
constexpr int kCatalogueSizeCount = 13;

struct ValveSizeData {
    int size;
    double kv[kKvTableSize];
    double z[kZTableSize];
    double noiseCorrection;
};

class CValveSize {
public:
    explicit CValveSize(const ValveSizeData& data);
    virtual ~CValveSize() = default;

    // Opening (1.0 <= o < 9.0) at which this size passes kv (m3/h), or -1.0 when it cannot
    // (kv at or above the Kv at 9.0, or below the smallest measured, non-zero Kv).
    double OpeningForKv(double kv) const;
    // The smallest non-zero Kv of the table (m3/h): below it the valve is closed.
    double SmallestMeasuredKv() const;
    // Cavitation coefficient z (dimensionless) at an opening 0 ... 9, interpolated.
    double ZAtOpening(double opening) const;
    // Cavitation figure (dimensionless; 1 = onset, 2 = choked flow) at an opening for
    // p1 (bar abs), temperature (C) and pressure drop (bar).
    double CavitationFigure(double opening, double inletPressure, double temperature,
                            double pressureDrop) const;
    // Relative pressure ratio y = x / z (dimensionless) at an opening, same units as above.
    double RelativePressureRatio(double opening, double inletPressure, double temperature,
                                 double pressureDrop) const;

    int m_nSize;
    double m_dKvTable[kKvTableSize];
    double m_dZTable[kZTableSize];
    double m_dNoiseCorrection;
};

// The catalogue entry of a nominal size (DN), or nullptr when the catalogue has none.
const CValveSize* CatalogueSize(int dn);

// The Kv range (m3/h) the catalogue can be set to: the smallest measured Kv of any size and
// the largest size's Kv at 9.0 (which itself is just out of reach).
void CatalogueKvRange(double& smallest, double& largest);

extern const ValveSizeData kValveSizeData[kCatalogueSizeCount];
extern const CValveSize g_valveCatalogue[kCatalogueSizeCount];
