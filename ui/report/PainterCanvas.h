#pragma once

#include "ui/report/ReportCanvas.h"

class QPainter;

// Draws the report with a QPainter that is active on a printer, a PDF writer, the print
// preview or an image. Fonts are sized from the painter's device resolution, so a point is
// a point on paper whatever the device.
class PainterCanvas : public ReportCanvas {
public:
    explicit PainterCanvas(QPainter& painter) : m_painter(painter) {}

    // "Arial" resolves to the platform's substitute where it is missing (Liberation Sans
    // through fontconfig on Linux). Null when the size comes to less than one device pixel.
    std::unique_ptr<ReportFont> CreatePointFont(int tenthsOfPoint, const QString& face) override;
    void DrawText(const ReportFont& font, const QString& text, const ReportRect& rect,
                  unsigned format) override;

private:
    QPainter& m_painter;
};
