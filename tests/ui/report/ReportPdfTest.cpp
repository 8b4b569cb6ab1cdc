/*
 * Paints valve reports into PDF files through QPdfWriter and reads them back as page counts, plain
 * text and font lists, so the checks cover what ends up on the sheet and not just the drawing
 * calls. FillDocument builds the list, PaintValveReport draws the page numbers it is given, and
 * the PDF helpers then inspect the finished file. The writer has to be gone before its output is
 * examined. The last part checks ReportPageSequence by itself, with a table of ranges, copies and
 * orders.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <ostream>

#include "platform/core/ContactLines.h"
#include "tests/ui/report/ReportDocuments.h"
#include "tests/ui/report/ReportPdf.h"
#include "ui/report/ReportPages.h"

namespace {

TEST(ReportPdf, EveryPageOfTheListThroughTheRealCanvas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("report.pdf");
    CQuelm2Doc document;
    FillDocument(document, 45, "Boiler house.qlm");
    {
        // The inner block ends the writer's life before the tools open the file, so they read a
        // finished PDF.
        QPdfWriter writer(path);
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 18, 18, 18), QPageLayout::Point));
        const QDate printed(2026, 3, 9);
        ASSERT_TRUE(PaintValveReport(writer, document, {1, 2, 3}, nullptr, &printed));
    }

    EXPECT_EQ(PdfPageCount(path), 3);
    const QString page2 = PdfPageText(path, 2);
    // The footer in the paper's margin comes out on the sheet, below everything else.
    EXPECT_TRUE(page2.trimmed().endsWith("Page 2 of 3")) << page2.toStdString();
    // The footer's date follows the system locale, so the expected text is formatted the same way
    // instead of being spelled out.
    EXPECT_TRUE(
        page2.contains(QLocale::system().toString(QDate(2026, 3, 9), QLocale::ShortFormat)));
    for (const char* text :
         {"Boiler house.qlm", "Valve Information", "Item", "Size", "Opening", "Kv - value", "Flow",
          "Pressure drop", "Abs. input pres.", "Temperature", "Noise", "Cavitation", "Notes"}) {
        EXPECT_TRUE(page2.contains(text)) << text;
    }
    for (int i = 0; i < kContactLineCount; ++i) {
        EXPECT_TRUE(page2.contains(kContactLines[i])) << kContactLines[i];
    }
    // With 20 valves to a page, page 2 holds valves 21 to 40; their neighbours 20 and 41 must be
    // missing, which catches a shift by one at either end.
    for (int n = 21; n <= 40; ++n)
        EXPECT_TRUE(ShowsValve(page2, n)) << n;
    EXPECT_FALSE(ShowsValve(page2, 20));
    EXPECT_FALSE(ShowsValve(page2, 41));
    // Notes count from 0 while item names count from 1, so note 39 belongs to Valve 40, the last
    // row.
    EXPECT_TRUE(page2.contains("note 39"));
    // Each valve stays on one line, its fields in column order.
    EXPECT_TRUE(page2.contains(QRegularExpression(
        "Valve 21\\s+size 20\\s+opening 20\\s+kv 20\\s+flow 20\\s+drop 20\\s+inlet 20\\s+"
        "temp 20\\s+noise 20\\s+cav 20\\s+note 20")))
        << page2.toStdString();

    const QString page3 = PdfPageText(path, 3);
    EXPECT_TRUE(ShowsValve(page3, 45));
    EXPECT_FALSE(ShowsValve(page3, 40));

    // "Arial" comes out as Arial or its metric twin, never a fallback of another shape.
    const QString fonts = RunPoppler("pdffonts", {path});
    EXPECT_TRUE(fonts.contains("LiberationSans") || fonts.contains("Arial")) << fonts.toStdString();
}

// A page of valves whose notes are 64 KiB each weighs what a page of short notes weighs: a
// cell's few words that show go into the PDF, not the whole note to be clipped away.
TEST(ReportPdf, ALongNoteCostsThePdfOnlyWhatShows) {
    std::string longNote;
    for (int i = 0; longNote.size() < 65536; ++i)
        longNote += "Valve " + std::to_string(i) + " checked on site; preset as listed. ";
    longNote.resize(65536);
    QByteArray pdfs[2];
    for (int withLongNotes = 0; withLongNotes < 2; ++withLongNotes) {
        CQuelm2Doc document;
        FillDocument(document, 20);
        for (int i = 0; i < document.m_nValves; ++i)
            document.SetValveNotes(i, withLongNotes ? longNote : "heavy cavitation");
        QBuffer buffer(&pdfs[withLongNotes]);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        ASSERT_TRUE(PaintValveReport(writer, document, {1}));
    }
    // Index 1 is the long-note file, index 0 the short one. Twenty long notes are 20 x 65536 =
    // 1310720 characters before compression, against an allowance of 40000 bytes.
    EXPECT_LT(pdfs[1].size(), pdfs[0].size() + 40000)
        << pdfs[1].size() << " bytes against " << pdfs[0].size();
}

TEST(ReportPdf, EmptyListGivesOnePageWithBandAndHeadings) {
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.pdf");
    CQuelm2Doc document;
    FillDocument(document, 0);
    {
        QPdfWriter writer(path);
        ASSERT_TRUE(PaintValveReport(writer, document, {1}));
    }
    EXPECT_EQ(PdfPageCount(path), 1);
    const QString page = PdfPageText(path, 1);
    EXPECT_TRUE(page.contains("Valve Information"));
    EXPECT_TRUE(page.contains("Abs. input pres."));
    // The title "Valve Information" does not match this, since a digit must follow the space.
    EXPECT_FALSE(page.contains("Valve 1"));
}

struct SequenceCase {
    int from, to, copies;
    bool collate, lastPageFirst;
    std::vector<int> expected;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << "pages " << c.from << "-" << c.to << " x" << c.copies << (c.collate ? " collated" : "")
        << (c.lastPageFirst ? " reversed" : "");
}

class ReportPageSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ReportPageSequenceTest, PagesInPrintingOrder) {
    const SequenceCase& c = GetParam();
    EXPECT_EQ(ReportPageSequence(c.from, c.to, c.copies, c.collate, c.lastPageFirst), c.expected);
}

// Collating repeats the whole range, otherwise each page repeats in place: pages 1-2 twice give 1,
// 2, 1, 2 or 1, 1, 2, 2. Reversing turns the pages around inside each collated copy, hence 2, 1,
// 2, 1. Zero copies still print once.
INSTANTIATE_TEST_SUITE_P(Jobs, ReportPageSequenceTest,
                         ::testing::Values(SequenceCase{1, 3, 1, false, false, {1, 2, 3}},
                                           SequenceCase{2, 3, 1, true, false, {2, 3}},
                                           SequenceCase{1, 3, 1, false, true, {3, 2, 1}},
                                           SequenceCase{1, 2, 2, true, false, {1, 2, 1, 2}},
                                           SequenceCase{1, 2, 2, false, false, {1, 1, 2, 2}},
                                           SequenceCase{1, 2, 2, true, true, {2, 1, 2, 1}},
                                           SequenceCase{1, 1, 0, false, false, {1}}));

}  // namespace
