#include "ui/report/PainterCanvas.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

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

// A single line as the painter lays it out: line breaks read as blanks.
QString SingleLine(QString text) {
    for (QChar& c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator)
            c = QLatin1Char(' ');
    }
    return text;
}

// Draws the part of a one-line text that shows in the box, where the whole line would put
// it; false, having drawn nothing, when the whole text fits.
bool DrawVisiblePart(QPainter& painter, const QRect& box, int flags, const QString& text) {
    QTextLayout layout(SingleLine(text), painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return false;
    }
    line.setLineWidth(0);
    layout.endLayout();
    const qreal width = line.naturalTextWidth();
    if (width <= box.width()) return false;  // it fits: drawn whole as always

    // Where the whole line would start, and the characters that reach into the box, with a
    // few more on each side for glyphs that stand out of their advance.
    const qreal start = (flags & Qt::AlignHCenter) ? box.left() + (box.width() - width) / 2
                        : (flags & Qt::AlignRight) ? box.left() + box.width() - width
                                                   : box.left();
    const int slack = 4;
    const int first =
        std::max(0, line.xToCursor(box.left() - start, QTextLine::CursorOnCharacter) - slack);
    const int last = std::min(
        static_cast<int>(layout.text().size()),
        line.xToCursor(box.left() + box.width() - start, QTextLine::CursorOnCharacter) + slack + 1);
    const qreal from = start + line.cursorToX(first);
    const qreal to = start + line.cursorToX(last);
    const QString part = layout.text().mid(first, last - first);
    // The same baseline as the whole line's, cut at the box's edges as it would have been.
    painter.save();
    painter.setClipRect(box);
    painter.drawText(QRectF(from, box.top(), to - from, box.height()),
                     (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft | Qt::TextDontClip, part);
    painter.restore();
    return true;
}

// Texts no longer than this are drawn as they are: measuring them first would cost more than
// drawing what does not show.
constexpr int kLongText = 256;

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
    const int flags = QtAlignment(format);
    // A long one-line text that is cut at the box shows a few words of it: only those are
    // drawn, where the whole line would have put them. Drawing all of it would put every
    // glyph into a PDF only to be clipped away.
    if ((flags & Qt::TextSingleLine) && !(flags & Qt::TextDontClip) && text.size() > kLongText &&
        DrawVisiblePart(m_painter, box, flags, text))
        return;
    // Without Qt::TextDontClip the painter clips to the box whenever the text overflows it,
    // and only then, which keeps the PDF free of a clip path per cell.
    m_painter.drawText(box, flags, text);
}
