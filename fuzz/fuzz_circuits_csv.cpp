// Feeds any bytes as a circuits CSV file: the reader reads it whole or refuses it with a
// message and no circuits, and what it reads holds only values the method can take; the
// circuits read are balanced without a fault.

#include <cmath>

#include "document/CircuitReader.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteInputFile(fuzz::Bytes(data, size));
    std::vector<Circuit> circuits;
    std::string message;
    if (!ReadCircuitsCsv(path, circuits, message)) {
        fuzz::Check(circuits.empty(), "a refused file gives no circuits");
        fuzz::Check(!message.empty(), "a refused file is told why");
        return 0;
    }
    fuzz::Check(!circuits.empty(), "a file read holds a circuit");
    for (const Circuit& c : circuits) {
        fuzz::Check(!c.name.empty(), "every circuit has a name");
        if (c.fromHeatLoad) {
            fuzz::Check(std::isfinite(c.heatLoad) && c.heatLoad > 0.0, "a load above 0");
            fuzz::Check(std::isfinite(c.temperatureDifference) && c.temperatureDifference > 0.0,
                        "a temperature difference above 0");
        } else {
            fuzz::Check(std::isfinite(c.flow) && c.flow > 0.0, "a flow above 0");
        }
        fuzz::Check(std::isfinite(c.pressureDrop) && c.pressureDrop >= 0.0, "a drop of 0 or more");
        fuzz::Check(c.controlValveKvs >= 0.0, "no negative Kvs");
    }
    const BalancingResult result = BalanceSystem(circuits, SystemData(), NoiseTableSet());
    fuzz::Check(result.circuits.size() == circuits.size(), "one result per circuit");
    fuzz::Check(result.indexCircuit >= 0 && result.indexCircuit < static_cast<int>(circuits.size()),
                "an index circuit among them");
    return 0;
}
