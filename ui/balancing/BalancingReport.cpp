/*
 * Builds and paints the balancing report in two stages. MakeBalancingReportTexts turns the
 * project, the circuits and the balancing result into finished strings in the program's language;
 * PaintBalancingReport flattens these into a list of lines and draws them from top to bottom on a
 * paged device, starting new pages as the height runs out. The preview and the PDF file share that
 * painter and differ only in the device they give it. The result passed in must come from
 * balancing the same circuit list, because the two are matched by position.
 */
#include "ui/balancing/BalancingReport.h"

#include <QCoreApplication>
#include <QDate>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "document/CircuitWarnings.h"
#include "document/ProjectData.h"
#include "engine/FigureText.h"
#include "engine/Units.h"
#include "engine/Water.h"
#include "platform/core/NumberText.h"
#include "platform/qt/Translations.h"
#include "ui/ShownRecord.h"
#include "ui/balancing/CircuitTableModel.h"
#include "ui/report/PainterCanvas.h"
#include "ui/report/ReportPages.h"
#include "ui/report/ReportPrinting.h"
#include "ui/report/ValveReport.h"

namespace {

constexpr double kStandardGravity = 9.80665;  // m/s2, standard gravity

// The texts are marked where they stand, so that lupdate finds them in this context.
QString ReportTr(const char* text) {
    // The context must be the one in the callers' QT_TRANSLATE_NOOP marks; otherwise the lookup
    // finds nothing and returns the English text.
    return QCoreApplication::translate("BalancingReport", text);
}

// Figures as the program's language writes them: German with a decimal comma.
QString ReportFixed(double value, int decimals) {
    return ShownNumber(FormatFClose(value, decimals));
}

// A figure as the circuits window and quelm-cli balance write it.
QString ReportFigure(FigureKind kind, double value) {
    return ShownTableText(Figure{kind, value});
}

// Relative column widths of the circuit table, in the order of the headings.
const int kCircuitColumnWeights[] = {14, 7, 7, 5, 6, 7, 8, 6, 7, 6, 27};

// Font sizes in points; the line heights follow from them through BalancingLineHeight.
constexpr int kBalancingTitlePoints = 14;
constexpr int kBalancingTextPoints = 9;
constexpr int kBalancingTablePoints = 7;

// One line of the laid-out report.
struct BalancingReportLine {
    // Title and Text carry exactly one cell, Heading and Row one cell per column, and Gap none;
    // the painter reads cells[0] of the first two without a check.
    enum Kind { Title, Text, Heading, Row, Gap } kind;
    QStringList cells;
};

// Height of a line in device units: points / 72 inches times the vertical resolution, enlarged by
// 16/10 to leave space around the text. At 300 dpi, 9 points give 300 * 9 * 16 / 720 = 60. The
// minimum of 1 keeps y moving on a very coarse device.
int BalancingLineHeight(const QPaintDevice& device, int points) {
    return std::max(1, device.logicalDpiY() * points * 16 / (72 * 10));
}

// Shares the band's width among the columns by weight. Cells beyond the last weight are left out,
// and a row with fewer cells leaves the remaining columns blank.
void DrawCircuitRow(ReportCanvas& canvas, const ReportRect& band, const QStringList& cells,
                    int points) {
    int total = 0;
    for (int w : kCircuitColumnWeights)
        total += w;
    int left = band.left;
    int used = 0;
    for (int c = 0; c < cells.size() && c < static_cast<int>(std::size(kCircuitColumnWeights));
         ++c) {
        used += kCircuitColumnWeights[c];
        // Each edge comes from the running sum of the weights, not from adding rounded widths, so
        // rounding errors do not pile up and the last column ends exactly at the band's right
        // edge. The weights add up to 100: in a band 1000 wide the first column ends at 140 and
        // the second at 210.
        const int right = band.left + band.Width() * used / total;
        // The name and the warnings are words and stand left; the figures between them stand
        // right, so that their digits line up down the page.
        const unsigned align = c == 0 || c + 1 == static_cast<int>(std::size(kCircuitColumnWeights))
                                   ? kDtLeft
                                   : kDtRight;
        // A twentieth of the column's width is kept free on either side, and at least one unit, so
        // that neighbouring cells do not touch.
        const int pad = std::max(1, (right - left) / 20);
        CValveReport::PrintCell(canvas, {left + pad, band.top, right - pad, band.bottom}, cells[c],
                                points, align | kDtVCenter | kDtSingleLine);
        left = right;
    }
}

}  // namespace

