#pragma once

#include <string>

#include "cli/SizeDuty.h"

// How long --add-to waits for another program that is changing the same project.
constexpr int kProjectLockWaitSeconds = 5;

// Reads --size and --add-to before anything is sized: the DN a whole number, the project a
// .qvp file (a valve list cannot keep the duty). False with the message for stderr.
bool ReadAddToOptions(const std::string& size, const std::string& projectPath, int& dn,
                      std::string& message);

// size --size DN --add-to PROJECT.qvp: the run's row of that size, its record and the duty it
// was sized from, appended to the project as Add valve appends it; the project is made when
// the file does not exist. The project is read, changed and written under its update lock, so
// that two writers at once lose nothing. A project a newer version wrote is written back
// only with `force`. Returns the exit code, having said on stderr what went wrong.
int AddSizedValveToProject(const SizedDuty& sized, int size, const std::string& projectPath,
                           bool force);
