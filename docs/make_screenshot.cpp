// Docs tool: the pictures of the main window with its "Characteristic" panel and of the chart
// for the manual and the README, made offscreen by the program's own windows.
// Usage: make_screenshot MAIN_WINDOW.png CHART.png

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

#include "document/Quelm2Doc.h"
#include "document/SizedValveTexts.h"
#include "engine/CharacteristicChart.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "ui/chart/CharacteristicPanel.h"
#include "ui/chart/ChartDrawing.h"
#include "ui/chart/ChartOutput.h"
#include "ui/list/ValveView.h"

namespace {

// Sizes a duty (flow m3/h, pressure drop bar) and adds the row of one size to the project.
void AddSizedValve(CQuelm2Doc& document, double flow, double pressureDrop, int size, int series,
                   const char* notes) {
    SizingEntries entries;
    entries.series = series;
    entries.flow = flow;
    entries.pressureDrop = pressureDrop;
    SizingInput input;
    input.flow = flow;
    input.pressureDrop = pressureDrop;
    PrepareSizingInput(input);
    entries.kv = input.kv;
    for (const SizingResult& result : SizingResults(input, "data")) {
        ResultRowTexts texts;
        if (result.size != size || !BuildResultRow(result, entries, texts)) continue;
        texts.record.m_strNotes = notes;
        document.AddValve(texts.record);
    }
}

bool Save(const QImage& image, const char* path) {
    QSaveFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit()) return true;
    std::fprintf(stderr, "make_screenshot: cannot write %s\n", path);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: make_screenshot MAIN_WINDOW.png CHART.png\n", stderr);
        return 2;
    }
    // Offscreen, with settings in a folder of its own: the user's are never read or written.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    CQuelm2Doc document;
    document.SetTitle("Plant room 2");
    AddSizedValve(document, 3.6, 0.1, 40, Balancing, "");
    AddSizedValve(document, 12.0, 0.2, 65, Balancing, "AHU 1");
    AddSizedValve(document, 2.0, 0.15, 32, Control, "Radiator circuit");

    CSplashWnd::EnableSplash(false);
    CMainFrame frame(&document);
    frame.UpdateFrameTitle();
    frame.resize(1600, 800);
    frame.show();
    frame.GetActiveView()->OnInitialUpdate();
    QTreeWidget* list = frame.GetActiveView();
    list->setCurrentItem(list->topLevelItem(1));
    QApplication::processEvents();
    if (!Save(frame.grab().toImage(), argv[1])) return 1;

    // The chart alone: the default duty with its recommended size, as quelm-cli draws it.
    SizingInput input;
    PrepareSizingInput(input);
    const std::vector<SizingResult> rows = SizingResults(input, "data");
    ChartRequest request;
    request.kv = input.kv;
    request.rows = rows.data();
    request.rowCount = rows.size();
    CharacteristicChart chart;
    BuildCharacteristicChart(request, chart);
    request.chosenSize = chart.recommendedSize;
    BuildCharacteristicChart(request, chart);
    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) ||
        !WriteChart(file, ChartFileFormat::Png, chart, RunCaption(chart, chart.series),
                    QSize(1000, 640), nullptr) ||
        !file.commit()) {
        std::fprintf(stderr, "make_screenshot: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
