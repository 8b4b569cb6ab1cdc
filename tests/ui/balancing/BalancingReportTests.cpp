/*
 * Checks the balancing report as a reader sees it: the worked loops and one more circuit are
 * balanced, saved as a PDF in a chosen language and read back as text. ReportText does this for
 * both tests. It switches the language of the whole process and sets English again before it
 * returns, so neither test depends on the other's order.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "document/ProjectData.h"
#include "engine/Units.h"
#include "platform/qt/Translations.h"
#include "tests/ui/balancing/WorkedLoops.h"
#include "tests/ui/report/ReportPdf.h"
#include "ui/balancing/BalancingReport.h"

namespace {

CircuitList ReportLoops() {
    CircuitList list = WorkedLoops();
    // A fourth circuit with a control valve of low authority, for a warning on the paper.
    Circuit valve;
    valve.name = "Radiator 4";
    // A flow of 0.1 m3/h through a Kvs of 1.0 drops (0.1 / 1.0)^2 = 0.01 bar, little beside the
    // circuit's own 0.05 bar, hence the low authority.
    valve.flow = 0.1;
    valve.pressureDrop = 0.05;
    valve.controlValveKvs = 1.0;
    list.circuits.push_back(valve);
    list.system.supplyTemperature = 55.0;
    list.system.returnTemperature = 45.0;
    return list;
}

// The report of the worked example written to a PDF in a language, as text.
QString ReportText(const char* language) {
    InstallTranslations(QLatin1String(language));
    ProjectData project;
    project.name = "Harbour Building";
    const CircuitList list = ReportLoops();
    const BalancingResult result = BalanceSystem(list.circuits, list.system, NoiseTableSet());
    const BalancingReportTexts texts = MakeBalancingReportTexts(project, list, result);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("balancing.pdf"));
    QString error;
    const bool written = SaveBalancingReportPdf(path, texts, &error);
    InstallTranslations(QStringLiteral("en"));
    // ASSERT macros need a void function, so a failed save is only recorded here and the page
    // checks still run.
    EXPECT_TRUE(written) << error.toStdString();
    EXPECT_EQ(PdfPageCount(path), 1);
    return PdfPageText(path, 1);
}

TEST(BalancingReport, EnglishPdfHoldsTheSystemAndEveryCircuit) {
    // The dot in the pattern at the end does not match a line break, so 42.78 has to stand on Loop
    // 1's own line.
    const QString text = ReportText("en");
    for (const char* wanted :
         {"Proof of hydraulic balancing", "Harbour Building", "Method: B",
          "Supply temperature: 55.0", "Return temperature: 45.0", "Pump head:", "m of head",
          "Loop 2 *", "Index circuit: Loop 2", "Radiator 4", "control valve authority"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(wanted))) << wanted << "\n"
                                                              << text.toStdString();
    }
    // Loop 1 throttles 42.78 kPa, as worked out by hand.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Loop 1 .* 42\\.78 "))))
        << text.toStdString();
}

TEST(BalancingReport, GermanPdfIsTheProofOfHydraulicBalancing) {
    const QString text = ReportText("de");
    for (const char* wanted :
         {"Nachweis des hydraulischen Abgleichs", "Verfahren B", "Vorlauftemperatur: 55,0",
          "R\u00fccklauftemperatur: 45,0", "Gesamtvolumenstrom", "F\u00f6rderh\u00f6he",
          "Voreinstellung", "Ungünstigster Strang: Loop 2", "Ventilautorit\u00e4t"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(wanted))) << wanted << "\n"
                                                              << text.toStdString();
    }
    // The German paper writes its figures with a decimal comma, the table's as well.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Loop 1 .* 42,78 "))))
        << text.toStdString();
}

}  // namespace
