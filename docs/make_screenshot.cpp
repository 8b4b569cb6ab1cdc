// Docs tool: the pictures of the main window with its "Characteristic" panel and of the chart
// for the manual and the README, made offscreen by the program's own windows; with --de the
// German main window and sizing dialog.
// Usage: make_screenshot MAIN_WINDOW.png CHART.png
//        make_screenshot --de MAIN_WINDOW.png SIZING_DIALOG.png

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>
#include <cstring>

#include "document/Quelm2Doc.h"
#include "document/SizedValveTexts.h"
#include "engine/CharacteristicChart.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/Translations.h"
#include "shell/MainFrame.h"
#include "shell/SplashWnd.h"
#include "ui/chart/CharacteristicPanel.h"
#include "ui/chart/ChartDrawing.h"
#include "ui/chart/ChartOutput.h"
#include "ui/list/ValveView.h"
#include "ui/sizing/AddValveDlg.h"

namespace {

// Sizes a duty (flow m3/h, pressure drop bar) and adds the row of one size to the project.
void AddSizedValve(CQuelm2Doc& document, double flow, double pressureDrop, int size, int series,
                   const char* notes) {
    EnteredDuty entries;  // typed in the dialog's default units, kPa and dm3/s
    entries.series = series;
    entries.flow = FlowFromM3h(flow, entries.flowUnit);
    entries.pressureDrop = PressureFromBar(pressureDrop, entries.pressureDropUnit);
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

// The sizing dialog after a run with the noise option, its recommended row chosen.
QImage SizingDialogPicture() {
    // A message here means the sample duty went wrong: say it instead of waiting for a click.
    SetMessageHandler([](const MessageRequest& request) {
        std::fprintf(stderr, "make_screenshot: %s\n", qPrintable(request.text));
        return static_cast<int>(IDOK);
    });
    // The noise correction files of the build, where this tool was started (the dialog makes
    // its own folder current).
    const QString data = QDir(QStringLiteral("data")).absolutePath();
    CQuelm2Doc document;
    CAddValveDlg dialog(&document);
    dialog.SetDataFolder(data);
    auto type = [&dialog](const char* id, const char* text) {
        dialog.findChild<QLineEdit*>(QLatin1String(id))->setText(QString::fromUtf8(text));
    };
    dialog.findChild<QAbstractButton*>(QStringLiteral("noiseCavitationCheck"))->click();
    type("pressureDropEdit", "20");
    type("flowEdit", "2,5");
    type("inletPressureEdit", "3");
    type("temperatureEdit", "80");
    dialog.findChild<QAbstractButton*>(QStringLiteral("calculateButton"))->click();
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("resultList"));
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        if (list->topLevelItem(row)->font(0).bold()) list->setCurrentItem(list->topLevelItem(row));
    }
    dialog.show();
    QApplication::processEvents();
    return dialog.grab().toImage();
}

}  // namespace

int main(int argc, char** argv) {
    const bool german = argc == 4 && std::strcmp(argv[1], "--de") == 0;
    if (argc != 3 && !german) {
        std::fputs("usage: make_screenshot [--de] MAIN_WINDOW.png CHART.png|SIZING_DIALOG.png\n",
                   stderr);
        return 2;
    }
    const char* mainPicture = argv[german ? 2 : 1];
    const char* secondPicture = argv[german ? 3 : 2];
    // Offscreen, with settings in a folder of its own: the user's are never read or written.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

    // Run from the build's bin folder, where the translations are built (this tool is not).
    if (german && InstallTranslations(QStringLiteral("de"), QStringLiteral("translations")) !=
                      QLatin1String("de")) {
        std::fputs("make_screenshot: no translations/quelm_de.qm here\n", stderr);
        return 1;
    }

    CQuelm2Doc document;
    document.SetTitle(german ? "Heizzentrale 2" : "Plant room 2");
    AddSizedValve(document, 3.6, 0.1, 40, Balancing, "");
    AddSizedValve(document, 12.0, 0.2, 65, Balancing, german ? "RLT 1" : "AHU 1");
    AddSizedValve(document, 2.0, 0.15, 32, Control, german ? "Heizkreis" : "Radiator circuit");

    CSplashWnd::EnableSplash(false);
    CMainFrame frame(&document);
    frame.UpdateFrameTitle();
    frame.resize(1600, 800);
    frame.show();
    frame.GetActiveView()->OnInitialUpdate();
    frame.GetActiveView()->SelectRow(1);
    QApplication::processEvents();
    if (!Save(frame.grab().toImage(), mainPicture)) return 1;
    if (german) return Save(SizingDialogPicture(), secondPicture) ? 0 : 1;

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
    QSaveFile file(QString::fromLocal8Bit(secondPicture));
    if (!file.open(QIODevice::WriteOnly) ||
        !WriteChart(file, ChartFileFormat::Png, chart, RunCaption(chart, chart.series),
                    QSize(1000, 640), nullptr) ||
        !file.commit()) {
        std::fprintf(stderr, "make_screenshot: cannot write %s\n", secondPicture);
        return 1;
    }
    return 0;
}
