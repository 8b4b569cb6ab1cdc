#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The page's balancing: circuits pasted from a spreadsheet (tab-separated cells) and the
// system's data in, the balanced system out as the balance command's table, with every
// circuit's warnings in the page's language.
nlohmann::json BalancingAnswer(const std::string& op, const nlohmann::json& request);
