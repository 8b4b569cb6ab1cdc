#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

// The main of a benchmark program that needs a Qt application: offscreen unless the caller
// chose a platform, so that the benchmarks run without a display.
template <typename Application = QApplication>
int RunQtBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
