/*
 * Carries out the chart's drawing calls on a QPainter that is borrowed by reference and so must
 * outlive the canvas. Lines, curves and markers set their own pen on each call, and smoothing is
 * on between calls. Measuring and drawing text share one font cache, so a layout made with
 * TextSize fits what DrawText paints. The painter's pen, brush, font and hints are not restored
 * afterwards.
 */
#include "ui/chart/PainterChartCanvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

PainterChartCanvas::PainterChartCanvas(QPainter& painter) : m_painter(painter) {
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

// Regular 12 pixel text has the key 12 and bold the key -12, which relies on sizes above zero. The
// returned reference survives later additions, since a std::map does not move its elements.
const QFont& PainterChartCanvas::Font(const ChartFont& font) {
    const int key = font.bold ? -font.pixelSize : font.pixelSize;
    auto found = m_fonts.find(key);
    if (found == m_fonts.end()) {
        QFont f;
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(font.pixelSize);
        f.setBold(font.bold);
        found = m_fonts.emplace(key, f).first;
    }
    return found->second;
}

void PainterChartCanvas::SetPen(const ChartPen& pen) {
    // Bevel joins: the curves have many short pieces, and round joins would cost an arc each.
    QPen qpen(pen.colour, pen.width, pen.style, Qt::FlatCap, Qt::BevelJoin);
    m_painter.setPen(qpen);
}

void PainterChartCanvas::DrawLine(const QPointF& from, const QPointF& to, const ChartPen& pen) {
    SetPen(pen);
    // Grid lines and ticks land on whole pixels: sharp, and cheaper than smoothing them.
    const bool straight = from.x() == to.x() || from.y() == to.y();
    if (straight) m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.drawLine(from, to);
    // Switched back at once, since curves, markers and slanted lines count on the constructor's
    // setting.
    if (straight) m_painter.setRenderHint(QPainter::Antialiasing, true);
}

void PainterChartCanvas::DrawPolyline(const QPointF* points, int count, const ChartPen& pen) {
    SetPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPolyline(points, count);
}

void PainterChartCanvas::DrawMarker(ChartMarker shape, const QPointF& centre, double radius,
                                    const QColor& fill, const ChartPen& outline) {
    SetPen(outline);
    m_painter.setBrush(fill);
    if (shape == ChartMarker::Circle) {
        m_painter.drawEllipse(centre, radius, radius);
    } else {
        // With radius 10 the corners lie 13 from the centre, an area of 338 against about 314 for
        // the circle.
        const double r = radius * 1.3;  // a diamond looks as large as a circle when taller
        const QPointF corners[4] = {centre + QPointF(0, -r), centre + QPointF(r, 0),
                                    centre + QPointF(0, r), centre + QPointF(-r, 0)};
        m_painter.drawPolygon(corners, 4);
    }
    m_painter.setBrush(Qt::NoBrush);
}

void PainterChartCanvas::FillRect(const QRectF& rect, const QColor& colour) {
    m_painter.fillRect(rect, colour);
}

// The anchor is the point of the text's box that `where` names, and is moved to the box's top left
// corner. A text of 40 x 16 anchored MiddleRight at (100, 50) starts at (60, 42).
void PainterChartCanvas::DrawText(const QString& text, const QPointF& anchor, ChartAnchor where,
                                  const ChartFont& font, const QColor& colour) {
    const QSizeF size = TextSize(text, font);
    QPointF topLeft = anchor;
    switch (where) {
        case ChartAnchor::TopLeft:
            break;
        case ChartAnchor::TopCenter:
            topLeft.rx() -= size.width() / 2;
            break;
        case ChartAnchor::TopRight:
            topLeft.rx() -= size.width();
            break;
        case ChartAnchor::MiddleLeft:
            topLeft.ry() -= size.height() / 2;
            break;
        case ChartAnchor::MiddleRight:
            topLeft.rx() -= size.width();
            topLeft.ry() -= size.height() / 2;
            break;
        case ChartAnchor::BottomLeft:
            topLeft.ry() -= size.height();
            break;
    }
    m_painter.setFont(Font(font));
    m_painter.setPen(colour);
    // The box is exactly the measured size, so without TextDontClip a glyph reaching over its edge
    // could be cut.
    m_painter.drawText(QRectF(topLeft, size), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                       text);
}

QSizeF PainterChartCanvas::TextSize(const QString& text, const ChartFont& font) {
    // Measured for the device being painted on, since metrics can differ between a screen and a
    // PDF page.
    const QFontMetricsF metrics(Font(font), m_painter.device());
    return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}
