/*
 * Draws characteristic charts onto a canvas that records calls instead of painting, then checks
 * the recorded geometry. Each entry of kCases fills a ChartRequest, BuildCharacteristicChart turns
 * that into a chart, and DrawCharacteristicChart issues the calls that the recorder sorts into
 * lines, polylines, markers and texts. The checks rely on drawing order as well as position: the
 * frame has to be the first polyline, and a chosen size's curve and dot the last of their kind.
 * Cases without a duty or a chosen size return early, after the checks that apply to them.
 */
#include <gtest/gtest.h>

#include <QRectF>
#include <algorithm>
#include <vector>

#include "engine/CharacteristicChart.h"
#include "ui/chart/ChartCanvas.h"
#include "ui/chart/ChartDrawing.h"

namespace {

// Keeps every call made on it; a text is 7 pixels a character wide and 14 high.
class RecordingChartCanvas : public ChartCanvas {
public:
    struct Line {
        std::vector<QPointF> points;
        ChartPen pen;
    };
    struct Marker {
        ChartMarker shape;
        QPointF centre;
        double radius;
    };
    struct Text {
        QString text;
        QPointF anchor;
        bool bold;
    };

    void DrawLine(const QPointF& from, const QPointF& to, const ChartPen& pen) override {
        lines.push_back({{from, to}, pen});
    }
    // Copies the points, so the record does not depend on the caller's array after the call.
    void DrawPolyline(const QPointF* points, int count, const ChartPen& pen) override {
        polylines.push_back({std::vector<QPointF>(points, points + count), pen});
    }
    void DrawMarker(ChartMarker shape, const QPointF& centre, double radius, const QColor&,
                    const ChartPen&) override {
        markers.push_back({shape, centre, radius});
    }
    void FillRect(const QRectF&, const QColor&) override {}
    void DrawText(const QString& text, const QPointF& anchor, ChartAnchor, const ChartFont& font,
                  const QColor&) override {
        texts.push_back({text, anchor, font.bold});
    }
    // Fixed metrics keep the layout independent of installed fonts: "DN 40" has 5 characters and
    // measures 35 by 14.
    QSizeF TextSize(const QString& text, const ChartFont&) override {
        return QSizeF(7.0 * text.size(), 14.0);
    }

    // Gives the first exact match or null. The pointer goes into texts, so drawing another text
    // may invalidate it.
    const Text* FindText(const QString& text) const {
        for (const Text& t : texts) {
            if (t.text == text) return &t;
        }
        return nullptr;
    }

    std::vector<Line> lines;
    std::vector<Line> polylines;
    std::vector<Marker> markers;
    std::vector<Text> texts;
};

struct DrawCase {
    const char* name;
    double kv;       // 0: the curves alone
    int chosenSize;  // 0: none
    // Null ends the test once no curve is found emphasised.
    const char* chosenLabel;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

const DrawCase kCases[] = {
    // The default duty, 10 kPa and 1 dm3/s, needs Kv 11.4; DN 40 passes it at setting 6.8.
    {"CurvesAlone", 0.0, 0, nullptr},
    {"ListedValve", 11.4, 40, "DN 40 at 6.8"},
    {"DutyWithoutChoice", 11.4, 0, nullptr},
};

class ChartDrawing : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ChartDrawing, AxesCurvesAndDutyInThePlot) {
    const DrawCase& c = GetParam();
    ChartRequest request;
    request.kv = c.kv;
    request.chosenSize = c.chosenSize;
    CharacteristicChart chart;
    BuildCharacteristicChart(request, chart);

    RecordingChartCanvas canvas;
    const QRectF area(0, 0, 800, 600);
    DrawCharacteristicChart(canvas, chart, area, QStringLiteral("caption"));

    // The frame first, then one line per catalogue size.
    ASSERT_EQ(canvas.polylines.size(), 1u + 13u);
    const std::vector<QPointF>& frame = canvas.polylines[0].points;
    ASSERT_EQ(frame.size(), 5u);
    // Five points close the rectangle, so points 0 and 2 are opposite corners, taken here as top
    // left and bottom right.
    const QRectF plot(frame[0], frame[2]);
    EXPECT_TRUE(area.contains(plot));
    for (std::size_t i = 1; i < canvas.polylines.size(); ++i) {
        for (const QPointF& p : canvas.polylines[i].points) {
            // The 0.01 allows for rounding at the edges; only x is checked, not y.
            EXPECT_GE(p.x(), plot.left() - 0.01) << i;
            EXPECT_LE(p.x(), plot.right() + 0.01) << i;
        }
    }
    for (const char* label : {"DN 20", "DN 40", "DN 300"}) {
        const auto* text = canvas.FindText(label);
        ASSERT_NE(text, nullptr) << label;
        EXPECT_GT(text->anchor.x(), plot.right()) << label;
        EXPECT_EQ(text->bold, c.chosenSize == 40 && QString(label) == "DN 40") << label;
    }
    EXPECT_NE(canvas.FindText("caption"), nullptr);

    const auto* requiredLabel = canvas.FindText(QString::fromUtf8("Kv 11.4 m\u00b3/h"));
    if (c.kv <= 0.0) {
        EXPECT_TRUE(canvas.markers.empty());
        EXPECT_EQ(requiredLabel, nullptr);
        return;
    }
    ASSERT_NE(requiredLabel, nullptr);
    // The required Kv runs across the plot; every dot sits on it, inside the plot.
    const auto required = std::find_if(canvas.lines.begin(), canvas.lines.end(), [&](auto& l) {
        // The dash style, the width of 2 and the exact span from edge to edge together tell this
        // line from other recorded lines.
        return l.pen.style == Qt::DashLine && l.points[0].x() == plot.left() &&
               l.points[1].x() == plot.right() && l.points[0].y() == l.points[1].y() &&
               l.pen.width == 2.0;
    });
    ASSERT_NE(required, canvas.lines.end());
    const double y = required->points[0].y();
    EXPECT_GT(y, plot.top());
    EXPECT_LT(y, plot.bottom());
    ASSERT_EQ(canvas.markers.size(), chart.dots.size());
    for (const auto& marker : canvas.markers) {
        EXPECT_NEAR(marker.centre.y(), y, 0.5);
        EXPECT_GE(marker.centre.x(), plot.left());
        EXPECT_LE(marker.centre.x(), plot.right());
    }
    if (!c.chosenLabel) {
        for (const auto& line : canvas.polylines)
            EXPECT_LT(line.pen.width, 3.0);
        return;
    }
    // The chosen size's curve goes on top, its dot the largest, named beside it.
    EXPECT_EQ(canvas.polylines.back().pen.width, 3.0);
    // max_element returns the first of equal maxima, so finding the last marker proves its radius
    // strictly exceeds all the others.
    const auto largest =
        std::max_element(canvas.markers.begin(), canvas.markers.end(),
                         [](const auto& a, const auto& b) { return a.radius < b.radius; });
    EXPECT_EQ(largest, canvas.markers.end() - 1);
    const auto* named = canvas.FindText(c.chosenLabel);
    ASSERT_NE(named, nullptr);
    EXPECT_TRUE(named->bold);
    // y grows downwards, so a greater y lies lower.
    EXPECT_GT(named->anchor.y(), y);  // below the line, so that it does not hide it
}

// The names become part of the test names, so they may hold no spaces and must be unique.
INSTANTIATE_TEST_SUITE_P(Charts, ChartDrawing, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
