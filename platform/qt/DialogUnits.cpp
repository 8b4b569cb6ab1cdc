/*
 * Turns dialog-template units into whole pixels: the constructor measures the font once, and the
 * other methods scale by those two sizes.
 */
#include "platform/qt/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    static const QString kAlphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Average width of the 52 letters, rounded, as dialog templates have always measured it.
    m_baseX = (metrics.horizontalAdvance(kAlphabet) / 26 + 1) / 2;
    m_baseY = metrics.height();
    if (m_baseX < 1) m_baseX = 1;
    if (m_baseY < 1) m_baseY = 1;
}

// Adding half the divisor rounds to nearest: with m_baseX 7, 50 units give 352 / 4 = 88.
int DialogUnits::x(int units) const {
    return (units * m_baseX + 2) / 4;
}
int DialogUnits::y(int units) const {
    return (units * m_baseY + 4) / 8;
}

int DialogUnits::fromSystemFont(int pixels) const {
    return (pixels * m_baseX + kSystemFontCharWidth / 2) / kSystemFontCharWidth;
}

// Width is rounded apart from left, so adjoining rectangles can miss by a pixel: with m_baseX 7,
// x(1) + x(2) is 6 but x(3) is 5.
QRect DialogUnits::rect(int left, int top, int width, int height) const {
    return QRect(x(left), y(top), x(width), y(height));
}

QSize DialogUnits::size(int width, int height) const {
    return QSize(x(width), y(height));
}

void DialogUnits::place(QWidget* widget, int left, int top, int width, int height) const {
    widget->setGeometry(rect(left, top, width, height));
}
