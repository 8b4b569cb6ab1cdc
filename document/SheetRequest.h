#pragma once

#include <string>

#include "document/EnteredDuty.h"
#include "document/SheetModel.h"
#include "document/ValveRecord.h"
#include "engine/ControlValve.h"
#include "engine/Sizing.h"

// What the calculation sheet of one size is worked out from.

// The duty as the engineer gave it, each figure with its unit as shown ("0,5 l/s", "15 kPa");
// the sheet names it beside the base units. An empty text is not named.
struct TypedDuty {
    std::string flow;
    std::string pressureDrop;
    std::string kv;
    std::string inletPressure;
    std::string temperature;
};

// The duty as the sizing run took it (base units, Kv prepared), the size and its opening,
// and the size's correction table.
struct SheetRequest {
    SizingInput input;
    int size = 0;                         // DN
    double opening = 0.0;                 // from the size's Kv table
    const double* tableValues = nullptr;  // the size's 110 corrections; null: file missing
    TypedDuty typed{};                    // named beside the base units where given
    // The unit the inlet pressure was entered in: a gauge unit is said on the sheet.
    int inletPressureUnit = 0;
    // A control valve's circuit (base units): the sheet then works out how it controls there.
    bool hasCircuit = false;
    ControlDuty circuit{};
};

// Gives the request the control valve's circuit of `duty`, where it has one (the request's
// input prepared from the same duty).
void SetRequestCircuit(SheetRequest& request, const EnteredDuty& duty);

// True when the duty's inlet pressure and temperature let the noise and cavitation method be
// worked out (the checks of the noise option: 0 < p1 <= 40 bar, 0 ... 200 C, 0 < x <= 1).
bool NoiseMethodApplies(const SizingInput& input);

// Refuses a sheet: `reason` gets the English text and `reasonForm`, where asked for, how it
// was put together. Always false.
bool RefuseSheet(ComposedText form, std::string& reason, ComposedText* reasonForm);

// The duty of a listed valve read back from its texts (base units, Kv prepared) and its size
// and opening; false with a reason (in English, and how it was put together where asked for)
// when the texts give no duty that size can pass.
bool SheetRequestOfRecord(const CValveRecord& record, SheetRequest& request, std::string& reason,
                          ComposedText* reasonForm = nullptr);
