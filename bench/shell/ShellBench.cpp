// The main window's work on a full project: opening one (the view shows all 1024 rows anew) and
// adding the 1024th valve (the view gains one row). Pending layout and painting are
// processed inside the timed part, as the user waits for them too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench/support/QtBenchmarkMain.h"
#include "document/Quelm2Doc.h"
#include "shell/DocManager.h"
#include "shell/MainFrame.h"
#include "shell/RecentFileList.h"
#include "shell/SplashWnd.h"
#include "ui/list/ValveView.h"

namespace {

CValveRecord Valve(int i) {
    return CValveRecord("DN " + std::to_string(20 + i % 13), "Setting 2.5", "10.0 kPa", "1.50 m3/h",
                        "4.74 m3/h", "3.0 bar", "<28 dB(A)", "60.0 C", "0.62",
                        "note " + std::to_string(i));
}

std::string WriteProject(const QTemporaryDir& folder, const char* name) {
    CQuelm2Doc doc;
    for (int i = 0; i < MAX_VALVES; ++i)
        doc.AddValve(Valve(i));
    const std::string path = folder.filePath(QString::fromLatin1(name)).toStdString();
    std::string error;
    if (!doc.OnSaveDocument(path, error)) throw std::runtime_error(error);
    return path;
}

struct Window {
    CQuelm2Doc doc;
    CRecentFileList recent{4};
    CDocManager documents{doc, recent};
    CMainFrame frame{&doc};

    Window() {
        documents.SetMainFrame(&frame);
        frame.resize(1200, 800);
        frame.show();
        QCoreApplication::processEvents();
    }
};

void BM_OpenFullProject(benchmark::State& state) {
    QTemporaryDir folder;
    // Two files in turn: opening the file that is already open does nothing.
    const QString files[2] = {QString::fromStdString(WriteProject(folder, "a.qlm")),
                              QString::fromStdString(WriteProject(folder, "b.qlm"))};
    Window window;
    int next = 0;
    for (auto _ : state) {
        window.documents.OpenDocumentFile(files[next]);
        QCoreApplication::processEvents();
        next = 1 - next;
    }
    if (window.doc.m_nValves != MAX_VALVES) state.SkipWithError("project not opened");
}
BENCHMARK(BM_OpenFullProject)->Unit(benchmark::kMillisecond);

void BM_AddValveToFullList(benchmark::State& state) {
    Window window;
    for (int i = 0; i < MAX_VALVES - 1; ++i)
        window.doc.AddValve(Valve(i));
    QCoreApplication::processEvents();
    const CValveRecord added = Valve(MAX_VALVES);
    for (auto _ : state) {
        window.doc.AddValve(added);
        QCoreApplication::processEvents();
        state.PauseTiming();
        // Back to 1023 valves, which the view follows, for the next round.
        window.doc.RemoveValves({MAX_VALVES - 1});
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    window.doc.AddValve(added);
    if (window.frame.GetActiveView()->RowCount() != MAX_VALVES)
        state.SkipWithError("view does not show the list");
}
BENCHMARK(BM_AddValveToFullList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    CSplashWnd::EnableSplash(false);
    return RunQtBenchmarks(argc, argv);
}
