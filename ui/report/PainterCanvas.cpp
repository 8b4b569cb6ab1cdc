#include "ui/report/PainterCanvas.h"

#include <QFont>
#include <QFontMetricsF>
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

// Moves a cut off the low half of a surrogate pair, so no character is split.
int CharacterStart(const QString& text, int at) {
    return at > 0 && at < text.size() && text.at(at).isLowSurrogate() ? at - 1 : at;
}

// The part of a long one-line text that fills the box and reaches past both of its edges
// where the text is cut, measured with the font's metrics: the start of a left-aligned text,
// the end of a right-aligned one, the middle of a centred one. Drawn in the box with the same
// flags it looks as the whole text does, cut at the box; the whole text when even that does
// not reach past the box.
QString PartThatShows(const QString& text, const QFontMetricsF& metrics, const QRect& box,
                      int flags) {
    // Past each edge by more than any one character, so the cut falls outside the box.
    const qreal wanted = box.width() + 2 * metrics.maxWidth();
    const int size = static_cast<int>(text.size());
    for (int length = 16; length < size; length *= 2) {
        int from = 0;
        if (flags & Qt::AlignHCenter)
            from = CharacterStart(text, (size - length) / 2);
        else if (flags & Qt::AlignRight)
            from = CharacterStart(text, size - length);
        const int to = CharacterStart(text, from + length);
        const QString part = text.mid(from, to - from);
        if (metrics.horizontalAdvance(part) > wanted) return part;
    }
    return text;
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
    // drawn. Drawing all of it would lay out every glyph and put it into a PDF only to be
    // clipped away.
    const bool cut = (flags & Qt::TextSingleLine) && !(flags & Qt::TextDontClip);
    // Without Qt::TextDontClip the painter clips to the box whenever the text overflows it,
    // and only then, which keeps the PDF free of a clip path per cell.
    m_painter.drawText(
        box, flags,
        cut && text.size() > kLongText
            ? PartThatShows(text, QFontMetricsF(m_painter.font(), m_painter.device()), box, flags)
            : text);
}
