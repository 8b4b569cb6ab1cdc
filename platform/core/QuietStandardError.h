#pragma once

// Keeps what a library prints on the process's standard error away from the user while it
// lives, for libraries that print their own raw diagnostics next to the error they return;
// the caller then says what went wrong in its own words.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved = -1;  // the real standard error, put back at the end
};