BalancingReportTexts MakeBalancingReportTexts(const ProjectData& project, const CircuitList& list,
                                              const BalancingResult& result) {
    BalancingReportTexts t;
    t.title = ReportTr(QT_TRANSLATE_NOOP("BalancingReport", "Proof of hydraulic balancing"));
    t.project = CValveReport::ProjectBlockLines(project);
    const SystemData& s = list.system;
    const double mean = (s.supplyTemperature + s.returnTemperature) / 2.0;
    // Metres of head are pressure / (density * gravity), with the density taken at the mean of
    // supply and return temperature. A pump head of 0.2 bar is 20000 Pa; at a mean of 50 °C water
    // has about 988 kg/m3, which gives 20000 / (988 * 9.80665) = 2.06 m.
    const double metres =
        PressureFromBar(result.pumpHead, Pa) / (WaterDensity(mean) * kStandardGravity);
    t.system << ReportTr(QT_TRANSLATE_NOOP(
                    "BalancingReport",
                    "Method: B (room-by-room heat loads are the engineer's input)"))
             << ReportTr(QT_TRANSLATE_NOOP("BalancingReport", "Supply temperature: %1 °C"))
                    .arg(ReportFigure(FigureKind::Temperature, s.supplyTemperature))
             << ReportTr(QT_TRANSLATE_NOOP("BalancingReport", "Return temperature: %1 °C"))
                    .arg(ReportFigure(FigureKind::Temperature, s.returnTemperature))
             << ReportTr(QT_TRANSLATE_NOOP("BalancingReport", "Total flow: %1 m3/h"))
                    .arg(ReportFigure(FigureKind::Flow, result.totalFlow))
             << (s.pumpHeadGiven
                     ? ReportTr(QT_TRANSLATE_NOOP(
                           "BalancingReport",
                           "Header differential pressure: %1 kPa (from the pump head given)"))
                     : ReportTr(QT_TRANSLATE_NOOP(
                           "BalancingReport",
                           "Header differential pressure: %1 kPa (index circuit and least valve "
                           "drop %2 kPa)")))
                    .arg(ReportFigure(FigureKind::Pressure, result.headerDrop),
                         ReportFigure(FigureKind::Pressure, s.settings.minValveDrop))
             << ReportTr(QT_TRANSLATE_NOOP("BalancingReport",
                                           "Pump head: %1 kPa = %2 m of head (common drop %3 kPa)"))
                    .arg(ReportFigure(FigureKind::Pressure, result.pumpHead),
                         ReportFixed(metres, 2), ReportFigure(FigureKind::Pressure, s.commonDrop));
    // The circuits window's headings, those of the columns the report prints.
    using Model = CCircuitTableModel;
    // The order here must match both kCircuitColumnWeights and the cells put into each row below;
    // a column added, moved or removed has to change in all three places.
    for (const int column :
         {Model::ColName, Model::ColFlow, Model::ColDrop, Model::ColValveSize, Model::ColSetting,
          Model::ColValveDrop, Model::ColFlowAtSetting, Model::ColDeviation, Model::ColAuthority,
          Model::ColNoise, Model::ColWarnings})
        t.headings << Model::Heading(column);
    // Stops at the shorter of the two lists, so that neither is read past its end.
    for (std::size_t i = 0; i < list.circuits.size() && i < result.circuits.size(); ++i) {
        const CircuitResult& c = result.circuits[i];
        const QString name = QString::fromStdString(list.circuits[i].name);
        QStringList warnings;
        for (const CircuitWarning& w : c.warnings) {
            // The pattern comes from the same translation context as in the circuits window, so
            // both word a warning alike. The QByteArray has to stay alive while constData() is in
            // use below.
            const QByteArray pattern =
                QCoreApplication::translate("CircuitWarning", CircuitWarningPattern(w.issue))
                    .toUtf8();
            const QString text = QString::fromStdString(
                CircuitWarningText(w, list.circuits[i].name, s, pattern.constData(),
                                   DecimalCommaAccepted() ? ',' : '.'));
            warnings << text;
            // Each warning appears twice: in the last cell of its row, and under the table with
            // the circuit's name in front, where it has the full width of the page.
            t.warnings << name + ": " + text;
        }
        const QString none = QStringLiteral("-");
        QStringList row;
        // A dash marks a figure that does not apply to the circuit. The valve's drop goes by its
        // own value and not by hasValve, so the drop and the size are filled independently; a
        // noise level needs both a check and the data for it.
        row << (static_cast<int>(i) == result.indexCircuit ? name + " *" : name)
            << ReportFigure(FigureKind::Flow, c.flow)
            << ReportFigure(FigureKind::Pressure, c.circuitDrop)
            << (c.hasValve ? QString::number(c.size) : none)
            << (c.hasValve ? ReportFigure(FigureKind::Opening, c.setting) : none)
            << (c.valveDrop > 0.0 ? ReportFigure(FigureKind::Pressure, c.valveDrop) : none)
            << (c.hasValve ? ReportFigure(FigureKind::Flow, c.flowAtSetting) : none)
            << (c.hasValve ? ReportFigure(FigureKind::Percentage, c.deviation) : none)
            << (c.hasControlValve ? ReportFigure(FigureKind::Ratio, c.authority) : none)
            << (c.noiseChecked && !c.noiseDataMissing ? ReportFigure(FigureKind::Level, c.noise)
                                                      : none)
            << warnings.join(QStringLiteral("; "));
        t.rows.push_back(row);
    }
    // A negative indexCircuit means there is none; t.index then stays empty and
    // PaintBalancingReport leaves its line out.
    if (result.indexCircuit >= 0 &&
        static_cast<std::size_t>(result.indexCircuit) < list.circuits.size()) {
        t.index =
            ReportTr(QT_TRANSLATE_NOOP(
                         "BalancingReport",
                         "* Index circuit: %1 (the largest drop without its balancing valve)"))
                .arg(QString::fromStdString(
                    list.circuits[static_cast<std::size_t>(result.indexCircuit)].name));
    }
    return t;
}

