#pragma once

#include <string>

#include "document/ValveRecord.h"

// Whether the duty a project file keeps beside a valve's texts can be taken as the valve's:
// its figures within the ranges a sizing takes, the size and opening as the catalogue gives
// them for its Kv, and its texts the duty's figures as written. A duty that fails is never
// used: the valve is then what its texts say, as a valve of a valve list is.

// Why the valve's kept duty cannot be taken, as an English phrase ("its duty's size is DN 50
// but its size text says 32"); empty when it can, or when the valve keeps none.
std::string KeptDutyFault(const CValveRecord& valve);
