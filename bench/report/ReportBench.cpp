#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <string>

#include "bench/support/QtBenchmarkMain.h"
#include "document/Quelm2Doc.h"
#include "ui/report/ReportPages.h"
#include "ui/report/ValveReport.h"

namespace {

// A full project: 1024 valves with texts as the sizing dialog writes them, 52 pages.
const CQuelm2Doc& FullProject() {
    static CQuelm2Doc document;
    if (document.m_nValves == 0) {
        document.SetTitle("Hospital heating.qlm");
        for (int i = 0; i < MAX_VALVES; ++i) {
            document.AddValve(CValveRecord("65", "3.5", "10 kPa", "1.0 dm3/s", "11.4", "2 bar",
                                           "45 dB(A)", "50.0 C", "0.46",
                                           i % 7 == 0 ? "heavy cavitation" : ""));
        }
    }
    return document;
}

// The same project with a 64 KiB note on every valve: a cell shows a few words of it.
const CQuelm2Doc& LongNotesProject() {
    static CQuelm2Doc document;
    if (document.m_nValves == 0) {
        document.SetTitle("Hospital heating, site notes.qlm");
        std::string note;
        for (int i = 0; note.size() < 65536; ++i)
            note += "Valve " + std::to_string(i) + " checked on site; preset as listed. ";
        note.resize(65536);
        for (int i = 0; i < MAX_VALVES; ++i) {
            document.AddValve(CValveRecord("65", "3.5", "10 kPa", "1.0 dm3/s", "11.4", "2 bar",
                                           "45 dB(A)", "50.0 C", "0.46", note));
        }
    }
    return document;
}

// Counts the texts and does nothing else: the cost of the layout alone.
class CountingCanvas : public ReportCanvas {
public:
    std::unique_ptr<ReportFont> CreatePointFont(int, const QString&) override {
        return std::make_unique<ReportFont>();
    }
    void DrawText(const ReportFont&, const QString&, const ReportRect&, unsigned) override {
        ++texts;
    }
    long texts = 0;
};

void BM_ReportLayout52Pages(benchmark::State& state) {
    const CQuelm2Doc& document = FullProject();
    CValveReport report(document);
    ReportPrintInfo info;
    report.OnPreparePrinting(info);
    info.m_rectDraw = {0, 0, 9583, 13699};
    for (auto _ : state) {
        CountingCanvas canvas;
        for (int page = 1; page <= info.m_nMaxPage; ++page) {
            info.m_nCurPage = page;
            report.OnPrint(canvas, info);
        }
        benchmark::DoNotOptimize(canvas.texts);
    }
}
BENCHMARK(BM_ReportLayout52Pages)->Unit(benchmark::kMillisecond);

// Every page of the project to a PDF at the resolution `quelm-cli report` uses.
void PdfOfEveryPage(benchmark::State& state, const CQuelm2Doc& document) {
    const int pages = CValveReport::PageCount(document.m_nValves);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(1200);
            PaintValveReport(writer, document, ReportPageSequence(1, pages, 1, true, false));
        }
        bytes = buffer.size();
    }
    state.counters["pages"] = pages;
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

void BM_ReportPdf52Pages(benchmark::State& state) {
    PdfOfEveryPage(state, FullProject());
}
BENCHMARK(BM_ReportPdf52Pages)->Unit(benchmark::kMillisecond);

// 1024 valves whose notes are 64 KiB each: a cell shows a few words of its note.
void BM_ReportPdfLongNotes(benchmark::State& state) {
    PdfOfEveryPage(state, LongNotesProject());
}
BENCHMARK(BM_ReportPdfLongNotes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QGuiApplication>(argc, argv);
}
