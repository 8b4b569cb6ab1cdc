#include "engine/Sizing.h"

#include <cmath>
#include <cstring>

#include "engine/Catalogue.h"
#include "engine/IecNoiseAssumptions.h"
#include "engine/Noise.h"
#include "engine/NoiseTable.h"
#include "engine/VapourPressure.h"

namespace {

// Far beyond any water valve (a flow of a billion m3/h, a pressure of a billion bar, a Kv a
// million times the largest size's), yet short enough that every text of the duty stays a
// readable number.
constexpr double kMaxDutyValue = 1e9;
// A Kv below this passes no size and its text would need more digits than anyone reads.
constexpr double kMinComputedKv = 1e-6;

bool WithinBound(double value) {
    return std::isfinite(value) && std::fabs(value) <= kMaxDutyValue;
}

}  // namespace

DutyValue DutyValueOutOfRange(const SizingInput& input) {
    if (!input.useParameters) return DutyValue::None;
    if (!WithinBound(input.pressureDrop)) return DutyValue::PressureDrop;
    if (!WithinBound(input.flow)) return DutyValue::Flow;
    if (!WithinBound(input.kv) || std::fabs(input.kv) < kMinComputedKv) return DutyValue::Kv;
    return DutyValue::None;
}

bool PrepareSizingInput(SizingInput& input) {
    if (input.useParameters) {
        if (!(input.pressureDrop > 0.0) || !(input.flow > 0.0)) return false;
        input.kv = input.flow / std::sqrt(input.pressureDrop);
        if (DutyValueOutOfRange(input) != DutyValue::None) return false;
    }
    if (!input.noiseOption) return true;
    if (!(input.inletPressure > 0.0) || !(input.inletPressure <= 40.0)) return false;
    if (!(input.temperature >= 0.0) || !(input.temperature <= 200.0)) return false;
    const double pv = VapourPressure(input.temperature);
    const double x = input.pressureDrop / (input.inletPressure - pv);
    return x <= 1.0 && x > 0.0;
}

bool WithinPressureLimits(int size, double inletPressure, double temperature) {
    // Division by 3 as a multiplication by the double nearest 1/3; equality passes.
    const double third = 0.3333333333333333;
    if (size <= 50 && temperature <= 90.0 && inletPressure > 40.0) return false;
    if (temperature > 90.0 && inletPressure > 40.0 - (temperature - 90.0) * third) return false;
    if (size > 50 && temperature <= 135.0 && inletPressure > 25.0) return false;
    if (temperature > 135.0 && inletPressure > 25.0 - (temperature - 135.0) * third) return false;
    return true;
}

namespace {

enum class TableState { Loaded, Missing, Damaged };

// Whether a table just read can be used.
TableState StateOfRead(bool read, const DlfTable& table) {
    if (!read) return TableState::Missing;
    return DlfTableSound(table) ? TableState::Loaded : TableState::Damaged;
}

// The published method's level and onset take the place of the correction tables' level; the
// table's file still counts for its notice, but not for the level.
void GovernByIec(const CValveSize& size, double opening, const SizingInput& input,
                 SizingResult& result) {
    const IecNoiseResult iec = IecNoiseForDuty(size, opening, input);
    result.noiseMethod = NoiseMethod::Iec;
    result.iecCavitating = iec.cavitating;
    result.noiseBeyondRange = iec.beyondRange;
    result.noiseDataMissing = iec.beyondRange;
    result.noise = iec.beyondRange ? 0.0 : iec.LpAe1m;
}

// The walk over the catalogue; `loadTable` fills the run's table for one catalogue entry and
// says whether its data could be read and used.
template <typename LoadTable>
void WalkCatalogue(const SizingInput& input, SizingReceiver& receiver, DlfTable& table,
                   LoadTable loadTable) {
    bool missingReported = false;
    for (int i = 0; i < kCatalogueSizeCount; ++i) {
        const CValveSize& size = g_valveCatalogue[i];
        const double opening = size.OpeningForKv(input.kv);
        if (opening == -1.0) continue;
        SizingResult result;
        result.size = size.m_nSize;
        result.opening = opening;
        if (input.noiseOption) {
            result.cavitation = size.CavitationFigure(opening, input.inletPressure,
                                                      input.temperature, input.pressureDrop);
            result.choked = IsChokedFlow(opening, input);
            table.size = size.m_nSize;
            const TableState state = loadTable(i, table);
            if (state == TableState::Loaded) {
                result.noise = PredictNoise(size, opening, input, table);
            } else if (state == TableState::Damaged) {
                result.noise = 0.0;
                result.noiseDataMissing = true;
                receiver.OnNoiseDataDamaged(table.path);
            } else {
                result.noise = 0.0;
                result.noiseDataMissing = true;
                if (!missingReported) {
                    missingReported = true;
                    receiver.OnNoiseDataMissing();
                }
            }
        }
        if (input.noiseOption && input.noiseMethod == NoiseMethod::Iec)
            GovernByIec(size, opening, input, result);
        if (!WithinPressureLimits(size.m_nSize, input.inletPressure, input.temperature)) continue;
        receiver.OnSizingResult(result);
    }
}

}  // namespace

void RunSizing(const SizingInput& input, SizingReceiver& receiver, const char* dataDir) {
    // One table for the whole run, refilled for every size; nothing is cached between runs.
    DlfTable table;
    WalkCatalogue(input, receiver, table, [dataDir](int, DlfTable& t) {
        const bool read = SetDlfPath(t, dataDir, t.size) && t.Load();
        return StateOfRead(read, t);
    });
}

void LoadNoiseTableSet(NoiseTableSet& set, const char* dataDir) {
    DlfTable table;
    for (int i = 0; i < kCatalogueSizeCount; ++i) {
        NoiseTableSet::Entry& entry = set.tables[i];
        const bool read = SetDlfPath(table, dataDir, g_valveCatalogue[i].m_nSize) && table.Load();
        const TableState state = StateOfRead(read, table);
        entry.loaded = state == TableState::Loaded;
        entry.damaged = state == TableState::Damaged;
        std::memcpy(entry.path, table.path, sizeof entry.path);
        if (entry.loaded) std::memcpy(entry.values, table.values, sizeof entry.values);
    }
}

void RunSizing(const SizingInput& input, SizingReceiver& receiver, const NoiseTableSet& tables) {
    DlfTable table;
    WalkCatalogue(input, receiver, table, [&tables](int index, DlfTable& t) {
        const NoiseTableSet::Entry& entry = tables.tables[index];
        if (entry.damaged) {
            // Only a damaged table needs its name, for the warning.
            std::memcpy(t.path, entry.path, sizeof t.path);
            return TableState::Damaged;
        }
        if (!entry.loaded) return TableState::Missing;
        std::memcpy(t.values, entry.values, sizeof t.values);
        return TableState::Loaded;
    });
}

std::vector<SizingResult> SizingResults(const SizingInput& input, const char* dataDir) {
    class Collector : public SizingReceiver {
    public:
        void OnNoiseDataMissing() override {}
        void OnSizingResult(const SizingResult& result) override { results.push_back(result); }
        std::vector<SizingResult> results;
    } collector;
    RunSizing(input, collector, dataDir);
    return collector.results;
}
