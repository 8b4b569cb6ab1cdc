/*
 * Prints the valve report page by page onto a paged device and works out the page order, the
 * drawing areas and the date text for it. PaintValveReport() opens one painter for the whole job,
 * fills a ReportPrintInfo that all pages share, and changes only the page number in it before each
 * OnPrint(). Its page list may repeat or reverse pages, as the lists from ReportPageSequence() do.
 */
#include "ui/report/ReportPages.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "ui/report/PainterCanvas.h"
#include "ui/report/ValveReport.h"

// For pages 1 to 3 in two copies this gives 1 2 3 1 2 3 collated and 1 1 2 2 3 3 otherwise; last
// page first turns the collated run into 3 2 1 3 2 1. A copy count below 1 counts as 1, and
// fromPage above toPage gives an empty list.
std::vector<int> ReportPageSequence(int fromPage, int toPage, int copies, bool collate,
                                    bool lastPageFirst) {
    std::vector<int> run;
    for (int p = fromPage; p <= toPage; ++p)
        run.push_back(p);
    if (lastPageFirst) std::reverse(run.begin(), run.end());
    copies = std::max(1, copies);

    std::vector<int> pages;
    pages.reserve(run.size() * static_cast<std::size_t>(copies));
    if (collate) {
        for (int c = 0; c < copies; ++c)
            pages.insert(pages.end(), run.begin(), run.end());
    } else {
        for (int p : run)
            pages.insert(pages.end(), static_cast<std::size_t>(copies), p);
    }
    return pages;
}

ReportRect ReportDrawRect(const QPaintDevice& device) {
    // A printer's page rectangle, as QPrinter::pageRect gives it in device pixels: its paint
    // area at the printer's resolution. Read through the paged device, so that drawing needs
    // no printing support.
    if (device.devType() == QInternal::Printer) {
        const auto& paged = static_cast<const QPagedPaintDevice&>(device);
        const QRect page = paged.pageLayout().paintRectPixels(device.logicalDpiX());
        // Only the size is used: the rectangle's own corner is offset by the margins, while the
        // painter's origin already lies at the corner of the paint area.
        return {0, 0, page.width(), page.height()};
    }
    return {0, 0, device.width(), device.height()};
}

ReportRect ReportFooterRect(const QPagedPaintDevice& device) {
    const QPageLayout layout = device.pageLayout();
    if (layout.mode() == QPageLayout::FullPageMode) return {};
    const ReportRect area = ReportDrawRect(device);
    const int margin = layout.marginsPixels(device.logicalDpiY()).bottom();
    // The strip lies below the drawing area, in the bottom margin: an area 3000 pixels high with a
    // margin of 200 gives 3000 to 3200.
    return {area.left, area.bottom, area.right, area.bottom + std::max(0, margin)};
}

QString ReportDateText(const QDate& date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

bool PaintValveReport(QPagedPaintDevice& device, const CQuelm2Doc& document,
                      const std::vector<int>& pages, QString* error, const QDate* printed) {
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = QCoreApplication::translate("ReportPages", "Failed to start print job.");
        return false;
    }
    PainterCanvas canvas(painter);
    CValveReport report(document);
    ReportPrintInfo info;
    report.OnPreparePrinting(info);
    info.m_rectDraw = ReportDrawRect(device);
    info.m_rectFooter = ReportFooterRect(device);
    info.m_strDate = ReportDateText(printed ? *printed : QDate::currentDate());

    bool first = true;
    for (int page : pages) {
        // begin() has already opened the first page, so newPage() is called only between pages;
        // calling it for the first would leave a blank sheet in front.
        if (!first && !device.newPage()) {
            painter.end();
            if (error)
                *error =
                    QCoreApplication::translate("ReportPages", "Failed to print the document.");
            return false;
        }
        first = false;
        info.m_nCurPage = page;
        report.OnPrint(canvas, info);
    }
    // Ending the painter finishes the job and can itself fail, so success is reported only after
    // it.
    if (!painter.end()) {
        if (error)
            *error = QCoreApplication::translate("ReportPages", "Failed to print the document.");
        return false;
    }
    return true;
}
