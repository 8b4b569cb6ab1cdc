#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "SizingDialogHarness.h"
#include "engine/Units.h"
#include "tests/support/DialogDriver.h"
#include "tests/ui/report/ReportPdf.h"
#include "ui/sheet/CalculationSheetDlg.h"

namespace {

// The sheet line of a quantity: its words, then symbol, value and the rest.
QRegularExpression SheetLine(const QString& quantity, const QString& symbol, const QString& value) {
    return QRegularExpression(QStringLiteral("(^|\\n)") + QRegularExpression::escape(quantity) +
                              QStringLiteral("\\s+") + QRegularExpression::escape(symbol) +
                              QStringLiteral("\\s+") + QRegularExpression::escape(value) +
                              QStringLiteral("\\s"));
}

class CalculationSheetTest : public SizingDialogTest {
protected:
    QPushButton* SheetButton() const {
        auto* button = dialog->findChild<QPushButton*>(QStringLiteral("calculationSheetButton"));
        EXPECT_NE(button, nullptr);
        return button;
    }
    // Calculates the method's worked example: DN 50 at 3.5, 1.5 bar across, 2 bar, 50 C.
    void CalculateWorkedExample(const QString& dataFolder) const {
        dialog->SetDataFolder(dataFolder);
        EnterWorkedExample();
        Calculate();
    }
    // Presses the sheet button and returns the text of the sheet it showed (and the file its
    // "Save as PDF" proposes).
    QString ShowSheet(QString* proposedPdf = nullptr) const {
        DialogDriver dialogs;
        QString text;
        dialogs.Expect([&text, proposedPdf](QDialog& shown) {
            auto* sheet = qobject_cast<CCalculationSheetDlg*>(&shown);
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(shown.windowTitle(), QStringLiteral("Calculation sheet"));
            text = sheet->SheetText();
            if (proposedPdf) *proposedPdf = sheet->ProposedPdfPath();
            shown.reject();
        });
        SheetButton()->click();
        return text;
    }
};

TEST_F(CalculationSheetTest, TheSelectedRowsSheetShowsEveryStepOfItsFigures) {
    ZeroNoiseTables tables;
    EXPECT_FALSE(SheetButton()->isEnabled());
    CalculateWorkedExample(tables.path());
    ASSERT_GE(RowCount(), 5);
    EXPECT_FALSE(SheetButton()->isEnabled());
    SelectRow(4);
    ASSERT_TRUE(SheetButton()->isEnabled());

    const QString text = ShowSheet();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Calculation sheet: DN 50 at setting 3.50\n")))
        << text.toStdString();
    // The method's own worked example, line by line.
    const struct {
        const char* quantity;
        const char* symbol;
        const char* value;
    } lines[] = {
        {"Vapour pressure", "pv", "0.123"},
        {"Pressure ratio", "x", "0.799148"},
        {"Cavitation coefficient", "z", "0.58"},
        {"Relative pressure ratio", "y", "1.37784"},
        {"Pressure recovery factor", "FL", "0.9875"},
        {"Liquid critical pressure ratio factor", "FF", "0.953397"},
        {"Table correction", "L", "0"},
        {"Cavitation figure", "C", "1.55044"},
        {"Sound level, correction-table method", "LpA", "60.3477"},
    };
    for (const auto& line : lines) {
        EXPECT_TRUE(text.contains(SheetLine(line.quantity, line.symbol, line.value)))
            << line.quantity << "\n"
            << text.toStdString();
    }
    // Calculating again forgets the selection, and with it the sheet.
    Calculate();
    EXPECT_FALSE(SheetButton()->isEnabled());
}

TEST_F(CalculationSheetTest, AMissingTableIsSaidOnTheSheet) {
    QTemporaryDir empty;
    messages.Expect();  // "Data file not found!"
    CalculateWorkedExample(empty.path());
    SelectRow(4);
    const QString text = ShowSheet();
    // The level that could not be worked out says so in the value's place.
    EXPECT_TRUE(text.contains(SheetLine("Sound level, correction-table method", "LpA", "no data")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("no noise data (dlf50.prn missing or damaged)")))
        << text.toStdString();
}

TEST_F(CalculationSheetTest, CopiesAsTextAndTableAndSavesAsPdf) {
    ZeroNoiseTables tables;
    CalculateWorkedExample(tables.path());
    SelectRow(4);
    SheetRequest request;
    request.input = dialog->RunInput();
    request.size = 50;
    request.opening = dialog->RunResults()[4].opening;
    CCalculationSheetDlg sheet(
        SizeCalculationSheet(request, QFile::encodeName(tables.path()).constData()));

    sheet.OnCopy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), sheet.SheetText());
    EXPECT_TRUE(copied->html().contains(QStringLiteral("<td>Vapour pressure</td>")));

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(sheet.SavePdf(pdf));
    // The sheet runs over two pages now that the published method stands beside it.
    const QString pages = PdfPageText(pdf, 1) + PdfPageText(pdf, 2);
    EXPECT_TRUE(pages.contains(QStringLiteral("Calculation sheet: DN 50 at setting 3.50")))
        << pages.toStdString();
    EXPECT_TRUE(pages.contains(QStringLiteral("Vapour pressure"))) << pages.toStdString();
    EXPECT_TRUE(pages.contains(QStringLiteral("60.3477"))) << pages.toStdString();

    // A folder that isn't there: the message, and no file.
    messages.Expect();
    const QString nowhere = folder.filePath(QStringLiteral("missing/sheet.pdf"));
    EXPECT_FALSE(sheet.SavePdf(nowhere));
    EXPECT_EQ(messages.messages().size(), 1u);
    EXPECT_FALSE(QFile::exists(nowhere));
}

