#pragma once

#include <string>

#include "document/RecordColumns.h"

// The record's texts (as UTF-8) as one json object, keyed by the columns' json keys.
void AppendRecordJsonObject(std::string& out, const CValveRecord& record);
