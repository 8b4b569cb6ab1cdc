#pragma once

#include <string>

#include "cli/SizeDuty.h"

// size --size DN --add-to PROJECT.qvp: the run's row of that size, its record and the duty it
// was sized from, appended to the project as Add valve appends it; the project is made when
// the file does not exist. Returns the exit code, having said on stderr what went wrong.
int AddSizedValveToProject(const SizedDuty& sized, int size, const std::string& projectPath);
