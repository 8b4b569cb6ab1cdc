#pragma once

#include <cstddef>
#include <string>

#include "document/ValveRecord.h"

// The eleven texts of a valve record in the list view's column order, with the titles that
// head csv columns and the keys of json objects; shared by `size` and `export`.
struct RecordColumn {
    const char* title;
    const char* key;
    std::string CValveRecord::*field;
};

constexpr std::size_t kRecordColumnCount = 11;
extern const RecordColumn kRecordColumns[kRecordColumnCount];

// The column titles as one csv line, without the line end.
void AppendRecordCsvHeader(std::string& out);
// The record's texts (as UTF-8) as csv fields, without the line end.
void AppendRecordCsvFields(std::string& out, const CValveRecord& record);
// The record's texts (as UTF-8) as one json object.
void AppendRecordJsonObject(std::string& out, const CValveRecord& record);
