#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <ostream>

#include "platform/core/ContactLines.h"
#include "ui/report/PainterCanvas.h"
#include "ui/report/ValveReport.h"

namespace {

constexpr int kDpi = 300;

// Where a text left ink on a white image.
struct Ink {
    bool any = false;
    int left = 0, top = 0, right = 0, bottom = 0;  // inclusive
};

Ink FindInk(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) > 160) continue;
            if (!ink.any) {
                ink = {true, x, y, x, y};
            } else {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

QImage WhitePage() {
    QImage image(1400, 800, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(kDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

QImage DrawOnImage(const ReportRect& rect, const QString& text, int points, unsigned format) {
    QImage image = WhitePage();
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    CValveReport::PrintCell(canvas, rect, text, points, format);
    painter.end();
    return image;
}

int PixelsPerEm(int points) {
    return points * kDpi / 72;
}

// A text of some thousand characters, each word of it different.
QString LongText() {
    QString text;
    for (int i = 0; text.size() < 3000; ++i)
        text += QStringLiteral("Valve %1 checked on site; preset as listed. ").arg(i);
    return text;
}

struct ClipCase {
    const char* name;
    const char* text;
    int points;
    ReportRect rect;
};

void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

// Texts wider than their cells, in tall cells so that a wrapped second line would show.
const ClipCase kClipCases[] = {
    {"LongNote",
     "heavy cavitation, replace the valve before commissioning",
     7,
     {400, 100, 700, 500}},
    {"LongTitle", "Heating circuits of the north wing, second floor.qlm", 12, {200, 100, 700, 600}},
    {"LineFeedInCell", "first half of the note\nsecond half of the note", 9, {400, 100, 700, 500}},
    {"NoteOfSomeThousandCharacters", nullptr, 9, {400, 100, 700, 500}},
};

class CellClipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(CellClipping, CutAtBothEdgesOnOneLine) {
    const ClipCase& c = GetParam();
    const QString text = c.text ? QString::fromUtf8(c.text) : LongText();
    const Ink ink = FindInk(DrawOnImage(c.rect, text, c.points, 37));
    ASSERT_TRUE(ink.any);
    // Centred and too wide: cut on the left and on the right, nothing outside the cell.
    const int em = PixelsPerEm(c.points);
    EXPECT_GE(ink.left, c.rect.left);
    EXPECT_LT(ink.left, c.rect.left + em / 2);
    EXPECT_LT(ink.right, c.rect.right);
    EXPECT_GT(ink.right, c.rect.right - 1 - em / 2);
    EXPECT_GE(ink.top, c.rect.top);
    EXPECT_LT(ink.bottom, c.rect.bottom);
    // One line, centred vertically.
    EXPECT_LT(ink.bottom - ink.top, em * 3 / 2);
    const int middle = (c.rect.top + c.rect.bottom) / 2;
    EXPECT_LT(ink.top, middle);
    EXPECT_GT(ink.bottom, middle);
}

INSTANTIATE_TEST_SUITE_P(Texts, CellClipping, ::testing::ValuesIn(kClipCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole text drawn by the painter itself, as every cell was drawn before: what shows of a
// long text aligned to one side must not change when only the part that shows is drawn (a
// centred one is cut on both sides, above).
QImage DrawWholeOnImage(const ReportRect& rect, const QString& text, int points, int flags) {
    QImage image = WhitePage();
    QPainter painter(&image);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize((points * 10 * kDpi + 360) / 720);
    painter.setFont(font);
    painter.drawText(QRect(rect.left, rect.top, rect.Width(), rect.Height()), flags, text);
    painter.end();
    return image;
}

TEST(PainterCanvas, ALongTextShowsWhatTheWholeTextWouldShow) {
    const struct {
        const char* name;
        unsigned format;
        int flags;
    } cases[] = {
        {"left", kDtLeft | kDtVCenter | kDtSingleLine,
         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine},
        {"right", kDtRight | kDtVCenter | kDtSingleLine,
         Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine},
    };
    const ReportRect rect{400, 100, 700, 300};
    for (const auto& c : cases) {
        const QImage drawn = DrawOnImage(rect, LongText(), 9, c.format);
        const QImage whole = DrawWholeOnImage(rect, LongText(), 9, c.flags);
        int differing = 0, inked = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                differing += qGray(drawn.pixel(x, y)) != qGray(whole.pixel(x, y));
                inked += qGray(whole.pixel(x, y)) < 255;
            }
        }
        EXPECT_GT(inked, 500) << c.name;
        EXPECT_EQ(differing, 0) << c.name << ": of " << inked << " inked pixels";
    }
}

TEST(PainterCanvas, ShortCellTextIsCentredWithoutCutting) {
    const ReportRect rect{400, 100, 700, 300};
    const Ink ink = FindInk(DrawOnImage(rect, "65", 9, 37));
    ASSERT_TRUE(ink.any);
    EXPECT_GT(ink.left, rect.left + 50);
    EXPECT_LT(ink.right, rect.right - 50);
    EXPECT_NEAR((ink.left + ink.right) / 2, (rect.left + rect.right) / 2, 4);
    EXPECT_NEAR((ink.top + ink.bottom) / 2, (rect.top + rect.bottom) / 2, PixelsPerEm(9) / 3);
}

TEST(PainterCanvas, ContactBlockStartsTopLeftWithALineEachAndIsCutAtTheBottom) {
    const QString block = QString::fromStdString(ContactBlock());
    const int em = PixelsPerEm(10);

    // Room for all six lines: they stack from the top-left corner.
    const ReportRect tall{300, 50, 1300, 750};
    const Ink full = FindInk(DrawOnImage(tall, block, 10, 0));
    ASSERT_TRUE(full.any);
    EXPECT_LT(full.left - tall.left, em / 4);
    EXPECT_LT(full.top - tall.top, em / 2);
    EXPECT_GT(full.bottom - full.top, em * 5);
    EXPECT_LT(full.bottom - full.top, em * 8);

    // Room for about three lines: the rest is cut at the rectangle's bottom.
    const ReportRect low{300, 50, 1300, 50 + em * 3};
    const Ink cut = FindInk(DrawOnImage(low, block, 10, 0));
    ASSERT_TRUE(cut.any);
    EXPECT_LT(cut.bottom, low.bottom);
    EXPECT_GT(cut.bottom, low.bottom - em);
}

TEST(PainterCanvas, NoFontBelowOneDevicePixel) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(600 / 0.0254));
    image.setDotsPerMeterY(qRound(600 / 0.0254));
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    EXPECT_NE(canvas.CreatePointFont(70, "Arial"), nullptr);

    QImage tiny(100, 100, QImage::Format_RGB32);
    tiny.setDotsPerMeterX(qRound(5 / 0.0254));
    tiny.setDotsPerMeterY(qRound(5 / 0.0254));
    QPainter tinyPainter(&tiny);
    PainterCanvas tinyCanvas(tinyPainter);
    // 7 points at 5 dots per inch is less than a pixel: no font, so the text is left out.
    EXPECT_EQ(tinyCanvas.CreatePointFont(70, "Arial"), nullptr);
}

}  // namespace
