#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "document/ValveRecord.h"

class CQuelm2Doc;

// The eleven texts of a valve record in the list view's column order, with the titles that
// head exported columns and the keys of json objects; every export of the list uses them.
struct RecordColumn {
    const char* title;
    const char* key;
    std::string CValveRecord::*field;
};

constexpr std::size_t kRecordColumnCount = 11;
extern const RecordColumn kRecordColumns[kRecordColumnCount];

// The field as it is, or in quotes with its quotes doubled when it holds any of `special`.
void AppendQuotedField(std::string& out, std::string_view field, std::string_view special);
// One CSV field with RFC 4180 quoting (quoted when it holds a comma, quote, CR or LF).
void AppendCsvField(std::string& out, std::string_view field);
// The column titles as one csv line, without the line end.
void AppendRecordCsvHeader(std::string& out);
// The record's texts (as UTF-8) as csv fields, without the line end.
void AppendRecordCsvFields(std::string& out, const CValveRecord& record);
// The whole list as CSV: the title line, then one line per valve, CR LF after each.
std::string ValveListCsv(const CQuelm2Doc& document);
