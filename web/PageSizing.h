#pragma once

#include <nlohmann/json.hpp>

class CValveRecord;

// The page's "Add new valve" form: its choices, a changed unit, a calculation with the
// dialog's rules (the fields read in the dialog's order, a refused field named with its
// message), the rows with their texts, and a row's calculation sheet.
nlohmann::json SizingForm();
// Which fields and options the chosen mode and noise option use.
nlohmann::json FieldStates(const nlohmann::json& request);
nlohmann::json ConvertedField(const nlohmann::json& request);
nlohmann::json UnitsOfSystemAnswer(const nlohmann::json& request);
nlohmann::json CalculateValves(const nlohmann::json& request);
nlohmann::json RowSheet(const nlohmann::json& request);
// The record "Add valve" stores for a row of the last calculation; false for no such row.
bool RowRecord(int row, CValveRecord& record);
