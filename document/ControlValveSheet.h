#pragma once

#include "document/SheetModel.h"
#include "engine/Catalogue.h"
#include "engine/ControlValve.h"

// The calculation sheet's section "control_valve": how a size set to `opening` controls in its
// circuit, a line per step with its formula (authority, the fully open flow, the installed
// openings and gains over the load range).
SheetSection ControlValveSection(const CValveSize& size, double opening, const ControlDuty& duty);
