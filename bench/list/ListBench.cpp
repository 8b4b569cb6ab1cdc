// Working with a full list in the main window: copying all 1024 valves to the clipboard (the
// three forms), undoing one step (the document change and what the view shows of it), the
// note of one valve edited, and writing the list as an Excel workbook in memory. Pending
// layout and painting are processed inside the timed part, as the user waits for them too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QUndoStack>

#include "bench/support/QtBenchmarkMain.h"
#include "document/Quelm2Doc.h"
#include "document/XlsxExport.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "ui/list/ValveListController.h"
#include "ui/list/ValveListUndo.h"
#include "ui/list/ValveView.h"

namespace {

CValveRecord Valve(int i) {
    return CValveRecord(std::to_string(20 + i % 13), "3.5", "10 kPa", "1.0 dm3/s", "11.4", "2 bar",
                        "45 dB(A)", "50.0 C", "0.46", "riser " + std::to_string(i));
}

struct Window {
    CQuelm2Doc doc;
    CMainFrame frame{&doc};

    Window() {
        std::vector<CValveRecord> valves;
        for (int i = 0; i < MAX_VALVES; ++i)
            valves.push_back(Valve(i));
        doc.InsertValves(0, valves);
        frame.resize(1200, 800);
        frame.show();
        QCoreApplication::processEvents();
    }
    CValveView& View() { return *frame.GetActiveView(); }
    CValveListController& List() { return *frame.ListController(); }
};

void BM_CopyFullList(benchmark::State& state) {
    Window window;
    window.View().selectAll();
    for (auto _ : state) {
        window.List().OnEditCopy();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_CopyFullList)->Unit(benchmark::kMillisecond);

void BM_UndoStepOnFullList(benchmark::State& state) {
    Window window;
    CValveListController& list = window.List();
    PushRemoveValves(*list.UndoStack(), window.doc, {500}, QStringLiteral("Remove valve"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        list.OnEditUndo();
        QCoreApplication::processEvents();
        state.PauseTiming();
        list.OnEditRedo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (window.View().RowCount() != MAX_VALVES - 1) state.SkipWithError("view not in step");
}
BENCHMARK(BM_UndoStepOnFullList)->Unit(benchmark::kMillisecond);

// One valve's note set and set back: the list shows the change of that one row.
void BM_EditOneValveOfFullList(benchmark::State& state) {
    Window window;
    CValveListController& list = window.List();
    int round = 0;
    for (auto _ : state) {
        PushValveNotes(*list.UndoStack(), window.doc, 500, "note " + std::to_string(++round));
        QCoreApplication::processEvents();
    }
    if (window.doc.m_pValves[500]->m_strNotes != "note " + std::to_string(round))
        state.SkipWithError("note not set");
}
BENCHMARK(BM_EditOneValveOfFullList)->Unit(benchmark::kMillisecond);

void BM_WorkbookOfFullList(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        std::string bytes;
        std::string why;
        if (!ValveListXlsx(window.doc, bytes, why)) state.SkipWithError(why.c_str());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_WorkbookOfFullList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    CSplashWnd::EnableSplash(false);
    return RunQtBenchmarks(argc, argv);
}
