#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "document/RecordColumns.h"

// The record's texts (as UTF-8) as one json object, keyed by the columns' json keys.
nlohmann::ordered_json RecordJson(const CValveRecord& record);

// Compact json text. Numbers are written so that they read back as the same doubles; text
// that is not valid UTF-8 (which should not reach here) is replaced rather than thrown on.
std::string JsonText(const nlohmann::ordered_json& json);
