#pragma once

#include <string>

#include "document/CircuitList.h"
#include "engine/Units.h"

// The worked example: three manifold loops of 0.7, 1.3 and 1.0 US gpm with drops of 1.13, 6.9
// and 4.32 psi, no control valves; loop 2 is the index circuit.
inline CircuitList WorkedLoops() {
    CircuitList list;
    const double gpm[] = {0.7, 1.3, 1.0}, psi[] = {1.13, 6.9, 4.32};
    for (int i = 0; i < 3; ++i) {
        Circuit c;
        c.name = "Loop " + std::to_string(i + 1);
        c.flow = FlowToM3h(gpm[i], Gpm);
        c.pressureDrop = PressureToBar(psi[i], Psi);
        list.circuits.push_back(c);
    }
    return list;
}
