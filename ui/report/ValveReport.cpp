/*
 * Draws the valve report one page at a time and builds the title used for the job.
 * OnPreparePrinting() fills in the page range. The print loop then sets the current page, the
 * rectangles and the date, and calls OnPrint() for each page. OnPrint() divides the drawing area
 * into a margin, a header band, a heading row and valve rows, and hands each strip to its own
 * method. It also sets m_nPrintFontSize, which the heading and valve rows read, so it must run
 * before them. The texts reach the canvas through PrintCell().
 */
#include "ui/report/ValveReport.h"

#include <QCoreApplication>
#include <algorithm>
#include <string>

#include "document/Quelm2Doc.h"
#include "document/TextEncoding.h"
#include "platform/qt/Translations.h"
#include "ui/ShownRecord.h"
#include "ui/ShownText.h"
#include "ui/project/EngineerSettings.h"

// QT_TRANSLATE_NOOP only marks the labels for translation; PrintColumnHeadings() looks them up
// when it draws, under the same "CValveReport" context. The order must match the field table in
// PrintValveRow(), or values land under the wrong heading.
const char* const kReportColumnLabels[11] = {
    QT_TRANSLATE_NOOP("CValveReport", "Item"),
    QT_TRANSLATE_NOOP("CValveReport", "Size"),
    QT_TRANSLATE_NOOP("CValveReport", "Opening"),
    QT_TRANSLATE_NOOP("CValveReport", "Kv - value"),
    QT_TRANSLATE_NOOP("CValveReport", "Flow"),
    QT_TRANSLATE_NOOP("CValveReport", "Pressure drop"),
    QT_TRANSLATE_NOOP("CValveReport", "Abs. input pres."),
    QT_TRANSLATE_NOOP("CValveReport", "Temperature"),
    QT_TRANSLATE_NOOP("CValveReport", "Noise"),
    QT_TRANSLATE_NOOP("CValveReport", "Cavitation"),
    QT_TRANSLATE_NOOP("CValveReport", "Notes"),
};

namespace {

constexpr int kColumnCount = 11;

// Cell i of a row split into eleven equal cells; what is left of the width stays blank.
ReportRect RowCell(const ReportRect& row, int i) {
    // Whole pixels keep the cells equally wide: a row of 1000 pixels gives cells of 90, which
    // cover 990 and leave 10 blank at the right.
    const int c = (row.right - row.left) / kColumnCount;
    return {row.left + i * c, row.top, row.left + (i + 1) * c, row.bottom};
}

}  // namespace

// Rounds up: 20 valves give 39 / 20 = 1 page and 21 give 40 / 20 = 2. No valves give 0, which
// max() raises to 1, so an empty list still prints its headings.
int CValveReport::PageCount(int valveCount) {
    return std::max(1, (valveCount + kValvesPerPage - 1) / kValvesPerPage);
}

// The footer takes its "of M" from m_nMaxPage, so this has to run before the first OnPrint().
void CValveReport::OnPreparePrinting(ReportPrintInfo& info) const {
    info.m_nMinPage = 1;
    info.m_nMaxPage = PageCount(m_document.m_nValves);
}

void CValveReport::OnPrint(ReportCanvas& canvas, const ReportPrintInfo& info) {
    const ReportRect& area = info.m_rectDraw;
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    // A square page counts as landscape.
    const bool portrait = h > w;

    // On a portrait page 1400 pixels high the margin is 100 and the band runs from 100 to 275.
    // Rows are then (1400 - 175 - 100) / 21 = 53 pixels high, and 21 of them end at 1388, inside
    // the area.
    const int margin = portrait ? h / 14 : h / 10;
    m_nPrintFontSize = portrait ? 7 : 9;

    const ReportRect band{area.left, area.top + margin, area.right, area.top + margin + h / 8};
    // The project's data goes in the margin above the band, which nothing else uses.
    if (info.m_nCurPage == 1)
        PrintProjectBlock(canvas, {area.left, area.top, area.right, band.top});
    PrintHeaderBand(canvas, band);

    // One heading row and at most 20 valve rows share the height below the band.
    const int rowHeight = (h - h / 8 - margin) / 21;
    ReportRect row{area.left, band.bottom, area.right, band.bottom + rowHeight};
    PrintColumnHeadings(canvas, row);

    // With 45 valves, page 3 starts at index 40 and draws min(5, 20) = 5 rows. An empty list gives
    // a count of 0 and the loop is skipped.
    const int first = kValvesPerPage * (info.m_nCurPage - 1);
    const int count = std::min(m_document.m_nValves - first, kValvesPerPage);
    for (int k = 1; k <= count; ++k) {
        // The row starts out as the heading row, so it moves down before each valve is drawn.
        row.top += rowHeight;
        row.bottom += rowHeight;
        PrintValveRow(canvas, row, *m_document.m_pValves[first + k - 1]);
    }
    PrintPageFooter(canvas, info);
}

