#pragma once

#include <cstddef>

constexpr int kDlfRows = 11;     // pressure ratio 0.0, 0.1, ... 1.0
constexpr int kDlfColumns = 10;  // whole openings 0 ... 9
constexpr int kDlfValueCount = kDlfRows * kDlfColumns;
constexpr std::size_t kDlfPathCapacity = 4096;

// One size's noise correction table (dB), read from data/dlf<size>.prn.
struct DlfTable {
    int size = 0;
    char path[kDlfPathCapacity] = {};
    double values[kDlfValueCount] = {};
    // Whether the last Load found exactly 110 numbers and nothing else (empty, short, long,
    // text or decimal commas: not).
    bool whole = false;

    // Reads the 110 numbers from `path`; false (values untouched) when it is not a readable
    // regular file (missing, a folder, a FIFO, no read access). Never blocks.
    bool Load();
};

// True when every entry is a finite correction within +-100 dB; anything else is a damaged file,
// and the size is treated as having no noise data.
bool DlfValuesSound(const double values[kDlfValueCount]);

// True when the table just loaded can be used: exactly its 110 numbers, each sound
// (DlfValuesSound). A table that is not is a damaged file: the size has no noise data.
bool DlfTableSound(const DlfTable& table);

// Fills `path` with <dataDir>/dlf<size>.prn using the platform's separator; false when it
// does not fit.
bool SetDlfPath(DlfTable& table, const char* dataDir, int size);

// Reads up to 110 numbers from text by the rules of the data files (single precision,
// a failed read repeats the previous value, nothing readable means zeros). True when the text
// held exactly 110 numbers and nothing else but white space.
bool ParseDlfValues(const char* text, std::size_t length, double values[kDlfValueCount]);
