#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/SizeDuty.h"

enum class OutputFormat { Table, Csv, Json };

// Appends the rows of sized duties in one format. `named` adds the duty's name to every row
// (batches); the csv header and the json brackets are written by the Begin / End calls.
// `circuit`: the rows carry a control valve's figures in its circuit (their csv columns).
void BeginSizeOutput(std::string& out, OutputFormat format, bool named, bool circuit = false);
void AppendSizedDuty(std::string& out, OutputFormat format, bool named, bool first,
                     const SizedDuty& duty);
void EndSizeOutput(std::string& out, OutputFormat format, bool named);

// The pieces each format is made of; a new field or mark per row goes into one of these.

// Index of the recommended row among a duty's rows, or -1 (the hint: smallest size set
// between 5.0 and 8.0; with the noise option also without cavitation or choked flow and below
// 35 dB(A)).
int RecommendedSizeRow(const SizedDuty& duty);
// One result row as json: name (batches), size, opening, cavitation, noise, choked,
// recommended, with a control valve's circuit its figures there (authority, the openings and
// gains over the load range, warnings), cells, record.
nlohmann::ordered_json SizeRowJson(const SizedDuty& duty, std::size_t row, bool named);
// One duty as json: name (batches), kv (and cv), noise_method (with the option), warnings, rows.
nlohmann::ordered_json SizedDutyJson(const SizedDuty& duty, bool named);
// The table's headings for a duty, and the cells of one row under them (the recommended row
// with a "*" after its last cell).
std::vector<std::string> SizeTableHeadings(const SizedDuty& duty);
std::vector<std::string> SizeTableCells(const SizedDuty& duty, std::size_t row);
// One csv line (with its CR LF) for one row: the name (batches), then the record's texts.
void AppendSizeCsvRow(std::string& out, const SizedDuty& duty, std::size_t row, bool named);
