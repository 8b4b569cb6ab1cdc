#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "cli/SizeDuty.h"

// The options that describe one duty, shared by every command that sizes one: --dp, --flow,
// --kv, --cv, --p1, --temp, --noise, --series, --noise-method, --data-dir and a control valve's
// circuit: --circuit-dp, --min-flow, --max-flow, --authority. The texts land in
// `duty` as typed (units and all); ResolveDuty reads them.
void AddDutyOptions(CLI::App& command, DutyEntry& duty, std::string& dataDir);

// True when any duty option other than --data-dir and --noise-method (a choice of method that
// a batch takes too) was given.
bool DutyOptionsGiven(const CLI::App& command);
