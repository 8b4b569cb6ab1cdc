// Start-up as the user waits for it, quelm against a bare Qt main window (bare_window): from
// the start of the process until its main window and, for quelm, the title picture are painted
// on the screen, which each program says on its standard output with the processor time it took
// until then (/QuitAfterShow); closing the windows and saving settings after that is no part of
// it. Both run in turn, so that both meet the same state of the machine, on a private X server
// when Xvfb is installed (else the session's display, else Qt's offscreen platform, which the
// label then names). Reported: each one's median wall and processor times to the painted
// window, the medians of the pairwise ratios, the whole processes' wall times and peak memory.
// The processor times tell the truth on a busy machine too, where the wall times mostly measure
// the wait for a core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/shell/PrivateXServer.h"
#include "bench/support/BenchIterations.h"
#include "platform/core/ChildProcessUsage.h"

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A run's time to its painted window, as seen from outside, and the processor time the program
// says it took until then.
struct TimeToPaint {
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
};
std::optional<TimeToPaint> PaintedAfter(const std::optional<ChildProcessUsage>& run) {
    double milliseconds = 0.0;
    if (!run || run->exitCode != 0 || run->firstLineSeconds <= 0.0 ||
        std::sscanf(run->output.c_str(), "painted: %lf ms", &milliseconds) != 1)
        return std::nullopt;
    return TimeToPaint{run->firstLineSeconds, milliseconds / 1e3};
}

// The screen both programs show their windows on, the same for every run of the benchmark.
const DisplayForRuns& Screen() {
    static const DisplayForRuns display = OpenDisplayForRuns();
    return display;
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
    // The user's environment, with the home and the screen of the runs.
    std::vector<std::string> environment{"HOME=" + home.string(),
                                         "XDG_CONFIG_HOME=" + (home / "config").string(),
                                         "XDG_DATA_HOME=" + (home / "data").string()};
    const DisplayForRuns& screen = Screen();
    environment.insert(environment.end(), screen.environment.begin(), screen.environment.end());
    state.SetLabel(screen.name);
    const auto run = [&](const char* program, const std::vector<std::string>& arguments) {
        return RunChildProcess(folder + "/" + program, arguments, environment);
    };
    // Each run ends once its windows are painted on the screen.
    std::vector<std::string> quelmArguments{"/QuitAfterShow"};
    if (!picture) quelmArguments.push_back("/Embedding");
    const std::vector<std::string> bareArguments{"/QuitAfterShow"};
    if (!run("quelm", quelmArguments) || !run("bare_window", bareArguments)) {
        std::filesystem::remove_all(home, error);
        state.SkipWithError("quelm or bare_window could not be started");
        return;
    }

    std::vector<double> quelmWall, bareWall, wallRatio, quelmCpu, bareCpu, cpuRatio, quelmExit,
        bareExit, quelmPeak, barePeak;
    int round = 0;
    for (auto _ : state) {
        // Each program goes first in every other round.
        std::optional<ChildProcessUsage> bare, quelm;
        if (round++ % 2 == 0) {
            bare = run("bare_window", bareArguments);
            quelm = run("quelm", quelmArguments);
        } else {
            quelm = run("quelm", quelmArguments);
            bare = run("bare_window", bareArguments);
        }
        const std::optional<TimeToPaint> barePainted = PaintedAfter(bare);
        const std::optional<TimeToPaint> quelmPainted = PaintedAfter(quelm);
        if (!barePainted || !quelmPainted) {
            state.SkipWithError("a run failed or did not say when it was painted");
            break;
        }
        bareWall.push_back(barePainted->wallSeconds);
        quelmWall.push_back(quelmPainted->wallSeconds);
        wallRatio.push_back(quelmPainted->wallSeconds / barePainted->wallSeconds);
        bareCpu.push_back(barePainted->cpuSeconds);
        quelmCpu.push_back(quelmPainted->cpuSeconds);
        if (barePainted->cpuSeconds > 0.0)
            cpuRatio.push_back(quelmPainted->cpuSeconds / barePainted->cpuSeconds);
        bareExit.push_back(bare->wallSeconds);
        quelmExit.push_back(quelm->wallSeconds);
        barePeak.push_back(bare->peakMiB);
        quelmPeak.push_back(quelm->peakMiB);
    }
    std::filesystem::remove_all(home, error);
    state.counters["quelm_ms"] = Median(quelmWall) * 1e3;
    state.counters["bare_ms"] = Median(bareWall) * 1e3;
    state.counters["wall_ratio"] = Median(wallRatio);
    state.counters["quelm_cpu_ms"] = Median(quelmCpu) * 1e3;
    state.counters["bare_cpu_ms"] = Median(bareCpu) * 1e3;
    state.counters["cpu_ratio"] = Median(cpuRatio);
    state.counters["quelm_exit_ms"] = Median(quelmExit) * 1e3;
    state.counters["bare_exit_ms"] = Median(bareExit) * 1e3;
    state.counters["quelm_MiB"] = Median(quelmPeak);
    state.counters["bare_MiB"] = Median(barePeak);
}
void BM_StartUpAgainstBareWindow(benchmark::State& state) {
    StartUpAgainstBareWindow(state, true);
}
void BM_StartUpAgainstBareWindowEmbedded(benchmark::State& state) {
    StartUpAgainstBareWindow(state, false);
}
BENCHMARK(BM_StartUpAgainstBareWindow)
    ->Iterations(BenchIterations(21))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpAgainstBareWindowEmbedded)
    ->Iterations(BenchIterations(21))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
