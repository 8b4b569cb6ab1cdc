#pragma once

#include <nlohmann/json.hpp>

// The page's project: the valve list with its project data, every change a step that undo
// and redo walk, whether it is saved, opening and saving its files, and its report.
nlohmann::json ProjectAnswer(const std::string& op, const nlohmann::json& request);
