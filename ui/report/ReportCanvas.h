#pragma once

#include <QString>
#include <memory>

// What the report's page layout draws on: a printer, a PDF file, the print preview, or a
// recorder in the tests. Coordinates are device pixels.

// A rectangle as the old drawing calls take it: right and bottom are the first pixels outside.
struct ReportRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const ReportRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const ReportRect& o) const { return !(*this == o); }
};

// Text format flags, with the values of the old DrawText flags DT_LEFT, DT_TOP, DT_CENTER and
// so on (named apart from them so that they never meet the Windows macros).
constexpr unsigned kDtTop = 0x0000;
constexpr unsigned kDtLeft = 0x0000;
constexpr unsigned kDtCenter = 0x0001;
constexpr unsigned kDtRight = 0x0002;
constexpr unsigned kDtVCenter = 0x0004;
constexpr unsigned kDtBottom = 0x0008;
constexpr unsigned kDtSingleLine = 0x0020;
constexpr unsigned kDtNoClip = 0x0100;

// Centred both ways on one line: every text of the report but the contact block.
constexpr unsigned kCellFormat = kDtCenter | kDtVCenter | kDtSingleLine;  // 37
// Left-aligned from the top, a new line at every line feed, no wrapping: the contact block.
constexpr unsigned kBlockFormat = kDtLeft | kDtTop;  // 0

// A font made by a canvas for its own device; only that canvas can draw with it.
class ReportFont {
public:
    virtual ~ReportFont() = default;
};

class ReportCanvas {
public:
    virtual ~ReportCanvas() = default;

    // A font of the face at a size in tenths of a point, its height following the device's
    // resolution; null when no such font can be made.
    virtual std::unique_ptr<ReportFont> CreatePointFont(int tenthsOfPoint, const QString& face) = 0;
    // Draws the whole text inside the rectangle with the format flags, clipped to the
    // rectangle unless kDtNoClip is given.
    virtual void DrawText(const ReportFont& font, const QString& text, const ReportRect& rect,
                          unsigned format) = 0;
};
