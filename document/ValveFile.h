#pragma once

#include <memory>

#include "document/ValveRecord.h"
#include "platform/core/Archive.h"

// The project file: eleven lines per valve, each a record text followed by CR LF, in the order
// item, size, opening, Kv, flow, pressure drop, inlet pressure, noise, temperature,
// cavitation, notes. No header and no count.

// Writes the eleven lines of one valve; returns the archive.
CArchive& WriteValveRecord(CArchive& archive, const CValveRecord& record);
// Reads the next eleven lines as a new record; null when no complete valve is left. A CR that
// a line kept (the file held CR CR) becomes a blank, as no text of a record holds one. When
// `partialWithText` is given it tells whether an incomplete last group held any text, which
// only a damaged file does; an incomplete group of empty lines is a file's trailing blank line.
std::unique_ptr<CValveRecord> ReadValveRecord(CArchive& archive, bool* partialWithText = nullptr);
// Why the record cannot be written as eleven lines that read back as the same valve: a text
// holding a line break, or a size line that no reader would take for one; empty when it can.
std::string ValveRecordFault(const CValveRecord& record);
// Reads to the end and counts the complete valves it passes, without keeping them.
long long SkipValveRecords(CArchive& archive);
