#pragma once

#include <optional>
#include <string>
#include <vector>

// What one finished run of another program took, measured from outside as a whole process.
struct ChildProcessUsage {
    int exitCode = -1;         // -1 when it did not end normally
    double wallSeconds = 0.0;  // from start to the end of the process, in seconds
    double cpuSeconds = 0.0;   // processor time it used, user and system, in seconds
    double peakMiB = 0.0;      // its largest resident memory, in MiB (2^20 bytes)
    // From start to the end of its first line on standard output, in seconds; 0 without one.
    double firstLineSeconds = 0.0;
    std::string output;  // what it wrote to standard output (the first 64 KiB)
};

// Runs `program` with `arguments` and the current environment plus `environment`
// ("NAME=value" entries, replacing variables of the same name), its error output discarded,
// and waits for it to end. Nothing when it cannot be started or measured on this system.
std::optional<ChildProcessUsage> RunChildProcess(const std::string& program,
                                                 const std::vector<std::string>& arguments,
                                                 const std::vector<std::string>& environment);

// The processor time this process has used so far, user and system, in seconds; 0 where the
// system does not tell.
double OwnProcessorSeconds();
