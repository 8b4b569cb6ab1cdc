/*
 * Checks printing and previewing of the valve report by sending it to PDF files in a temporary
 * folder or to the real preview dialog. The print tests prepare a QPrinter with PrintToPdf, run
 * the job and read page counts and valves back from the file, or check the message when the job
 * cannot start. The preview suite works with the stored page setting, which outlives a single
 * test, so its fixture saves and restores it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <ostream>

#include "tests/report/ReportDocuments.h"
#include "tests/report/ReportPdf.h"
#include "tests/support/MessageRecorder.h"
#include "ui/ReportPrinting.h"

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
    // The report puts 20 valves on a page here, so page 2 holds 21 to 40 and page 3 holds 41 to
    // 45. The range gives a PDF of two pages, whose own page 1 is page 2 of the report.
    printer.setFromTo(2, 3);

    MessageRecorder messages;
    EXPECT_TRUE(PrintValveReportOn(printer, document, nullptr));
    ASSERT_EQ(PdfPageCount(path), 2);
    const QString first = PdfPageText(path, 1);
    EXPECT_TRUE(ShowsValve(first, 21));
    EXPECT_TRUE(ShowsValve(first, 40));
    EXPECT_TRUE(ShowsValve(PdfPageText(path, 2), 45));
}

TEST(ReportPrinting, APrinterThatCannotStartIsReported) {
    QTemporaryDir dir;
    CQuelm2Doc document;
    FillDocument(document, 3);
    QPrinter printer(QPrinter::HighResolution);
    // The folder is missing, so the PDF cannot be created and the job fails at its start.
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
    // A range left in the printer by an earlier job must not carry over: the dialog comes up with
    // all pages chosen, 1 to 3.
    printer.setFromTo(2, 2);
    const std::unique_ptr<QPrintDialog> dialog = CreateReportPrintDialog(printer, 3, nullptr);
    EXPECT_EQ(dialog->minPage(), 1);
    EXPECT_EQ(dialog->maxPage(), 3);
    EXPECT_EQ(dialog->printRange(), QAbstractPrintDialog::AllPages);
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
}

TEST(ReportPrinting, ThePrinterIsSharedByAllJobs) {
    EXPECT_EQ(&ReportPrinter(), &ReportPrinter());
}

struct PreviewCase {
    int storedPages;
    QPrintPreviewWidget::ViewMode shownAs;
};

// GoogleTest finds this by argument-dependent lookup to print a parameter, so it has to stay in
// the namespace of PreviewCase.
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
    // Draws the pages again at once, so that the page count below does not depend on when the
    // dialog does its own first drawing.
    preview->updatePreview();
    EXPECT_EQ(preview->pageCount(), 3);
    EXPECT_EQ(preview->viewMode(), GetParam().shownAs);
    EXPECT_FALSE(QFile::exists(dir.filePath("unused.pdf")));

    // The layout the user leaves the preview in is the one kept.
    preview->setViewMode(QPrintPreviewWidget::FacingPagesView);
    // Closing by reject also keeps the layout; facing pages are stored as 2, the same number that
    // selects them when the dialog opens.
    dialog->reject();
    EXPECT_EQ(PreviewPages(), 2);
}

INSTANTIATE_TEST_SUITE_P(StoredPages, ReportPreview,
                         ::testing::Values(PreviewCase{0, QPrintPreviewWidget::SinglePageView},
                                           PreviewCase{1, QPrintPreviewWidget::SinglePageView},
                                           PreviewCase{2, QPrintPreviewWidget::FacingPagesView},
                                           PreviewCase{4, QPrintPreviewWidget::AllPagesView}));

}  // namespace
