/*
 * Checks where CValveReport puts its texts by printing to a RecordingCanvas, which keeps text,
 * rectangle, font and format in the order drawn, instead of to a device. The order is part of the
 * checks: on a plain page the three band texts come first, then eleven headings, then eleven cells
 * for each row, so a text is found by index arithmetic. PrintPage gives a page without a footer,
 * and the footer and project data tests use it as the baseline that must stay unchanged.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>

#include "platform/core/ContactLines.h"
#include "tests/ui/report/RecordingCanvas.h"
#include "tests/ui/report/ReportDocuments.h"
#include "ui/report/ValveReport.h"

// Lets GoogleTest print rectangles in failures. It stands in the type's own namespace, outside the
// unnamed one, so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const ReportRect& r) {
    return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

// In printed column order, so that index i here, in PrintedFields and in a recorded row means the
// same column.
const QStringList kLabels = {
    "Item",        "Size",  "Opening",    "Kv - value", "Flow", "Pressure drop", "Abs. input pres.",
    "Temperature", "Noise", "Cavitation", "Notes"};

// The fields of a valve in printed column order.
QStringList PrintedFields(const CValveRecord& v) {
    QStringList list;
    for (const std::string* s :
         {&v.m_strItem, &v.m_strSize, &v.m_strOpening, &v.m_strKv, &v.m_strFlow,
          &v.m_strPressureDrop, &v.m_strInletPressure, &v.m_strTemperature, &v.m_strNoise,
          &v.m_strCavitation, &v.m_strNotes}) {
        list << QString::fromStdString(*s);
    }
    return list;
}

// Prints one page without calling OnPreparePrinting and without a date or footer rectangle, so the
// footer texts stay out of the recording. The page number is passed on as given, even past the
// last page.
std::vector<RecordedText> PrintPage(CQuelm2Doc& document, ReportRect area, int page,
                                    int* fontSize = nullptr) {
    RecordingCanvas canvas;
    CValveReport report(document);
    ReportPrintInfo info;
    info.m_rectDraw = area;
    info.m_nCurPage = page;
    report.OnPrint(canvas, info);
    if (fontSize) *fontSize = report.m_nPrintFontSize;
    return canvas.texts;
}

struct LayoutCase {
    const char* name;
    ReportRect area;
    int bandTop, bandBottom;
    int headingBottom;
    // Row height in the table is the space below the band divided by 21, for the headings and 20
    // rows, rounded down: portrait gives (6600 - 1296) / 21 = 252. Row 20 then starts at 1548 + 19
    // x 252 = 6336 and ends at 6588.
    int row1Top, row1Bottom;
    int row20Top, row20Bottom;
    // An eleventh of the area's width, rounded down: 4800 / 11 gives 436, so 4 units stay free at
    // the right edge, while 6600 / 11 is exactly 600.
    int cellWidth;
    int headerCells[4];  // the band's cell edges from left to right
    int points;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// The figures worked out by hand from the page layout rules. The landscape and square areas
// share every height (both are 4800 high and laid out as landscape); only the widths differ.
const LayoutCase kLayouts[] = {
    // clang-format off
    // area; band top, bottom; heading bottom; row 1 and row 20 top, bottom; cell; band cells; points
    {"Portrait",       {0, 0, 4800, 6600},     471, 1296, 1548, 1548, 1800, 6336, 6588, 436, {0, 1200, 3600, 4800},   7},
    {"Landscape",      {0, 0, 6600, 4800},     480, 1080, 1257, 1257, 1434, 4620, 4797, 600, {0, 1650, 4950, 6600},   9},
    {"Square",         {0, 0, 4800, 4800},     480, 1080, 1257, 1257, 1434, 4620, 4797, 436, {0, 1200, 3600, 4800},   9},
    // The same portrait area away from the origin: everything moves with it.
    {"PortraitOffset", {100, 200, 4900, 6800}, 671, 1496, 1748, 1748, 2000, 6536, 6788, 436, {100, 1300, 3700, 4900}, 7},
    // clang-format on
};

class ReportLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ReportLayout, FullPageMatchesTheWorkedFigures) {
    const LayoutCase& c = GetParam();
    CQuelm2Doc document;
    FillDocument(document, 20, "Boiler house.qlm");

    int fontSize = 0;
    const std::vector<RecordedText> texts = PrintPage(document, c.area, 1, &fontSize);
    EXPECT_EQ(fontSize, c.points);
    // Three band texts, 11 headings and 20 x 11 cells make 234. This is an ASSERT, since the
    // indexing below would run past the end of a shorter list.
    ASSERT_EQ(texts.size(), 3u + 11u + 20u * 11u);

    const QString band[3] = {"Boiler house.qlm", "Valve Information",
                             QString::fromStdString(ContactBlock())};
    const int bandPoints[3] = {12, 16, 10};
    // 37 is DT_CENTER, DT_VCENTER and DT_SINGLELINE together (1 + 4 + 32). The contact block uses
    // 0, which is left and top aligned and allows several lines.
    const unsigned bandFormats[3] = {37, 37, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i].text, band[i]);
        EXPECT_EQ(texts[i].rect,
                  (ReportRect{c.headerCells[i], c.bandTop, c.headerCells[i + 1], c.bandBottom}));
        EXPECT_EQ(texts[i].tenthsOfPoint, bandPoints[i] * 10);
        EXPECT_EQ(texts[i].format, bandFormats[i]);
    }

    const auto cell = [&](int i, int top, int bottom) {
        return ReportRect{c.area.left + i * c.cellWidth, top, c.area.left + (i + 1) * c.cellWidth,
                          bottom};
    };
    const QStringList first = PrintedFields(*document.m_pValves[0]);
    const QStringList last = PrintedFields(*document.m_pValves[19]);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        const RecordedText& heading = texts[3 + i];
        EXPECT_EQ(heading.text, kLabels[i]);
        EXPECT_EQ(heading.rect, cell(i, c.bandBottom, c.headingBottom));
        const RecordedText& row1 = texts[14 + i];
        EXPECT_EQ(row1.text, first[i]);
        EXPECT_EQ(row1.rect, cell(i, c.row1Top, c.row1Bottom));
        // Headings fill indexes 3 to 13 and row 1 starts at 14, so row 20 starts at 14 + 19 x 11 =
        // 223 and ends with the list at 233.
        const RecordedText& row20 = texts[14 + 19 * 11 + i];
        EXPECT_EQ(row20.text, last[i]);
        EXPECT_EQ(row20.rect, cell(i, c.row20Top, c.row20Bottom));
    }
    for (std::size_t i = 3; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].tenthsOfPoint, c.points * 10) << i;
        EXPECT_EQ(texts[i].format, 37u) << i;
    }
    for (const RecordedText& t : texts)
        EXPECT_EQ(t.face, "Arial");
}

INSTANTIATE_TEST_SUITE_P(Areas, ReportLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

struct PagingCase {
    int valves;
    int pages;
    int rowsOnLastPage;
};

void PrintTo(const PagingCase& c, std::ostream* os) {
    *os << c.valves << " valves";
}

class ReportPaging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(ReportPaging, TwentyValvesAPage) {
    const PagingCase& c = GetParam();
    CQuelm2Doc document;
    FillDocument(document, c.valves);

    ReportPrintInfo info;
    // A value that cannot be right, so the check below proves that OnPreparePrinting sets the
    // first page itself.
    info.m_nMinPage = 7;
    CValveReport(document).OnPreparePrinting(info);
    EXPECT_EQ(info.m_nMinPage, 1);
    EXPECT_EQ(info.m_nMaxPage, c.pages);

    const ReportRect area{0, 0, 4800, 6600};
    const std::vector<RecordedText> last = PrintPage(document, area, c.pages);
    ASSERT_EQ(last.size(), 14u + 11u * c.rowsOnLastPage);
    if (c.rowsOnLastPage > 0) {
        // Notes are numbered from 0, so with 45 valves the last text on page 3 is note 44. An
        // empty list has no such text.
        EXPECT_EQ(last.back().text, QString("note %1").arg(c.valves - 1));
    }
    // A page past the end still carries the band and the headings, and nothing else.
    EXPECT_EQ(PrintPage(document, area, c.pages + 1).size(), 14u);
}

// Lengths around the page limit: 20 fill one page and 21 open a second with one row. 1024 leave 4
// after 51 full pages, and an empty list still counts as one page.
INSTANTIATE_TEST_SUITE_P(ListLengths, ReportPaging,
                         ::testing::Values(PagingCase{0, 1, 0}, PagingCase{1, 1, 1},
                                           PagingCase{20, 1, 20}, PagingCase{21, 2, 1},
                                           PagingCase{40, 2, 20}, PagingCase{45, 3, 5},
                                           PagingCase{1024, 52, 4}),
                         [](const auto& info) {
                             return std::to_string(info.param.valves) + "Valves";
                         });

TEST(ValveReport, SecondPageShowsPositionsTwentyToThirtyNineInListOrder) {
    CQuelm2Doc document;
    FillDocument(document, 45);
    const std::vector<RecordedText> texts = PrintPage(document, {0, 0, 6600, 4800}, 2);
    ASSERT_EQ(texts.size(), 14u + 20u * 11u);
    for (int k = 0; k < 20; ++k) {
        const QStringList expected = PrintedFields(NumberedValve(20 + k));
        // Column 0 is checked apart: the item in the filled document is numbered by position from
        // 1, so the first row reads Valve 21 while its other fields carry 20.
        for (int i = 1; i < 11; ++i) {
            EXPECT_EQ(texts[14 + k * 11 + i].text, expected[i]) << "row " << k << " cell " << i;
        }
        EXPECT_EQ(texts[14 + k * 11].text, QString("Valve %1").arg(21 + k));
    }
}

TEST(ValveReport, TextsAreShownAsUtf8OrWindows1252) {
    CQuelm2Doc document;
    // FC followed by f is not valid UTF-8, so the name is read as Windows-1252 and shows a u with
    // an umlaut. The literal is split because that f is also a hexadecimal digit and would become
    // part of the escape.
    FillDocument(document, 0,
                 "Pr\xFC"
                 "fstand.qlm");
    CValveRecord valve = NumberedValve(0);
    valve.m_strNotes = "caf\xE9";  // written by an old Windows installation
    valve.m_strTemperature =
        "50.0 \xC2\xB0"
        "C";  // typed on this one
    document.AddValve(valve);

    const std::vector<RecordedText> texts = PrintPage(document, {0, 0, 4800, 6600}, 1);
    ASSERT_EQ(texts.size(), 25u);
    EXPECT_EQ(texts[0].text, QString::fromUtf8("Pr\xC3\xBC"
                                               "fstand.qlm"));
    // C2 B0 is valid UTF-8 for the degree sign and is kept as such; read as Windows-1252 it would
    // show as two characters. Columns 7 and 10 are the temperature and the notes.
    EXPECT_EQ(texts[14 + 7].text, QString::fromUtf8("50.0 \xC2\xB0"
                                                    "C"));
    EXPECT_EQ(texts[14 + 10].text, QString::fromUtf8("caf\xC3\xA9"));
}

struct FooterCase {
    const char* name;
    int valves;
    int page;
    ReportRect area;
    ReportRect footer;  // the paper's bottom margin
    // Null when no footer is expected, as for a margin of height 0.
    const char* pageText;
};

void PrintTo(const FooterCase& c, std::ostream* os) {
    *os << c.name;
}

const FooterCase kFooters[] = {
    // clang-format off
    {"FirstOfThree",     45,   1,  {0, 0, 4800, 6600},     {0, 6600, 4800, 6800},     "Page 1 of 3"},
    {"LastOfThree",      45,   3,  {0, 0, 4800, 6600},     {0, 6600, 4800, 6800},     "Page 3 of 3"},
    {"FullList",         1024, 52, {0, 0, 6600, 4800},     {0, 4800, 6600, 4960},     "Page 52 of 52"},
    {"EmptyList",        0,    1,  {0, 0, 4800, 6600},     {0, 6600, 4800, 6700},     "Page 1 of 1"},
    {"AwayFromOrigin",   21,   2,  {100, 200, 4900, 6800}, {100, 6800, 4900, 7000},   "Page 2 of 2"},
    {"NoMargin",         45,   2,  {0, 0, 4800, 6600},     {0, 6600, 4800, 6600},     nullptr},
    // clang-format on
};

class ReportFooter : public ::testing::TestWithParam<FooterCase> {};

// The footer lies in the paper's bottom margin, outside the page layout, which stays exactly
// as it is without one.
TEST_P(ReportFooter, DateAndPageNumberInTheBottomMarginOnly) {
    const FooterCase& c = GetParam();
    CQuelm2Doc document;
    FillDocument(document, c.valves);
    const std::vector<RecordedText> without = PrintPage(document, c.area, c.page);

    RecordingCanvas canvas;
    CValveReport report(document);
    ReportPrintInfo info;
    report.OnPreparePrinting(info);
    info.m_rectDraw = c.area;
    info.m_rectFooter = c.footer;
    info.m_nCurPage = c.page;
    info.m_strDate = "15.12.2026";
    report.OnPrint(canvas, info);

    const std::size_t extra = c.pageText ? 2u : 0u;
    ASSERT_EQ(canvas.texts.size(), without.size() + extra);
    for (std::size_t i = 0; i < without.size(); ++i) {
        EXPECT_EQ(canvas.texts[i].text, without[i].text) << i;
        EXPECT_EQ(canvas.texts[i].rect, without[i].rect) << i;
        EXPECT_EQ(canvas.texts[i].tenthsOfPoint, without[i].tenthsOfPoint) << i;
        // The page's own texts must end inside the area, so that they cannot meet the footer that
        // starts below it.
        EXPECT_LE(canvas.texts[i].rect.bottom, c.area.bottom) << i;
    }
    if (!c.pageText) return;
    // Left- and right-aligned single lines, centred in the margin: DT_LEFT or DT_RIGHT with
    // DT_VCENTER and DT_SINGLELINE.
    const RecordedText& date = canvas.texts[without.size()];
    const RecordedText& page = canvas.texts[without.size() + 1];
    EXPECT_EQ(date.text, "15.12.2026");
    EXPECT_EQ(date.format, 36u);
    EXPECT_EQ(page.text, c.pageText);
    EXPECT_EQ(page.format, 38u);
    for (const RecordedText* t : {&date, &page}) {
        EXPECT_EQ(t->rect, c.footer);
        // 7 points in each case, also in landscape, where the table itself uses 9.
        EXPECT_EQ(t->tenthsOfPoint, 70);
        EXPECT_EQ(t->face, "Arial");
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, ReportFooter, ::testing::ValuesIn(kFooters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValveReport, AFontThatCannotBeMadeLeavesOnlyItsTextOut) {
    CQuelm2Doc document;
    FillDocument(document, 3);
    RecordingCanvas canvas;
    // 160 tenths is 16 points, a size that only the title uses, so just that font fails.
    canvas.failingSizes = {160};
    CValveReport report(document);
    ReportPrintInfo info;
    info.m_rectDraw = {0, 0, 4800, 6600};
    report.OnPrint(canvas, info);

    // Two band texts remain of three, so the contact block moves up to index 1.
    ASSERT_EQ(canvas.texts.size(), 2u + 11u + 3u * 11u);
    for (const RecordedText& t : canvas.texts)
        EXPECT_NE(t.text, "Valve Information");
    EXPECT_EQ(canvas.texts[0].text, "plant.qlm");
    EXPECT_EQ(canvas.texts[1].format, 0u);
    EXPECT_EQ(canvas.texts.back().text, "note 2");
}

}  // namespace

// The project's data prints in the top margin of the first page and its name in every footer;
// everything else stays where it was, 20 valves to a page.
TEST(ValveReport, ProjectDataAboveTheFirstBandAndTheNameInEveryFooter) {
    CQuelm2Doc document;
    FillDocument(document, 45);
    const ReportRect area{0, 0, 4800, 6600};
    const std::vector<RecordedText> without[] = {PrintPage(document, area, 1),
                                                 PrintPage(document, area, 2)};
    ProjectData data;
    data.name = "Harbour";
    data.number = "P-17";
    data.engineer = "A. Engineer";
    data.revision = "B";
    document.SetProjectData(data);
    for (int page = 1; page <= 2; ++page) {
        RecordingCanvas canvas;
        CValveReport report(document);
        ReportPrintInfo info;
        report.OnPreparePrinting(info);
        info.m_rectDraw = area;
        info.m_rectFooter = {0, 6600, 4800, 6800};
        info.m_nCurPage = page;
        report.OnPrint(canvas, info);
        const std::vector<RecordedText>& before = without[page - 1];
        // The block comes first on page 1, then what was there; then date, name and page.
        const std::size_t block = page == 1 ? 1 : 0;
        // Page 1 has 234 + 1 + 3 = 238 texts and page 2 has 237, as the block appears on the first
        // page alone.
        ASSERT_EQ(canvas.texts.size(), before.size() + block + 3) << page;
        if (page == 1) {
            EXPECT_EQ(canvas.texts[0].text,
                      QStringLiteral("Project: Harbour \u00b7 No. P-17\n"
                                     "Engineer: A. Engineer \u00b7 Revision: B"));
            // 471 is where the band starts on this area, so the block fills exactly the free strip
            // above it.
            EXPECT_EQ(canvas.texts[0].rect, (ReportRect{0, 0, 4800, 471}));
        }
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(canvas.texts[i + block].text, before[i].text) << page << " " << i;
            EXPECT_EQ(canvas.texts[i + block].rect, before[i].rect) << page << " " << i;
        }
        // The project name is recorded last of the three footer texts and gets the full width of
        // the footer.
        EXPECT_EQ(canvas.texts.back().text, QStringLiteral("Harbour")) << page;
        EXPECT_EQ(canvas.texts.back().rect, (ReportRect{0, 6600, 4800, 6800}));
    }
    // The title puts the project name before the file name, which is plant.qlm because the
    // document was filled without naming a file.
    EXPECT_EQ(ReportDocumentTitle(document), QStringLiteral("Harbour - plant.qlm"));
}
