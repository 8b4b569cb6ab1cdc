#pragma once

#include <vector>

#include "engine/Catalogue.h"
#include "engine/NoiseTable.h"

// One duty through the catalogue: which sizes pass it, at which opening.

enum ValveSeries : int { Balancing = 1, Control = 2 };

// Which prediction gives the rows their sound level and cavitation words: the
// correction-table method (VDMA 24422 terms with the size's correction table), or
// IEC 60534-8-4. The cavitation figure is the correction-table method's either way.
enum class NoiseMethod : int { Tables = 0, Iec = 1 };

// The duty in base units: bar (inlet pressure absolute), m3/h, C.
struct SizingInput {
    bool useParameters = true;  // Kv from flow and pressure drop; false: Kv entered
    double pressureDrop = 0.1;
    double flow = 3.6;
    double inletPressure = 2.0;
    double temperature = 50.0;
    double kv = 1.0;
    bool noiseOption = false;
    NoiseMethod noiseMethod = NoiseMethod::Tables;
};

struct SizingResult {
    int size = 0;             // DN
    double opening = 0.0;     // 1.0 <= opening < 9.0
    double cavitation = 1.0;  // cavitation figure, 1.0 without the option
    double noise = 1.0;       // dB(A); 0.0 when the data file is missing; 1.0 without the option
    // With the option: the level could not be worked out (tables: the size's data file unread
    // or damaged; IEC: the duty beyond the method's range); `noise` is then 0.0.
    bool noiseDataMissing = false;
    // With the option: the pressure drop is at or past the choked limit at this opening, so
    // the Kv = Q / sqrt(dp) it was sized with understates what the valve must pass.
    bool choked = false;
    NoiseMethod noiseMethod = NoiseMethod::Tables;  // which method gave `noise`
    bool iecCavitating = false;                     // IEC: xF > xFzp1, the method's onset
    bool noiseBeyondRange = false;                  // IEC: xF >= 1, where the method gives no level
};

class SizingReceiver {
public:
    virtual ~SizingReceiver() = default;
    virtual void OnNoiseDataMissing() = 0;
    virtual void OnSizingResult(const SizingResult& result) = 0;
    // A size's noise file was read but holds an entry no correction can have (see
    // DlfValuesSound); the size gets no noise level. Once per damaged file and run, before
    // anything is reported for that size; `path` names the file.
    virtual void OnNoiseDataDamaged(const char* path) { (void)path; }
};

// Computes the required Kv (m3/h) in parameters mode and checks the duty; false = rejected
// (also when a value is out of range, see DutyValueOutOfRange).
bool PrepareSizingInput(SizingInput& input);

// The values of a duty that can be out of range.
enum class DutyValue { None, PressureDrop, Flow, Kv };
// Which value of a duty in parameters mode (pressure drop in bar, flow in m3/h, the Kv worked
// out from them in m3/h) is not finite or lies beyond anything a valve is sized for; None
// when all are in range or the Kv was entered.
DutyValue DutyValueOutOfRange(const SizingInput& input);
// True when a size (DN) may run at an inlet pressure (bar abs) and temperature (C).
bool WithinPressureLimits(int size, double inletPressure, double temperature);
// Reports every catalogue size that passes the duty, smallest first; the noise tables are
// read afresh from <dataDir>/dlf<size>.prn for every size (dataDir defaults to "data").
void RunSizing(const SizingInput& input, SizingReceiver& receiver, const char* dataDir = "data");

// The results of one run (as RunSizing reports them, smallest size first) as a list, for
// callers that want the rows rather than the callbacks.
std::vector<SizingResult> SizingResults(const SizingInput& input, const char* dataDir = "data");

// The 13 noise tables read once, for callers that size many duties in a row.
struct NoiseTableSet {
    struct Entry {
        bool loaded = false;   // the file could be read and its entries are sound
        bool damaged = false;  // the file was read but holds entries no correction can have
        char path[kDlfPathCapacity] = {};
        double values[kDlfValueCount] = {};
    };
    Entry tables[kCatalogueSizeCount];
};
// Reads every size's table from <dataDir>; missing files are marked as not loaded.
void LoadNoiseTableSet(NoiseTableSet& set, const char* dataDir);
// As RunSizing, with tables read beforehand instead of the files.
void RunSizing(const SizingInput& input, SizingReceiver& receiver, const NoiseTableSet& tables);