// The sheet says what it is for and what it was worked from: the project, the valve and the
// date above it, the duty as typed beside the base units, and the two Kv table entries the
// opening was interpolated between; its PDF is proposed beside the project.
TEST_F(CalculationSheetTest, NamesTheProjectTheDutyAsTypedAndTheTableEntries) {
    QTemporaryDir folder;
    document.SetPathName(QFile::encodeName(folder.filePath(QStringLiteral("p.qlm"))).toStdString());
    ZeroNoiseTables tables;
    CalculateWorkedExample(tables.path());
    SelectRow(4);
    QString proposed;
    const QString text = ShowSheet(&proposed);

    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Calculation sheet: DN 50 at setting 3.50\n"
                                               "Project: p \u00b7 Valve: DN 50 \u00b7 Date: ") +
                                today + u'\n'))
        << text.toStdString();
    EXPECT_EQ(proposed, folder.filePath(QStringLiteral("p - DN 50.pdf")));
    for (const char* typed : {"entered as 6.7 m3/h", "entered as 1.5 bar"})
        EXPECT_TRUE(text.contains(QLatin1String(typed))) << typed << "\n" << text.toStdString();
    // Kv 5.49 is DN 50's entry at 3.5 itself, interpolated towards the next at 4.0.
    const struct {
        const char* quantity;
        const char* symbol;
        const char* value;
    } lines[] = {
        {"Table opening below", "o_a", "3.5"},
        {"Kv at that opening", "Kv_a", "5.49"},
        {"Table opening above", "o_b", "4"},
        {"Kv at that opening", "Kv_b", "6.85"},
    };
    for (const auto& line : lines) {
        EXPECT_TRUE(text.contains(SheetLine(line.quantity, line.symbol, line.value)))
            << line.symbol << "\n"
            << text.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("entry 6 of the Kv table of DN 50")));
}

TEST_F(CalculationSheetTest, SavingAsPdfProposesTheProjectAndTheValve) {
    CalculationSheet sheet;
    sheet.title = "Calculation sheet: DN 25 at setting 5.00";
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const struct {
        const char* path;  // of the project; "" for one without a file
        const char* name;  // the project's own name and number, "" for none
        const char* number;
        const char* valve;
        QString proposed;
    } cases[] = {
        {"/projects/Haus A/p.qlm", "", "", "Valve 3",
         QStringLiteral("/projects/Haus A/p - Valve 3.pdf")},
        {"/projects/plant.v2.qlm", "", "", "Valve 12",
         QStringLiteral("/projects/plant.v2 - Valve 12.pdf")},
        {"", "", "", "Valve 1", QDir(documents).filePath(QStringLiteral("Untitled - Valve 1.pdf"))},
        {"/p/a.qlm", "", "", "DN 25: a/b", QStringLiteral("/p/a - DN 25_ a_b.pdf")},
        {"/p/a.qvp", "Schule Nord", "2026-14", "Valve 2",
         QStringLiteral("/p/Schule Nord (2026-14) - Valve 2.pdf")},
        {"/p/a.qvp", "Schule Nord", "", "Valve 2", QStringLiteral("/p/Schule Nord - Valve 2.pdf")},
    };
    for (const auto& c : cases) {
        CQuelm2Doc project;
        if (*c.path) project.SetPathName(c.path);
        ProjectData data;
        data.name = c.name;
        data.number = c.number;
        project.SetProjectData(data);
        const CCalculationSheetDlg dialog(sheet, nullptr,
                                          SheetHeaderOf(project, QString::fromUtf8(c.valve)));
        EXPECT_EQ(dialog.ProposedPdfPath(), c.proposed) << c.path;
    }
}

}  // namespace
