#pragma once

#include <QFont>
#include <map>

#include "ui/chart/ChartCanvas.h"

class QPainter;

// The chart canvas over a QPainter that is active on a widget, image, SVG generator or PDF
// writer; antialiased, and sharp on high-density screens because the painter works in
// logical pixels.
class PainterChartCanvas : public ChartCanvas {
public:
    explicit PainterChartCanvas(QPainter& painter);

    void DrawLine(const QPointF& from, const QPointF& to, const ChartPen& pen) override;
    void DrawPolyline(const QPointF* points, int count, const ChartPen& pen) override;
    void DrawMarker(ChartMarker shape, const QPointF& centre, double radius, const QColor& fill,
                    const ChartPen& outline) override;
    void FillRect(const QRectF& rect, const QColor& colour) override;
    void DrawText(const QString& text, const QPointF& anchor, ChartAnchor where,
                  const ChartFont& font, const QColor& colour) override;
    QSizeF TextSize(const QString& text, const ChartFont& font) override;

private:
    const QFont& Font(const ChartFont& font);
    void SetPen(const ChartPen& pen);

    QPainter& m_painter;
    std::map<int, QFont> m_fonts;  // by pixel size, bold as the sign
};
