/*
 * Turns chosen rows of a balancing result into valve records by sizing each valve again for its
 * own duty. A row's figures fill an EnteredDuty, a new SizingSession runs it, and the run's row
 * for the balanced size supplies the record; a size absent from the run gets a record built from
 * the balancing's figures. Rows that fail a check are skipped, so the result can be shorter than
 * `rows`.
 */
#include "document/CircuitValves.h"

#include "document/SizedValveTexts.h"
#include "document/SizingSession.h"
#include "document/ValveDuty.h"
#include "engine/Units.h"

std::vector<CValveRecord> BalancingValveRecords(const CircuitList& list,
                                                const BalancingResult& result,
                                                const std::vector<int>& rows,
                                                const NoiseTableSet& tables) {
    std::vector<CValveRecord> records;
    const SystemData& system = list.system;
    for (int row : rows) {
        // The sign is tested before the cast, which would turn -1 into a huge index. Both lists
        // are checked because the name below comes from list.circuits.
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
        // valveDrop is in bar: 0.12 bar is entered as 12 kPa, to agree with pressureDropUnit.
        entered.pressureDrop = PressureFromBar(c.valveDrop, KPa);
        entered.flow = c.flow;
        entered.inletPressure = system.inletPressure;
        entered.temperature = system.supplyTemperature;
        // Sized as the dialog sizes it, so that the record is the one its row would give.
        SizingSession session;
        if (!session.Run(entered, tables)) continue;
        const int sizeRow = session.RowOfSize(c.size);
        CValveRecord record;
        if (sizeRow >= 0) {
            record = session.RecordOf(static_cast<std::size_t>(sizeRow));
        } else {
            // A fixed size the run would not offer: its figures from the balancing.
            SizingResult sized;
            sized.size = c.size;
            sized.opening = c.opening;
            // Without a noise check both figures are set to 1.0 instead of being read from the
            // circuit.
            sized.cavitation = c.noiseChecked ? c.cavitation : 1.0;
            sized.noise = c.noiseChecked ? c.noise : 1.0;
            sized.noiseDataMissing = c.noiseDataMissing;
            ResultRowTexts texts;
            if (!BuildResultRow(sized, session.Duty(), texts)) continue;
            record = SizedValveRecord(ValveDutyOf(sized, session.Duty()), texts.record.m_strNotes);
        }
        const std::string& name = list.circuits[static_cast<std::size_t>(row)].name;
        // Circuit "C1" with the note "x" gives "C1, x"; with an empty note it gives "C1", without
        // a trailing comma.
        record.m_strNotes = record.m_strNotes.empty() ? name : name + ", " + record.m_strNotes;
        records.push_back(record);
    }
    return records;
}
