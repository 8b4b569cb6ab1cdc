#include "ui/report/PainterCanvas.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>

namespace {

class PainterFont : public ReportFont {
public:
    explicit PainterFont(const QFont& font) : m_font(font) {}
    QFont m_font;
};

int QtAlignment(unsigned format) {
    int flags = 0;
    if (format & kDtCenter) {
        flags |= Qt::AlignHCenter;
    } else if (format & kDtRight) {
        flags |= Qt::AlignRight;
    } else {
        flags |= Qt::AlignLeft;
    }
    // Vertical placement applies only to a single line, as with the old call.
    if ((format & kDtSingleLine) && (format & kDtVCenter)) {
        flags |= Qt::AlignVCenter;
    } else if ((format & kDtSingleLine) && (format & kDtBottom)) {
        flags |= Qt::AlignBottom;
    } else {
        flags |= Qt::AlignTop;
    }
    if (format & kDtSingleLine) flags |= Qt::TextSingleLine;
    if (format & kDtNoClip) flags |= Qt::TextDontClip;
    return flags;
}

}  // namespace

std::unique_ptr<ReportFont> PainterCanvas::CreatePointFont(int tenthsOfPoint, const QString& face) {
    const QPaintDevice* device = m_painter.device();
    if (!device) return nullptr;
    // Em height in device pixels, rounded like the old point-font call: tenths * dpi / 720.
    const int pixels = (tenthsOfPoint * device->logicalDpiY() + 360) / 720;
    if (pixels < 1) return nullptr;
    QFont font(face);
    font.setPixelSize(pixels);
    return std::make_unique<PainterFont>(font);
}

void PainterCanvas::DrawText(const ReportFont& font, const QString& text, const ReportRect& rect,
                             unsigned format) {
    const QRect box(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (box.isEmpty()) return;
    m_painter.setFont(static_cast<const PainterFont&>(font).m_font);
    // Without Qt::TextDontClip the painter clips to the box whenever the text overflows it,
    // and only then, which keeps the PDF free of a clip path per cell.
    m_painter.drawText(box, QtAlignment(format), text);
}
