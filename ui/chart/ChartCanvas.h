#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// What the characteristic chart draws on: the screen, an SVG, PNG or PDF file, all through
// one implementation over QPainter. Coordinates are the chart's logical pixels.

struct ChartPen {
    QColor colour = Qt::black;
    double width = 1.0;
    Qt::PenStyle style = Qt::SolidLine;
};

struct ChartFont {
    int pixelSize = 12;
    bool bold = false;
};

enum class ChartMarker { Circle, Diamond };

// Which point of a text's box the anchor names.
enum class ChartAnchor { TopLeft, TopCenter, TopRight, MiddleLeft, MiddleRight, BottomLeft };

class ChartCanvas {
public:
    virtual ~ChartCanvas() = default;

    virtual void DrawLine(const QPointF& from, const QPointF& to, const ChartPen& pen) = 0;
    virtual void DrawPolyline(const QPointF* points, int count, const ChartPen& pen) = 0;
    // A marker of `radius` around a centre, filled and outlined.
    virtual void DrawMarker(ChartMarker shape, const QPointF& centre, double radius,
                            const QColor& fill, const ChartPen& outline) = 0;
    virtual void FillRect(const QRectF& rect, const QColor& colour) = 0;
    virtual void DrawText(const QString& text, const QPointF& anchor, ChartAnchor where,
                          const ChartFont& font, const QColor& colour) = 0;
    // The width and height a text takes in a font.
    virtual QSizeF TextSize(const QString& text, const ChartFont& font) = 0;
};
