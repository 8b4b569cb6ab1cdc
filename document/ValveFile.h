#pragma once

#include <memory>

#include "document/ValveRecord.h"
#include "platform/core/Archive.h"

// The project file: eleven lines per valve, each a record text followed by CR LF, in the order
// item, size, opening, Kv, flow, pressure drop, inlet pressure, noise, temperature,
// cavitation, notes. No header and no count.

// Writes the eleven lines of one valve; returns the archive.
CArchive& WriteValveRecord(CArchive& archive, const CValveRecord& record);
// Reads the next eleven lines as a new record; null when no complete valve is left.
std::unique_ptr<CValveRecord> ReadValveRecord(CArchive& archive);
// Reads to the end and counts the complete valves it passes, without keeping them.
long long SkipValveRecords(CArchive& archive);
