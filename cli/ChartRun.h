#pragma once

#include <string>

#include "cli/SizeDuty.h"
#include "ui/chart/ChartOutput.h"

// What `quelm-cli chart` does once its options are read.
struct ChartJob {
    ResolvedDuty duty;
    int size = 0;  // DN to emphasise; 0: the recommended size, if any
    std::string output;
    ChartFileFormat format = ChartFileFormat::Svg;
    int width = 1200;
    int height = 800;
    std::string dataDir;
};

// Reads "40" or "DN 40" as a catalogue size; false for any other text.
bool ReadCatalogueSize(const std::string& text, int& size);
// Sizes the duty, draws its chart and writes it as WriteOutput does, so that a failure leaves
// no half-written file; reports on stderr and returns the exit code.
int RunChartJob(const ChartJob& job);
