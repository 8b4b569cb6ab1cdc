#include "document/CircuitValves.h"

#include "document/SizedValveTexts.h"
#include "document/ValveDuty.h"
#include "engine/Units.h"

namespace {

// Keeps the run's result for one size.
class SizeReceiver : public SizingReceiver {
public:
    explicit SizeReceiver(int size) : m_size(size) {}
    void OnNoiseDataMissing() override {}
    void OnSizingResult(const SizingResult& result) override {
        if (result.size == m_size) {
            found = true;
            kept = result;
        }
    }
    bool found = false;
    SizingResult kept;

private:
    int m_size;
};

}  // namespace

std::vector<CValveRecord> BalancingValveRecords(const CircuitList& list,
                                                const BalancingResult& result,
                                                const std::vector<int>& rows,
                                                const NoiseTableSet& tables) {
    std::vector<CValveRecord> records;
    const SystemData& system = list.system;
    for (int row : rows) {
        if (row < 0 || static_cast<std::size_t>(row) >= result.circuits.size() ||
            static_cast<std::size_t>(row) >= list.circuits.size())
            continue;
        const CircuitResult& c = result.circuits[static_cast<std::size_t>(row)];
        if (!c.hasValve || c.valveDrop <= 0.0) continue;
        // As typed into the sizing dialog: kPa, m3/h, bar, C.
        EnteredDuty entered;
        entered.series = Balancing;
        entered.useParameters = true;
        entered.noiseOption = system.noiseCheck;
        entered.pressureDropUnit = KPa;
        entered.flowUnit = M3h;
        entered.inletPressureUnit = Bar;
        entered.temperatureUnit = Celsius;
        entered.pressureDrop = c.valveDrop * 100.0;
        entered.flow = c.flow;
        entered.inletPressure = system.inletPressure;
        entered.temperature = system.supplyTemperature;
        SizingInput input = SizingInputOf(entered);
        if (!PrepareSizingInput(input)) continue;
        entered.kv = input.kv;
        SizeReceiver receiver(c.size);
        RunSizing(input, receiver, tables);
        SizingResult sized = receiver.kept;
        if (!receiver.found) {
            // A fixed size the run would not offer: its figures from the balancing.
            sized.size = c.size;
            sized.opening = c.opening;
            sized.cavitation = c.noiseChecked ? c.cavitation : 1.0;
            sized.noise = c.noiseChecked ? c.noise : 1.0;
            sized.noiseDataMissing = c.noiseDataMissing;
        }
        ResultRowTexts texts;
        if (!BuildResultRow(sized, entered, texts)) continue;
        texts.record.m_duty = ValveDutyOf(sized, entered);
        const std::string& name = list.circuits[static_cast<std::size_t>(row)].name;
        texts.record.m_strNotes =
            texts.record.m_strNotes.empty() ? name : name + ", " + texts.record.m_strNotes;
        records.push_back(texts.record);
    }
    return records;
}