bool PaintBalancingReport(QPagedPaintDevice& device, const BalancingReportTexts& t,
                          QString* error) {
    // With everything in one list first, a single loop can handle the page breaks for all kinds of
    // line.
    std::vector<BalancingReportLine> lines;
    lines.push_back({BalancingReportLine::Title, {t.title}});
    for (const QString& line : t.project)
        lines.push_back({BalancingReportLine::Text, {line}});
    lines.push_back({BalancingReportLine::Gap, {}});
    for (const QString& line : t.system)
        lines.push_back({BalancingReportLine::Text, {line}});
    lines.push_back({BalancingReportLine::Gap, {}});
    lines.push_back({BalancingReportLine::Heading, t.headings});
    for (const QStringList& row : t.rows)
        lines.push_back({BalancingReportLine::Row, row});
    lines.push_back({BalancingReportLine::Gap, {}});
    if (!t.index.isEmpty()) lines.push_back({BalancingReportLine::Text, {t.index}});
    for (const QString& line : t.warnings)
        lines.push_back({BalancingReportLine::Text, {line}});

    QPainter painter;
    // This is where a device that cannot be opened shows itself, such as a PDF file whose path
    // cannot be written.
    if (!painter.begin(&device)) {
        if (error)
            *error = QCoreApplication::translate("ReportPages", "Failed to start print job.");
        return false;
    }
    PainterCanvas canvas(painter);
    const ReportRect area = ReportDrawRect(device);
    const int textHeight = BalancingLineHeight(device, kBalancingTextPoints);
    const int rowHeight = BalancingLineHeight(device, kBalancingTablePoints);
    int y = area.top;
    // Set once the heading line has been drawn and cleared by a gap; while it is set, a row that
    // moves to a new page brings the headings with it.
    bool inTable = false;
    for (const BalancingReportLine& line : lines) {
        int height = textHeight;
        if (line.kind == BalancingReportLine::Title)
            height = BalancingLineHeight(device, kBalancingTitlePoints);
        if (line.kind == BalancingReportLine::Row || line.kind == BalancingReportLine::Heading)
            height = rowHeight;
        if (line.kind == BalancingReportLine::Gap) height = textHeight / 2;
        const bool repeatHeading = inTable && line.kind == BalancingReportLine::Row;
        // A table row stays on the page only if two row heights are left. The test against
        // area.top lets a line taller than the whole page be drawn where it is; without it, a
        // blank page would come out first.
        if (y + height + (repeatHeading ? rowHeight : 0) > area.bottom && y > area.top) {
            // The painter stays active across newPage(), so the same canvas goes on drawing on the
            // next page.
            if (!device.newPage()) {
                painter.end();
                if (error)
                    *error =
                        QCoreApplication::translate("ReportPages", "Failed to print the document.");
                return false;
            }
            y = area.top;
            if (repeatHeading) {
                DrawCircuitRow(canvas, {area.left, y, area.right, y + rowHeight}, t.headings,
                               kBalancingTablePoints);
                y += rowHeight;
            }
        }
        // Taken only after the page break, which may have moved y to the top of a new page and
        // then below the repeated headings.
        const ReportRect band{area.left, y, area.right, y + height};
        switch (line.kind) {
            case BalancingReportLine::Title:
                CValveReport::PrintCell(canvas, band, line.cells[0], kBalancingTitlePoints,
                                        kDtLeft | kDtVCenter | kDtSingleLine);
                break;
            case BalancingReportLine::Text:
                CValveReport::PrintCell(canvas, band, line.cells[0], kBalancingTextPoints,
                                        kDtLeft | kDtVCenter | kDtSingleLine);
                break;
            case BalancingReportLine::Heading:
                inTable = true;
                DrawCircuitRow(canvas, band, line.cells, kBalancingTablePoints);
                // The rule lies on the last line inside the heading's band, so the first row below
                // does not start on top of it.
                painter.drawLine(area.left, band.bottom - 1, area.right, band.bottom - 1);
                break;
            case BalancingReportLine::Row:
                DrawCircuitRow(canvas, band, line.cells, kBalancingTablePoints);
                break;
            case BalancingReportLine::Gap:
                inTable = false;
                break;
        }
        y += height;
    }
    // The job is completed only here, so a failure at this point still makes the whole report
    // fail.
    if (!painter.end()) {
        if (error)
            *error = QCoreApplication::translate("ReportPages", "Failed to print the document.");
        return false;
    }
    return true;
}

void PreviewBalancingReport(QWidget* parent, const BalancingReportTexts& texts) {
    QPrinter& printer = ReportPrinter();
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(texts.title);
    // The preview asks for its pages when it opens and again when the page setup changes, so the
    // report is laid out afresh for the device each time. The texts can be captured by reference
    // because exec() returns only after the dialog is closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&texts](QPrinter* target) { PaintBalancingReport(*target, texts); });
    preview.exec();
}

// The page size, orientation and margins have to be set before painting begins, since the first
// page starts with the painter.
bool SaveBalancingReportPdf(const QString& path, const BalancingReportTexts& texts,
                            QString* error) {
    QPdfWriter writer(path);
    writer.setTitle(texts.title);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // The line heights follow from this resolution too: a table row of 7 points becomes 300 * 7 *
    // 16 / 720 = 46 units high.
    writer.setResolution(300);
    return PaintBalancingReport(writer, texts, error);
}
