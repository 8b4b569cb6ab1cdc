#pragma once

#include <cstdlib>

// The iterations of a benchmark that sets its own count: `full` when measuring, one when the
// benchmark runs as a test (QUELM_BENCH_ONCE set), which only checks that it still runs.
inline int BenchIterations(int full) {
    return std::getenv("QUELM_BENCH_ONCE") != nullptr ? 1 : full;
}
