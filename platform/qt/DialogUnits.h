#pragma once

#include <QFont>
#include <QRect>

class QWidget;

// Converts dialog-template units to pixels from the dialog font's average character size:
// x units are quarters of the average character width, y units eighths of the font height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    int x(int units) const;
    int y(int units) const;
    QRect rect(int x, int y, int width, int height) const;
    QSize size(int width, int height) const;

    // A width in pixels that was set for the small system font of old dialogs (8 point
    // "MS Sans Serif" on a 96 dpi screen, 6 pixels an average character), scaled by this
    // font's average character width against that one's.
    int fromSystemFont(int pixels) const;
    static constexpr int kSystemFontCharWidth = 6;

    // Places a child at template coordinates.
    void place(QWidget* widget, int x, int y, int width, int height) const;

private:
    int m_baseX;
    int m_baseY;
};
