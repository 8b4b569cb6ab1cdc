/*
 * Runs the print paths of the report against real QPrinter objects, mostly set to write PDF, and
 * checks the files, the dialogs and the printer's state afterwards. Many tests use a local
 * printer, while the run of setup, print and preview shares the one from ReportPrinter, which
 * carries the chosen paper from the setup to both jobs. Since that printer and the stored preview
 * layout outlive a test, fixtures save and restore them. Dialogs that block are answered by a
 * handler or timer put in place before the dialog opens.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <ostream>

#include "tests/support/DialogDriver.h"
#include "tests/support/MessageRecorder.h"
#include "tests/ui/report/ReportDocuments.h"
#include "tests/ui/report/ReportPdf.h"
#include "ui/report/PrintSetupDlg.h"
#include "ui/report/ReportPages.h"
#include "ui/report/ReportPrinting.h"

namespace {

void PrintToPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

TEST(ReportPrinting, PrintsThePageRangeChosenInThePrintDialog) {
    QTemporaryDir dir;
    const QString path = dir.filePath("range.pdf");
    CQuelm2Doc document;
    FillDocument(document, 45);
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, path);
    printer.setPrintRange(QPrinter::PageRange);
    // Pages 2 to 3 of a three-page report: the file has two pages, and its page 1 is the report's
    // page 2 with valves 21 to 40.
    printer.setFromTo(2, 3);

    MessageRecorder messages;
    EXPECT_TRUE(PrintValveReportOn(printer, document, nullptr));
    ASSERT_EQ(PdfPageCount(path), 2);
    const QString first = PdfPageText(path, 1);
    EXPECT_TRUE(ShowsValve(first, 21));
    EXPECT_TRUE(ShowsValve(first, 40));
    EXPECT_TRUE(ShowsValve(PdfPageText(path, 2), 45));
}

// The drawing reads a printer's page through its paged device, without printing support; it
// must be the page the printer itself names, or the report would run into the margins.
struct PrinterPageCase {
    QPrinter::PrinterMode mode;
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
    double marginMm;
    // With full page on, the page rectangle is the whole paper and the margins no longer shrink
    // it, so this case gives a larger area than the same paper and margins without it.
    bool fullPage;
};
const PrinterPageCase kPrinterPages[] = {
    {QPrinter::HighResolution, QPageSize::A4, QPageLayout::Portrait, 10.0, false},
    {QPrinter::HighResolution, QPageSize::A4, QPageLayout::Landscape, 15.0, false},
    {QPrinter::HighResolution, QPageSize::Letter, QPageLayout::Portrait, 6.35, false},
    {QPrinter::ScreenResolution, QPageSize::A3, QPageLayout::Landscape, 20.0, false},
    {QPrinter::HighResolution, QPageSize::A4, QPageLayout::Portrait, 10.0, true},
};

TEST(ReportPrinting, DrawsOnThePageRectangleThePrinterNames) {
    for (const PrinterPageCase& c : kPrinterPages) {
        QPrinter printer(c.mode);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(c.paper));
        printer.setPageOrientation(c.orientation);
        printer.setPageMargins(QMarginsF(c.marginMm, c.marginMm, c.marginMm, c.marginMm),
                               QPageLayout::Millimeter);
        printer.setFullPage(c.fullPage);
        // The printer gives this rectangle with the margins as its offset, while drawing starts at
        // the corner of the page area. So left and top must be 0, and only the width and height
        // are compared with it.
        const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
        const ReportRect area = ReportDrawRect(printer);
        EXPECT_EQ(area.left, 0);
        EXPECT_EQ(area.top, 0);
        EXPECT_EQ(area.Width(), page.width()) << c.paper << " " << c.orientation;
        EXPECT_EQ(area.Height(), page.height()) << c.paper << " " << c.orientation;
    }
}

TEST(ReportPrinting, APrinterThatCannotStartIsReported) {
    QTemporaryDir dir;
    CQuelm2Doc document;
    FillDocument(document, 3);
    QPrinter printer(QPrinter::HighResolution);
    // The folder does not exist, so the output file cannot be opened and the job fails at its
    // start.
    PrintToPdf(printer, dir.filePath("no such folder/report.pdf"));

    MessageRecorder messages;
    messages.Expect(IDOK);
    EXPECT_FALSE(PrintValveReportOn(printer, document, nullptr));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "Failed to start print job.");
    EXPECT_EQ(messages.messages()[0].caption, "Quelm Valves");
    EXPECT_FALSE(QFile::exists(dir.filePath("no such folder/report.pdf")));
}

TEST(ReportPrinting, PrintDialogOffersEveryPageOfTheReport) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrintRange(QPrinter::PageRange);
    // Leaves a range of 2 to 2 on the printer, as an earlier job would; the new dialog has to open
    // with all pages chosen and limits of 1 to 3.
    printer.setFromTo(2, 2);
    const std::unique_ptr<QPrintDialog> dialog = CreateReportPrintDialog(printer, 3, nullptr);
    EXPECT_EQ(dialog->minPage(), 1);
    EXPECT_EQ(dialog->maxPage(), 3);
    EXPECT_EQ(dialog->printRange(), QAbstractPrintDialog::AllPages);
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
}

TEST(ReportPrinting, ThePrinterIsSharedByAllJobs) {
    // Comparing addresses proves that both calls hand out one object. The print setup depends on
    // this: what it stores is what the later jobs read.
    EXPECT_EQ(&ReportPrinter(), &ReportPrinter());
}

// Presses the preview's Print button. Qt runs the print dialog behind it modally by itself; it
// is confirmed as it stands, as a user pressing Print there would.
void PrintFromPreview(QPrintPreviewDialog& preview) {
    QAction* print = nullptr;
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("Print")) print = action;
    }
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_NE(print, nullptr);
    QTimer confirm;
    confirm.setInterval(10);
    // The timer must run before the button is triggered, because trigger() does not return while
    // the modal print dialog is open; the timeouts arrive inside that dialog's event loop. It
    // repeats every 10 ms until the active modal widget is a QPrintDialog.
    QObject::connect(&confirm, &QTimer::timeout, [&confirm] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            // Stopped only when the dialog was found, so a timer still active after trigger()
            // means that no print dialog was seen.
            confirm.stop();
            dialog->accept();
        }
    });
    confirm.start();
    print->trigger();
    EXPECT_FALSE(confirm.isActive()) << "the print dialog never came";
}

TEST(ReportPrinting, PreviewPrintsEveryPageItShowsWhateverTheLastJobPrinted) {
    QTemporaryDir dir;
    const QString path = dir.filePath("preview.pdf");
    CQuelm2Doc document;
    FillDocument(document, 45);
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, path);
    // What the last print job chose.
    printer.setPrintRange(QPrinter::PageRange);
    // If these leftovers were used, the file would hold page 2 twice instead of pages 1, 2 and 3.
    printer.setFromTo(2, 2);
    printer.setCopyCount(2);
    printer.setCollateCopies(false);

    MessageRecorder messages;
    const std::unique_ptr<QPrintPreviewDialog> dialog =
        CreateReportPreviewDialog(printer, document, nullptr);
    // Creating the preview already resets the range and the copy count on the printer itself,
    // before anything is shown.
    EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
    EXPECT_EQ(printer.copyCount(), 1);
    dialog->show();
    QApplication::processEvents();
    PrintFromPreview(*dialog);

    ASSERT_EQ(PdfPageCount(path), 3);
    EXPECT_TRUE(ShowsValve(PdfPageText(path, 1), 1));
    EXPECT_TRUE(ShowsValve(PdfPageText(path, 2), 21));
    EXPECT_TRUE(ShowsValve(PdfPageText(path, 3), 45));
}

// The widgets of the print setup, found as a user finds them by their labels' names.
struct SetupControls {
    QComboBox* printer;
    QComboBox* paper;
    QRadioButton* portrait;
    QRadioButton* landscape;
};

// Looks the widgets up by object name. The dialog keeps ownership, and findChild gives null for a
// name it does not find, so a pointer may be null and is valid only while the dialog lives.
SetupControls ControlsOf(QDialog& dialog) {
    return {dialog.findChild<QComboBox*>(QStringLiteral("printerName")),
            dialog.findChild<QComboBox*>(QStringLiteral("paperSize")),
            dialog.findChild<QRadioButton*>(QStringLiteral("portrait")),
            dialog.findChild<QRadioButton*>(QStringLiteral("landscape"))};
}

QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

TEST(PrintSetup, OffersEveryPrinterAndShowsThePrintersSettings) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);

    CPrintSetupDlg dialog(printer);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print Setup"));
    const SetupControls controls = ControlsOf(dialog);
    ASSERT_TRUE(controls.printer && controls.paper && controls.portrait && controls.landscape);
    // The PDF choice comes last, after the system's own printers in the order Qt lists them.
    EXPECT_EQ(Items(*controls.printer), QPrinterInfo::availablePrinterNames()
                                            << CPrintSetupDlg::PdfFileChoice());
    EXPECT_EQ(controls.printer->currentText(), CPrintSetupDlg::PdfFileChoice());
    EXPECT_EQ(controls.paper->currentText(), QPageSize(QPageSize::Letter).name());
    EXPECT_TRUE(Items(*controls.paper).contains(QPageSize(QPageSize::A5).name()));
    EXPECT_TRUE(controls.landscape->isChecked());
    EXPECT_FALSE(controls.portrait->isChecked());
}

TEST(PrintSetup, ACancelledSetupChangesNothing) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QPageLayout before = printer.pageLayout();

    CPrintSetupDlg dialog(printer);
    const SetupControls controls = ControlsOf(dialog);
    controls.paper->setCurrentText(QPageSize(QPageSize::A5).name());
    controls.landscape->setChecked(true);
    dialog.reject();
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(before));
    EXPECT_EQ(printer.pageLayout().orientation(), before.orientation());
}

// ctest starts a private CUPS server with a PDF queue for this suite and names the queue.
TEST(PrintSetup, ChoosingANamedPrinterSelectsIt) {
    const QString queue = qEnvironmentVariable("QUELM_TEST_PRINTER");
    // Without the queue the test fails instead of being skipped, so a run that never tried a named
    // printer cannot pass.
    ASSERT_FALSE(queue.isEmpty()) << "run the suite through ctest, which starts the queue";
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(queue));
    QPrinter printer(QPrinter::HighResolution);
    // Starts in PDF format so that the change to the native format shows.
    printer.setOutputFormat(QPrinter::PdfFormat);
    CPrintSetupDlg dialog(printer);
    QComboBox* choice = ControlsOf(dialog).printer;
    ASSERT_GE(choice->findText(queue), 0);
    choice->setCurrentText(queue);
    dialog.accept();
    EXPECT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    EXPECT_EQ(printer.printerName(), queue);
    // A file name left on the printer would send the job to that file and not to the queue.
    EXPECT_TRUE(printer.outputFileName().isEmpty());
}

struct SetupCase {
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
    const char* pdfPageSize;  // as pdfinfo reports it, in points
};

void PrintTo(const SetupCase& c, std::ostream* os) {
    *os << QPageSize(c.paper).name().toStdString()
        << (c.orientation == QPageLayout::Landscape ? " landscape" : " portrait");
}

class PrintSetupChoice : public ::testing::TestWithParam<SetupCase> {
protected:
    // The application's printer outlives the test; it goes back to how the test found it.
    void SetUp() override { m_saved = ReportPrinter().pageLayout(); }
    // Runs even after a failed assertion. The file name is cleared as well, since it points into
    // the test's temporary folder, which is deleted by then.
    void TearDown() override {
        ReportPrinter().setPageLayout(m_saved);
        ReportPrinter().setOutputFileName(QString());
    }
    QPageLayout m_saved;
};

// Print Setup, then Print and Print Preview as the File menu runs them: both jobs come out
// on the paper and in the orientation chosen in the setup.
TEST_P(PrintSetupChoice, ReachesPrintAndPreview) {
    const SetupCase& c = GetParam();
    QTemporaryDir dir;
    CQuelm2Doc document;
    FillDocument(document, 25);

    DialogDriver dialogs;
    // The handler is registered before the call that opens its dialog, and accepts the dialog so
    // that the call can return.
    dialogs.Expect([&c](QDialog& dialog) {
        const SetupControls controls = ControlsOf(dialog);
        ASSERT_TRUE(controls.printer && controls.paper);
        controls.printer->setCurrentText(CPrintSetupDlg::PdfFileChoice());
        controls.paper->setCurrentText(QPageSize(c.paper).name());
        (c.orientation == QPageLayout::Landscape ? controls.landscape : controls.portrait)
            ->setChecked(true);
        dialog.accept();
    });
    PrintSetup(nullptr);
    EXPECT_EQ(ReportPrinter().outputFormat(), QPrinter::PdfFormat);

    const QString printed = dir.filePath("printed.pdf");
    // Set after the setup has chosen PDF output; each job gets its own file, so the preview's
    // output cannot overwrite the printed one.
    ReportPrinter().setOutputFileName(printed);
    dialogs.Expect([](QDialog& dialog) {
        // The cast to a reference throws std::bad_cast if some other kind of dialog appears, so a
        // wrong dialog cannot pass unnoticed.
        auto& print = dynamic_cast<QPrintDialog&>(dialog);
        EXPECT_EQ(print.printer(), &ReportPrinter());
        print.accept();
    });
    MessageRecorder messages;
    PrintValveReport(nullptr, document);

    const QString previewed = dir.filePath("previewed.pdf");
    ReportPrinter().setOutputFileName(previewed);
    dialogs.Expect([](QDialog& dialog) {
        auto& preview = dynamic_cast<QPrintPreviewDialog&>(dialog);
        EXPECT_EQ(preview.printer(), &ReportPrinter());
        // A second modal dialog opens inside this handler and is answered by the helper's own
        // timer. The preview is not closed here because Qt accepts it once its print dialog has
        // been accepted.
        PrintFromPreview(preview);
    });
    PreviewValveReport(nullptr, document);

    for (const QString& path : {printed, previewed}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(PdfPageCount(path), 2);
        // Compares the start only, as pdfinfo can add the paper's name after the measurements.
        EXPECT_TRUE(PdfInfoField(path, "Page size").startsWith(QString::fromUtf8(c.pdfPageSize)))
            << PdfInfoField(path, "Page size").toStdString();
    }
}

// Sizes are width by height, so landscape shows the longer side first: A5 is 420 x 595 points
// upright and 595 x 420 here.
INSTANTIATE_TEST_SUITE_P(
    PaperAndOrientation, PrintSetupChoice,
    ::testing::Values(SetupCase{QPageSize::A5, QPageLayout::Landscape, "595 x 420 pts"},
                      SetupCase{QPageSize::Letter, QPageLayout::Portrait, "612 x 792 pts"},
                      SetupCase{QPageSize::A3, QPageLayout::Landscape, "1191 x 842 pts"}));

struct PreviewCase {
    int storedPages;
    QPrintPreviewWidget::ViewMode shownAs;
};

void PrintTo(const PreviewCase& c, std::ostream* os) {
    *os << c.storedPages << " pages";
}

class ReportPreview : public ::testing::TestWithParam<PreviewCase> {
protected:
    void SetUp() override { m_savedPages = PreviewPages(); }
    void TearDown() override { SetPreviewPages(m_savedPages); }
    int m_savedPages = 0;
};

TEST_P(ReportPreview, ShowsEveryPageInTheRememberedLayout) {
    QTemporaryDir dir;
    CQuelm2Doc document;
    FillDocument(document, 45);
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, dir.filePath("unused.pdf"));
    // The range and copies of the last job change nothing in the preview.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    printer.setCopyCount(2);
    printer.setCollateCopies(false);
    SetPreviewPages(GetParam().storedPages);

    MessageRecorder messages;
    const std::unique_ptr<QPrintPreviewDialog> dialog =
        CreateReportPreviewDialog(printer, document, nullptr);
    dialog->show();
    QApplication::processEvents();
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    // Generates the preview again, so that the page count below comes from a complete run over the
    // report.
    preview->updatePreview();
    EXPECT_EQ(preview->pageCount(), 3);
    EXPECT_EQ(preview->viewMode(), GetParam().shownAs);
    // Showing a preview must not write to the printer's output file.
    EXPECT_FALSE(QFile::exists(dir.filePath("unused.pdf")));

    // The layout the user leaves the preview in is the one kept.
    preview->setViewMode(QPrintPreviewWidget::FacingPagesView);
    dialog->reject();
    // Facing pages are stored as 2, and rejecting the dialog still keeps the layout.
    EXPECT_EQ(PreviewPages(), 2);
}

// 0 and 1 both open as a single page, 2 as facing pages and 4 as the overview of all pages.
INSTANTIATE_TEST_SUITE_P(StoredPages, ReportPreview,
                         ::testing::Values(PreviewCase{0, QPrintPreviewWidget::SinglePageView},
                                           PreviewCase{1, QPrintPreviewWidget::SinglePageView},
                                           PreviewCase{2, QPrintPreviewWidget::FacingPagesView},
                                           PreviewCase{4, QPrintPreviewWidget::AllPagesView}));

}  // namespace
