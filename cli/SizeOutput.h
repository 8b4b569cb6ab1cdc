#pragma once

#include <string>

#include "cli/SizeDuty.h"

enum class OutputFormat { Table, Csv, Json };

// Appends the rows of sized duties in one format. `named` adds the duty's name to every row
// (batches); the csv header and the json brackets are written by the Begin / End calls.
void BeginSizeOutput(std::string& out, OutputFormat format, bool named);
void AppendSizedDuty(std::string& out, OutputFormat format, bool named, bool first,
                     const SizedDuty& duty);
void EndSizeOutput(std::string& out, OutputFormat format, bool named);
