#pragma once

#include <optional>

// The state of the three lock keys, for the status bar's indicators.
struct LockKeyState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// The current lock key state, or nothing where the platform does not let a program read it
// (then the indicators are not shown at all rather than shown wrong).
std::optional<LockKeyState> ReadLockKeys();