void CValveReport::PrintPageFooter(ReportCanvas& canvas, const ReportPrintInfo& info) const {
    const ReportRect& footer = info.m_rectFooter;
    if (footer.Width() <= 0 || footer.Height() <= 0) return;
    const QString page = QCoreApplication::translate("CValveReport", "Page %1 of %2")
                             .arg(info.m_nCurPage)
                             .arg(info.m_nMaxPage);
    // The three texts share one rectangle and are kept apart by their alignment alone.
    PrintCell(canvas, footer, info.m_strDate, kFooterPoints, kDtLeft | kDtVCenter | kDtSingleLine);
    PrintCell(canvas, footer, page, kFooterPoints, kDtRight | kDtVCenter | kDtSingleLine);
    const std::string& project = m_document.GetProjectData().name;
    if (!project.empty()) {
        PrintCell(canvas, footer, ShownText(project), kFooterPoints,
                  kDtCenter | kDtVCenter | kDtSingleLine);
    }
}

QString ReportDocumentTitle(const CQuelm2Doc& document) {
    const QString title = QString::fromStdString(DisplayText(document.GetTitle()));
    const std::string& project = document.GetProjectData().name;
    return project.empty() ? title : ShownText(project) + QStringLiteral(" - ") + title;
}

QStringList CValveReport::ProjectBlockLines(const ProjectData& data) {
    QStringList lines;
    for (const std::string& line : ReportProjectLines(data, QtShownTranslator()))
        lines << QString::fromStdString(line);
    return lines;
}

void CValveReport::PrintProjectBlock(ReportCanvas& canvas, const ReportRect& block) const {
    const QStringList lines = ProjectBlockLines(m_document.GetProjectData());
    if (lines.isEmpty() || block.Height() <= 0) return;
    // Unlike the footer's texts this one goes without kDtSingleLine, because it carries line
    // breaks.
    PrintCell(canvas, block, lines.join(QLatin1Char('\n')), kFooterPoints, kDtLeft | kDtVCenter);
}

void CValveReport::PrintHeaderBand(ReportCanvas& canvas, const ReportRect& band) const {
    const int v = band.right - band.left;
    // The band is split into a quarter, a half and a quarter: the file's title, the report's name
    // and the contact block. Rounding can leave a few pixels unused at the right.
    const int q = v / 4;
    const int s = v / 2;
    PrintCell(canvas, {band.left, band.top, band.left + q, band.bottom},
              IsUntitled(m_document) ? UntitledTitle() : ShownText(m_document.GetTitle()), 12,
              kCellFormat);
    PrintCell(canvas, {band.left + q, band.top, band.left + q + s, band.bottom},
              QCoreApplication::translate("CValveReport", "Valve Information"), 16, kCellFormat);
    PrintCell(canvas, {band.left + q + s, band.top, band.left + 2 * q + s, band.bottom},
              ReportContactBlock(), 10, kBlockFormat);
}

void CValveReport::PrintColumnHeadings(ReportCanvas& canvas, const ReportRect& row) const {
    for (int i = 0; i < kColumnCount; ++i) {
        PrintCell(canvas, RowCell(row, i),
                  QCoreApplication::translate("CValveReport", kReportColumnLabels[i]),
                  m_nPrintFontSize, kCellFormat);
    }
}

void CValveReport::PrintValveRow(ReportCanvas& canvas, const ReportRect& row,
                                 const CValveRecord& valve) const {
    // Pointers to members let one loop draw the whole record. Entry i belongs to
    // kReportColumnLabels[i], so a new or moved column has to change in both tables and in
    // kColumnCount.
    std::string CValveRecord::*const fields[kColumnCount] = {
        &CValveRecord::m_strItem,          &CValveRecord::m_strSize,
        &CValveRecord::m_strOpening,       &CValveRecord::m_strKv,
        &CValveRecord::m_strFlow,          &CValveRecord::m_strPressureDrop,
        &CValveRecord::m_strInletPressure, &CValveRecord::m_strTemperature,
        &CValveRecord::m_strNoise,         &CValveRecord::m_strCavitation,
        &CValveRecord::m_strNotes,
    };
    for (int i = 0; i < kColumnCount; ++i) {
        PrintCell(canvas, RowCell(row, i), ShownRecordField(valve, fields[i]), m_nPrintFontSize,
                  kCellFormat);
    }
}

void CValveReport::PrintCell(ReportCanvas& canvas, const ReportRect& rect, const QString& text,
                             int points, unsigned format) {
    // The canvas takes the size in tenths of a point, so 7 points are passed as 70. The font lives
    // until the end of this call, past the drawing that uses it.
    const std::unique_ptr<ReportFont> font =
        canvas.CreatePointFont(points * 10, QStringLiteral("Arial"));
    if (!font) return;
    canvas.DrawText(*font, text, rect, format);
}
