// Open and save of a full list (1024 valves) through the document on real files, as a valve
// list and as a project with duties, and the schedule of a full project.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "document/ProjectSchedule.h"
#include "document/Quelm2Doc.h"
#include "document/SizingSession.h"
#include "document/XlsxExport.h"
#include "platform/core/Archive.h"

namespace fs = std::filesystem;

namespace {

const char* const kOpenings[] = {"1.5", "2.25", "3.5", "4.75", "62%", "85%"};
const char* const kNotes[] = {"", "cavitation", "heavy cavitation", "boiler room 2",
                              "riser B, floor 3"};
const int kSizes[] = {20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300};

// A full list with texts like the sizing dialog writes.
void FillProject(CQuelm2Doc& doc) {
    doc.OnNewDocument();
    for (int i = 0; i < MAX_VALVES; ++i) {
        const bool kvMode = i % 4 == 3;
        CValveRecord record(
            std::to_string(kSizes[i % 13]), kOpenings[i % 6],
            kvMode ? "" : std::to_string(5 + i % 40) + " kPa",
            kvMode ? "" : std::to_string(0.1 * (1 + i % 90)).substr(0, 4) + " dm3/s",
            std::to_string(1.0 + (i % 250) * 0.7).substr(0, 5),
            kvMode ? "" : std::to_string(2 + i % 8) + " bar",
            kvMode ? "" : (i % 7 == 0 ? "<28 dB(A)" : std::to_string(30 + i % 40) + " dB(A)"),
            kvMode ? "" : std::to_string(40 + i % 60) + ".0 C",
            kvMode ? "" : "0." + std::to_string(10 + i % 89), kNotes[i % 5]);
        doc.AddValve(record);
    }
}

// A temporary folder for the benchmark's files, removed at exit.
struct BenchFolder {
    fs::path path = fs::temp_directory_path() /
                    ("quelm-bench-document-" + std::to_string(std::random_device{}()));
    BenchFolder() { fs::create_directories(path); }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& Folder() {
    static const BenchFolder folder;
    return folder.path;
}

// The same two steps without the file system, to show where the time goes.
void BM_LoadFromMemory(benchmark::State& state) {
    CQuelm2Doc source;
    FillProject(source);
    std::string bytes;
    CArchive store = CArchive::ForStoring(bytes);
    source.Serialize(store);
    CQuelm2Doc doc;
    for (auto _ : state) {
        doc.DeleteContents();
        CArchive archive = CArchive::ForLoading(bytes);
        doc.Serialize(archive);
        benchmark::DoNotOptimize(doc.m_nValves);
    }
}
BENCHMARK(BM_LoadFromMemory)->Unit(benchmark::kMillisecond);

void BM_StoreToMemory(benchmark::State& state) {
    CQuelm2Doc doc;
    FillProject(doc);
    for (auto _ : state) {
        std::string bytes;
        CArchive archive = CArchive::ForStoring(bytes);
        doc.Serialize(archive);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_StoreToMemory)->Unit(benchmark::kMillisecond);

// The same list as a project: every valve sized as the sizing dialog sizes it, so that its
// duty agrees with its texts and is kept on reading, every fourth from a Kv, every other one
// with the noise option, and the project's data.
void FillProjectWithDuties(CQuelm2Doc& doc) {
    doc.OnNewDocument();
    const NoiseTableSet noTables;  // the levels read "no data"; the duties are kept all the same
    SizingSession session;
    for (int i = 0; doc.m_nValves < MAX_VALVES; ++i) {
        EnteredDuty d;
        d.useParameters = i % 4 != 3;
        d.series = i % 6 >= 4 ? Control : Balancing;
        d.pressureDrop = 5 + i % 40;
        d.pressureDropUnit = KPa;
        d.flow = 0.1 * (1 + i % 90);
        d.flowUnit = Dm3s;
        d.kv = 1.0 + (i % 250) * 0.7;
        d.noiseOption = d.useParameters && i % 2 == 0;
        d.inletPressure = 2 + i % 8;
        d.temperature = 40 + i % 60;
        if (!session.Run(d, noTables) || session.RowCount() == 0) continue;
        CValveRecord record = session.RecordOf(static_cast<std::size_t>(i) % session.RowCount());
        record.m_strNotes = kNotes[i % 5];
        doc.AddValve(record);
    }
    ProjectData data;
    data.name = "Harbour Building";
    data.engineer = "A. Engineer";
    doc.SetProjectData(data);
}

// Opening and saving a full list on a real file; the file's name picks the format (.qlm: the
// valve list, .qvp: the project with its duties).
using FillList = void (*)(CQuelm2Doc&);

void OpenFile(benchmark::State& state, FillList fill, const char* name) {
    const std::string path = (Folder() / name).u8string();
    {
        CQuelm2Doc source;
        fill(source);
        std::string error;
        if (!source.OnSaveDocument(path, error)) state.SkipWithError(error.c_str());
    }
    CQuelm2Doc doc;
    std::string error;
    for (auto _ : state) {
        if (!doc.OnOpenDocument(path, error)) state.SkipWithError(error.c_str());
        // A duty set aside would leave the path every kept duty takes unmeasured.
        if (!doc.GetLoadNotice().empty()) state.SkipWithError(doc.GetLoadNotice().c_str());
        benchmark::DoNotOptimize(doc.m_nValves);
    }
    state.counters["valves"] = doc.m_nValves;
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
}

void SaveFile(benchmark::State& state, FillList fill, const char* name) {
    const std::string path = (Folder() / name).u8string();
    CQuelm2Doc doc;
    fill(doc);
    std::string error;
    for (auto _ : state) {
        doc.SetModifiedFlag(true);
        if (!doc.OnSaveDocument(path, error)) state.SkipWithError(error.c_str());
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
}

void BM_OpenProject(benchmark::State& state) {
    OpenFile(state, FillProject, "open.qlm");
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& state) {
    SaveFile(state, FillProject, "save.qlm");
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_OpenProjectFile(benchmark::State& state) {
    OpenFile(state, FillProjectWithDuties, "open.qvp");
}
BENCHMARK(BM_OpenProjectFile)->Unit(benchmark::kMillisecond);

void BM_SaveProjectFile(benchmark::State& state) {
    SaveFile(state, FillProjectWithDuties, "save.qvp");
}
BENCHMARK(BM_SaveProjectFile)->Unit(benchmark::kMillisecond);

// The schedule of a full project: the table, its CSV, and the whole workbook with it.
void BM_Schedule(benchmark::State& state) {
    CQuelm2Doc doc;
    FillProjectWithDuties(doc);
    for (auto _ : state) {
        const ScheduleTable table = ValveSchedule(doc);
        benchmark::DoNotOptimize(table.rows.data());
    }
}
BENCHMARK(BM_Schedule)->Unit(benchmark::kMillisecond);

void BM_ScheduleCsv(benchmark::State& state) {
    CQuelm2Doc doc;
    FillProjectWithDuties(doc);
    for (auto _ : state) {
        const std::string csv = ValveScheduleCsv(doc);
        benchmark::DoNotOptimize(csv.data());
    }
}
BENCHMARK(BM_ScheduleCsv)->Unit(benchmark::kMillisecond);

void BM_WorkbookWithSchedule(benchmark::State& state) {
    CQuelm2Doc doc;
    FillProjectWithDuties(doc);
    for (auto _ : state) {
        std::string bytes, why;
        if (!ValveListXlsx(doc, bytes, why)) state.SkipWithError(why.c_str());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_WorkbookWithSchedule)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
