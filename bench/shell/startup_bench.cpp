// Start-up to a shown main window, quelm against a bare Qt main window (bare_window), the two
// run in turn as whole processes so that both meet the same state of the machine. Reported:
// each one's median wall time and peak memory, and the medians of the pairwise ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/BenchIterations.h"
#include "platform/core/ChildProcessUsage.h"

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// quelm's arguments: with `picture` as a user starts it, title picture included; without, as
// a program that embeds it (/Embedding), which leaves the picture out.
void StartUpAgainstBareWindow(benchmark::State& state, bool picture) {
    const std::string folder = QUELM_BIN_DIR;
    // A home of its own: quelm writes its settings and desktop files there, on the warm-up run
    // only, as on any start after the first.
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() /
        ("quelm-startup-bench-" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Made new, for this user alone: a folder someone else made first is not used.
    std::error_code error;
    if (!std::filesystem::create_directory(home, error)) {
        state.SkipWithError("cannot make a new home folder for the runs");
        return;
    }
    std::filesystem::permissions(home, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, error);
    const std::vector<std::string> environment{
        "HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "config").string(),
        "XDG_DATA_HOME=" + (home / "data").string(), "QT_QPA_PLATFORM=offscreen"};
    const auto run = [&](const char* program, const std::vector<std::string>& arguments) {
        return RunChildProcess(folder + "/" + program, arguments, environment);
    };
    // With the picture, the run ends once the picture has been painted over the shown window.
    std::vector<std::string> quelmArguments{"/QuitAfterShow"};
    if (!picture) quelmArguments.push_back("/Embedding");
    const std::vector<std::string> bareArguments{"/QuitAfterShow"};
    if (!run("quelm", quelmArguments) || !run("bare_window", bareArguments)) {
        state.SkipWithError("quelm or bare_window could not be started");
        return;
    }

    std::vector<double> quelmWall, bareWall, wallRatio, quelmPeak, barePeak, peakRatio;
    for (auto _ : state) {
        const auto bare = run("bare_window", bareArguments);
        const auto quelm = run("quelm", quelmArguments);
        if (!bare || !quelm || bare->exitCode != 0 || quelm->exitCode != 0) {
            state.SkipWithError("a run failed");
            break;
        }
        bareWall.push_back(bare->wallSeconds);
        quelmWall.push_back(quelm->wallSeconds);
        wallRatio.push_back(quelm->wallSeconds / bare->wallSeconds);
        barePeak.push_back(bare->peakMiB);
        quelmPeak.push_back(quelm->peakMiB);
        peakRatio.push_back(quelm->peakMiB / bare->peakMiB);
    }
    std::filesystem::remove_all(home);
    state.counters["quelm_ms"] = Median(quelmWall) * 1e3;
    state.counters["bare_ms"] = Median(bareWall) * 1e3;
    state.counters["wall_ratio"] = Median(wallRatio);
    state.counters["quelm_MiB"] = Median(quelmPeak);
    state.counters["bare_MiB"] = Median(barePeak);
    state.counters["peak_ratio"] = Median(peakRatio);
}
void BM_StartUpAgainstBareWindow(benchmark::State& state) {
    StartUpAgainstBareWindow(state, true);
}
void BM_StartUpAgainstBareWindowEmbedded(benchmark::State& state) {
    StartUpAgainstBareWindow(state, false);
}
BENCHMARK(BM_StartUpAgainstBareWindow)
    ->Iterations(BenchIterations(15))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpAgainstBareWindowEmbedded)
    ->Iterations(BenchIterations(15))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
