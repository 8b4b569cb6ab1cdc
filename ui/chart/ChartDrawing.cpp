/*
 * Lays out and paints the characteristic chart on any ChartCanvas, working only from figures
 * already in the CharacteristicChart. DrawCharacteristicChart measures texts to fix the plot
 * rectangle and axis ranges, derives the shared fonts and spacings from them, and hands both to
 * the painting steps. Later steps paint over earlier ones, so their order decides what stays
 * visible: backgrounds and band, grid, curves, then the duty. When an installed characteristic is
 * shown it takes the right part of the area with a plot and scale of its own. The caption and
 * label helpers word figures in the program's language.
 */
#include "ui/chart/ChartDrawing.h"

#include <QColor>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/FigureText.h"
#include "engine/Units.h"
#include "ui/ShownRecord.h"
#include "ui/chart/ChartCanvas.h"

namespace {

// Colours from a palette that colour-blind readers tell apart; every role also differs in
// line style, width or marker shape, so that a greyscale print keeps them apart too.
const QColor kInk(0x22, 0x22, 0x22);
const QColor kMutedInk(0x55, 0x55, 0x55);
const QColor kCurve(0x50, 0x50, 0x50);
const QColor kCurveMuted(0x9a, 0x9a, 0x9a);
const QColor kGridMajor(0xc4, 0xc4, 0xc4);
const QColor kGridMinor(0xe6, 0xe6, 0xe6);
const QColor kChosen(0x00, 0x72, 0xb2);       // blue
const QColor kRecommended(0x00, 0x9e, 0x73);  // bluish green
const QColor kRequired(0xd5, 0x5e, 0x00);     // vermillion
const QColor kBand(0xda, 0xee, 0xfa);         // sky blue, light: lies under all else
const QColor kBandText(0x1f, 0x5f, 0x85);
const QColor kBandLabel(0xdc, 0xee, 0xf9);
// The fourth value is alpha: at about 85 percent opacity the grid and curves still show faintly
// through the box behind a text.
const QColor kBacking(0xff, 0xff, 0xff, 0xd8);

QString Utf8(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
}

// Searches by nominal size, not by index. Null means that no curve has that size, which DrawCurves
// relies on when nothing is chosen.
const ChartCurve* CurveOf(const CharacteristicChart& chart, int size) {
    for (const ChartCurve& curve : chart.curves) {
        if (curve.size == size) return &curve;
    }
    return nullptr;
}

// A text on a light backing, so that it stays readable over grid and curves.
// The axis titles come from the engine in English; these are the ones it writes.
constexpr const char* kAxisTitles[] = {
    QT_TRANSLATE_NOOP("ChartDrawing", "Kv (m³/h)"),
    QT_TRANSLATE_NOOP("ChartDrawing", "Opening (%)"),
    QT_TRANSLATE_NOOP("ChartDrawing", "Handwheel setting"),
};

// The title itself is the translation key, so an entry in the table must match the engine's text
// character for character. A title that is not in the table is shown as it came.
QString AxisTitle(const std::string& title) {
    for (const char* known : kAxisTitles) {
        if (title == known) return QCoreApplication::translate("ChartDrawing", known);
    }
    return Utf8(title);
}

void DrawBackedText(ChartCanvas& canvas, const QString& text, const QPointF& anchor,
                    ChartAnchor where, const ChartFont& font, const QColor& colour) {
    // FillRect needs a top left corner, so the anchor is moved up by the full text height for
    // BottomLeft and by half of it for MiddleLeft; TopLeft needs no change. The box is 2 pixels
    // wider than the text on each side. DrawText still gets the untouched anchor, because the
    // canvas does its own alignment.
    const QSizeF size = canvas.TextSize(text, font);
    QPointF topLeft = anchor;
    if (where == ChartAnchor::BottomLeft) topLeft.ry() -= size.height();
    if (where == ChartAnchor::MiddleLeft) topLeft.ry() -= size.height() / 2;
    canvas.FillRect(QRectF(topLeft - QPointF(2, 0), size + QSizeF(4, 0)), kBacking);
    canvas.DrawText(text, anchor, where, font, colour);
}

}  // namespace

// Linear: with settings from 0 to 100 and a plot 400 wide starting at 50, setting 25 lands at 50 +
// 0.25 * 400 = 150. The two limits must differ. Settings outside them map outside the plot, as
// nothing is clamped here.
double ChartGeometry::X(double setting) const {
    return plot.left() + (setting - settingMin) / (settingMax - settingMin) * plot.width();
}

// Logarithmic, so each decade of Kv takes the same height. With an axis from 1 to 100 the logs are
// 0 and 2, and Kv 10 gives the fraction 0.5, the middle of the plot. The Kv must be above zero.
// The fraction is taken off the bottom because y grows downwards.
double ChartGeometry::Y(double kv) const {
    const double fraction = (std::log10(kv) - logKvMin) / (logKvMax - logKvMin);
    return plot.bottom() - fraction * plot.height();
}

// The series travels with the figure, so that the label can be worded for the series the setting
// belongs to; a caller must pass the series of the chart it describes.
QString SettingText(double setting, int series) {
    return Utf8(ChartLabel(Figure{FigureKind::Opening, setting, series}, ProgramFigureLanguage()));
}

QString RequiredKvText(const CharacteristicChart& chart) {
    const FigureLanguage language = ProgramFigureLanguage();
    QString text = QStringLiteral("Kv %1 m\u00b3/h")
                       .arg(Utf8(ChartLabel(Figure{FigureKind::Kv, chart.requiredKv}, language)));
    // The Cv is converted from the same required Kv, not stored separately, so the two figures in
    // the text cannot disagree.
    if (chart.showCv) {
        text += QCoreApplication::translate("ChartDrawing", ", Cv %1")
                    .arg(Utf8(
                        ChartLabel(Figure{FigureKind::Cv, CvFromKv(chart.requiredKv)}, language)));
    }
    return text;
}

// The cases are tried in order and the first that holds words the ending: a recommended size,
// reasons against the band, sizes that cross the required Kv but lie outside the recommended
// settings, and last no crossing at all. Moving the dots test up would hide the reasons. Without a
// duty the text is empty.
QString RunCaption(const CharacteristicChart& chart, int series) {
    if (!chart.hasDuty) return QString();
    QString caption =
        QCoreApplication::translate("ChartDrawing", "Required %1").arg(RequiredKvText(chart));
    if (chart.recommendedSize > 0) {
        caption += QCoreApplication::translate("ChartDrawing", "  •  recommended: DN %1 at %2")
                       .arg(chart.recommendedSize)
                       .arg(SettingText(chart.recommendedSetting, series));
    } else if (!chart.bandReasons.empty()) {
        // A size is set within the band; say what speaks against it, in the rows' words.
        QStringList reasons;
        // The reasons are looked up in the context of another class, where the same wording is
        // translated; a reason without a translation there appears in its source text.
        for (const std::string& reason : chart.bandReasons)
            reasons << QCoreApplication::translate("CAddValveDlg", reason.c_str());
        caption += QCoreApplication::translate("ChartDrawing", "  •  no size recommended: %1")
                       .arg(reasons.join(QStringLiteral(", ")));
    } else if (!chart.dots.empty()) {
        caption += QCoreApplication::translate("ChartDrawing",
                                               "  •  no size within the recommended settings");
    } else {
        caption += QCoreApplication::translate("ChartDrawing", "  •  no size can pass it");
    }
    return caption;
}

ChartGeometry LayOutChart(ChartCanvas& canvas, const CharacteristicChart& chart,
                          const QRectF& area) {
    ChartGeometry g;
    // The font follows the shorter side of the area: 600 pixels give 600 / 42 = 14.3, so 14. The
    // limits keep it between 11 and 16, so a 460 by 380 area, which works out at 9, still gets 11.
    g.fontSize = std::clamp(
        static_cast<int>(std::lround(std::min(area.width(), area.height()) / 42.0)), 11, 16);
    const ChartFont font{g.fontSize, false};
    const ChartFont bold{g.fontSize, true};
    const double pad = std::round(g.fontSize * 0.8);
    // The sample has a tall letter and a descender, and its height stands for one line of text
    // throughout the layout. ChartStyle measures the same sample, so its line and pad match the
    // ones used here.
    const double line = canvas.TextSize(QStringLiteral("Kg"), font).height();

    double tickWidth = 0.0;
    for (const AxisTick& tick : chart.kvAxis.ticks)
        tickWidth = std::max(tickWidth, canvas.TextSize(ShownNumber(tick.label), font).width());
    // Measured in bold although most labels are drawn plain: the chosen size's label is bold, and
    // the plot keeps its width whichever curve is chosen.
    double labelWidth = 0.0;
    for (const ChartCurve& curve : chart.curves)
        labelWidth = std::max(labelWidth, canvas.TextSize(Utf8(curve.label), bold).width());

    // The caption, then the Kv axis title clear of the top tick label.
    const double top = area.top() + pad + line * 2.5 + 8;
    // The 6 pixels are the gap DrawAxes leaves between the tick labels and the plot. On the right,
    // 12 covers the 10 pixels DrawCurves puts before a curve label, with 2 to spare. Change these
    // together with the drawing offsets.
    const double left = area.left() + pad + tickWidth + 6;
    const double right = area.right() - pad - labelWidth - 12;
    const double bottom = area.bottom() - pad - line * 2 - 6;  // tick labels, axis title
    // An area too small for its margins would give a plot turned inside out; the plot is kept at
    // least 10 pixels each way, even if it then reaches past the area.
    g.plot =
        QRectF(QPointF(left, top), QPointF(std::max(right, left + 10), std::max(bottom, top + 10)));
    g.settingMin = chart.settingAxis.min;
    g.settingMax = chart.settingAxis.max;
    // The logs are taken once here, because Y needs them for every point of every curve. Both axis
    // limits must be above zero.
    g.logKvMin = std::log10(chart.kvAxis.min);
    g.logKvMax = std::log10(chart.kvAxis.max);
    return g;
}

namespace {

// The fonts and spacings that every part of one chart shares.
struct ChartStyle {
    ChartFont font;
    ChartFont small;
    ChartFont bold;
    double pad;
    double line;  // height of a line of text

    // Members are initialised in the order they are declared, and the line height is measured with
    // the font, so the font must stay declared before it.
    ChartStyle(ChartCanvas& canvas, const ChartGeometry& g)
        : font{g.fontSize, false},
          small{std::max(10, g.fontSize - 1), false},
          bold{g.fontSize, true},
          pad(std::round(g.fontSize * 0.8)),
          line(canvas.TextSize(QStringLiteral("Kg"), font).height()) {}
};

// Background, caption, the recommended band, grid, ticks, axis titles and the plot's frame.
void DrawAxes(ChartCanvas& canvas, const CharacteristicChart& chart, const ChartGeometry& g,
              const ChartStyle& st, const QRectF& area, const QString& caption) {
    const QRectF& plot = g.plot;
    // Fills only the area it is given, which is the family's part when the installed
    // characteristic has the rest. The caption has no width limit here and may run on to the
    // right.
    canvas.FillRect(area, Qt::white);
    if (!caption.isEmpty()) {
        canvas.DrawText(caption, QPointF(area.left() + st.pad, area.top() + st.pad),
                        ChartAnchor::TopLeft, st.font, chart.hasDuty ? kInk : kMutedInk);
    }
    canvas.DrawText(AxisTitle(chart.kvAxis.title),
                    QPointF(area.left() + st.pad, plot.top() - st.line / 2 - 2),
                    ChartAnchor::BottomLeft, st.font, kInk);

    // The recommended band, beneath everything else.
    if (chart.hasDuty) {
        // The band comes before the grid so that the grid lines cross it visibly. Its label is
        // drawn only after the grid, on a backing of its own, so that no line runs through the
        // words.
        const QRectF band(QPointF(g.X(chart.bandLow), plot.top()),
                          QPointF(g.X(chart.bandHigh), plot.bottom()));
        canvas.FillRect(band, kBand);
    }

    // Grid and ticks. The Kv labels between the decades go when they would crowd.
    const double decadeHeight = plot.height() / std::max(1e-9, g.logKvMax - g.logKvMin);
    // The factor log10(2) is the height of a doubling, such as from 1 to 2, as a share of a
    // decade: about 0.3. With a line of 14 the minor labels need 14.7 pixels there, so a decade of
    // about 49 pixels or more. Below that only major ticks are labelled, while all grid lines
    // stay.
    const bool labelAllKv = decadeHeight * std::log10(2.0) >= st.line * 1.05;
    for (const AxisTick& tick : chart.kvAxis.ticks) {
        const double y = g.Y(tick.value);
        canvas.DrawLine(QPointF(plot.left(), y), QPointF(plot.right(), y),
                        ChartPen{tick.major ? kGridMajor : kGridMinor, 1.0});
        if (tick.label.empty() || (!tick.major && !labelAllKv)) continue;
        canvas.DrawText(ShownNumber(tick.label), QPointF(plot.left() - 6, y),
                        ChartAnchor::MiddleRight, st.font, kInk);
    }
    for (const AxisTick& tick : chart.settingAxis.ticks) {
        const double x = g.X(tick.value);
        canvas.DrawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()),
                        ChartPen{tick.major ? kGridMajor : kGridMinor, 1.0});
        if (tick.label.empty()) continue;
        canvas.DrawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4),
                        ChartPen{kInk, 1.0});
        canvas.DrawText(ShownNumber(tick.label), QPointF(x, plot.bottom() + 5),
                        ChartAnchor::TopCenter, st.font, kInk);
    }
    canvas.DrawText(AxisTitle(chart.settingAxis.title),
                    QPointF(plot.center().x(), plot.bottom() + 7 + st.line), ChartAnchor::TopCenter,
                    st.font, kInk);
    if (chart.hasDuty) {
        const QString text = QCoreApplication::translate("ChartDrawing", "recommended");
        const QSizeF size = canvas.TextSize(text, st.small);
        const QPointF at((g.X(chart.bandLow) + g.X(chart.bandHigh)) / 2, plot.top() + 3);
        canvas.FillRect(QRectF(at - QPointF(size.width() / 2 + 3, 0), size + QSizeF(6, 0)),
                        kBandLabel);
        canvas.DrawText(text, at, ChartAnchor::TopCenter, st.small, kBandText);
    }
    // The first corner is repeated at the end because a polyline does not close itself. Drawn
    // after the grid and the band, the frame covers the ends of both.
    const QPointF frame[5] = {plot.topLeft(), plot.topRight(), plot.bottomRight(),
                              plot.bottomLeft(), plot.topLeft()};
    canvas.DrawPolyline(frame, 5, ChartPen{kMutedInk, 1.0});
}

// The family of curves, neighbours alternating solid and dashed and the chosen one on top,
// with their labels at the right, spread so that none overlaps another.
void DrawCurves(ChartCanvas& canvas, const CharacteristicChart& chart, const ChartGeometry& g,
                const ChartStyle& st) {
    const QRectF& plot = g.plot;
    const bool anyChosen = chart.chosenSize > 0;
    std::vector<QPointF> points;
    // The point buffer is shared by all curves and cleared each time, which saves an allocation
    // per curve. The canvas gets a pointer into it, valid only until the next curve is drawn.
    auto drawCurve = [&](const ChartCurve& curve, const ChartPen& pen) {
        points.clear();
        for (int i = 0; i < curve.pathCount; ++i)
            points.push_back(g.Map(curve.path[i].setting, curve.path[i].kv));
        canvas.DrawPolyline(points.data(), static_cast<int>(points.size()), pen);
    };
    // The dash pattern follows the catalogue index, so skipping the chosen curve does not shift
    // the styles of the others. As soon as one is chosen the rest turn lighter and thinner.
    for (int i = 0; i < kCatalogueSizeCount; ++i) {
        const ChartCurve& curve = chart.curves[i];
        if (curve.size == chart.chosenSize) continue;
        drawCurve(curve, ChartPen{anyChosen ? kCurveMuted : kCurve, anyChosen ? 1.0 : 1.3,
                                  i % 2 == 0 ? Qt::SolidLine : Qt::DashLine});
    }
    if (const ChartCurve* chosen = CurveOf(chart, chart.chosenSize))
        drawCurve(*chosen, ChartPen{kChosen, 3.0});

    double labelTops[kCatalogueSizeCount];
    const double labelGap = canvas.TextSize(QStringLiteral("DN 300"), st.bold).height() * 0.92;
    // Each label first aims at the height where its curve ends, so a curve needs at least one path
    // point. The array is walked backwards to get the heights from the top down, and both loops
    // must use the same reversed index, or labels and curves would be paired wrongly.
    for (int i = 0; i < kCatalogueSizeCount; ++i) {
        const ChartCurve& curve = chart.curves[kCatalogueSizeCount - 1 - i];  // top one first
        labelTops[i] = g.Y(curve.path[curve.pathCount - 1].kv);
    }
    SpreadLabels(labelTops, kCatalogueSizeCount, labelGap, plot.top(), plot.bottom());
    for (int i = 0; i < kCatalogueSizeCount; ++i) {
        const ChartCurve& curve = chart.curves[kCatalogueSizeCount - 1 - i];
        const double endY = g.Y(curve.path[curve.pathCount - 1].kv);
        const bool chosen = curve.size == chart.chosenSize;
        // A label pushed more than 1.5 pixels from its curve's end gets a short slanting line back
        // to it; smaller shifts are too slight to mislead. Despite the array's name its values are
        // used as the labels' vertical centres.
        if (std::abs(labelTops[i] - endY) > 1.5) {
            canvas.DrawLine(QPointF(plot.right() + 1, endY),
                            QPointF(plot.right() + 8, labelTops[i]), ChartPen{kCurveMuted, 0.8});
        }
        canvas.DrawText(Utf8(curve.label), QPointF(plot.right() + 10, labelTops[i]),
                        ChartAnchor::MiddleLeft, chosen ? st.bold : st.font,
                        chosen ? kChosen : (anyChosen ? kMutedInk : kInk));
    }
}

// The duty: the required Kv labelled with its value, and dots where the curves cross it (the
// recommended size a diamond, the chosen one large and named).
void DrawDuty(ChartCanvas& canvas, const CharacteristicChart& chart, const ChartGeometry& g,
              const ChartStyle& st) {
    const QRectF& plot = g.plot;
    // The line's height comes from a logarithm, so this step needs a required Kv above zero; it
    // runs only for a chart with a duty.
    const double requiredY = g.Y(chart.requiredKv);
    canvas.DrawLine(QPointF(plot.left(), requiredY), QPointF(plot.right(), requiredY),
                    ChartPen{kRequired, 2.0, Qt::DashLine});
    DrawBackedText(canvas, RequiredKvText(chart), QPointF(plot.left() + 6, requiredY - 3),
                   ChartAnchor::BottomLeft, st.bold, kRequired.darker(115));

    const double radius = std::max(3.5, g.fontSize * 0.33);
    const ChartDot* chosenDot = nullptr;
    for (const ChartDot& dot : chart.dots) {
        // The chosen dot is put aside and drawn after the loop, so that its larger marker lies
        // over any neighbour. The shape still tells whether it is the recommended size; the colour
        // and the white outline tell that it is chosen.
        if (dot.chosen) {
            chosenDot = &dot;
            continue;
        }
        const bool recommended = dot.size == chart.recommendedSize;
        canvas.DrawMarker(recommended ? ChartMarker::Diamond : ChartMarker::Circle,
                          g.Map(dot.setting, dot.kv), radius,
                          recommended ? kRecommended : QColor(Qt::white), ChartPen{kInk, 1.2});
    }
    // With no chosen dot there is nothing left to name, and the plain dots are already drawn.
    if (!chosenDot) return;
    const QPointF at = g.Map(chosenDot->setting, chosenDot->kv);
    const bool recommended = chosenDot->size == chart.recommendedSize;
    canvas.DrawMarker(recommended ? ChartMarker::Diamond : ChartMarker::Circle, at, radius * 1.6,
                      kChosen, ChartPen{Qt::white, 1.5});
    const QString text = QCoreApplication::translate("ChartDrawing", "DN %1 at %2")
                             .arg(chosenDot->size)
                             .arg(SettingText(chosenDot->setting, chart.series));
    const double width = canvas.TextSize(text, st.bold).width();
    // Beside the dot, on the side with room, below the line so it does not hide it.
    const double x = at.x() + radius * 2 + width <= plot.right() - 4 ? at.x() + radius * 2
                                                                     : at.x() - radius * 2 - width;
    DrawBackedText(canvas, text, QPointF(x, at.y() + radius * 1.6 + 2), ChartAnchor::TopLeft,
                   st.bold, kChosen);
}

// A control valve's installed characteristic beside its inherent one, in an area of its own
// right of the family: flow over stroke as fractions of fully open, the band the openings
// should stay within, and the load range's points on the installed curve.
void DrawInstalled(ChartCanvas& canvas, const CharacteristicChart& chart, const QRectF& area,
                   const ChartStyle& st) {
    const InstalledCharacteristic& in = chart.installed;
    canvas.FillRect(area, Qt::white);
    double tickWidth = 0.0;
    for (const AxisTick& tick : in.flowAxis.ticks)
        tickWidth = std::max(tickWidth, canvas.TextSize(ShownNumber(tick.label), st.font).width());
    // The vertical margins repeat those of LayOutChart with the same pad and line, so this plot
    // and the family's share their top and bottom edges. The right margin is smaller because no
    // curve labels stand there.
    const double top = area.top() + st.pad + st.line * 2.5 + 8;
    const double left = area.left() + st.pad + tickWidth + 6;
    const double right = area.right() - st.pad - 4;
    const double bottom = area.bottom() - st.pad - st.line * 2 - 6;
    const QRectF plot(QPointF(left, top),
                      QPointF(std::max(right, left + 10), std::max(bottom, top + 10)));
    const double settingMin = chart.settingAxis.min;
    const double settingMax = chart.settingAxis.max;
    // Fractions are held between 0 and 1, so a flow above fully open lies on the top edge rather
    // than outside the frame. The setting is not held. Callers that need only x or only y pass any
    // valid value for the other.
    auto map = [&](double setting, double fraction) {
        return QPointF(
            plot.left() + (setting - settingMin) / (settingMax - settingMin) * plot.width(),
            plot.bottom() - std::clamp(fraction, 0.0, 1.0) * plot.height());
    };

    const QString title =
        QCoreApplication::translate("ChartDrawing", "DN %1 in its circuit, authority %2")
            .arg(in.size)
            .arg(
                Utf8(ChartLabel(Figure{FigureKind::Ratio, in.authority}, ProgramFigureLanguage())));
    canvas.DrawText(title, QPointF(plot.left(), plot.top() - st.line / 2 - 2),
                    ChartAnchor::BottomLeft, st.bold, kChosen);
    canvas.FillRect(QRectF(QPointF(map(chart.bandLow, 0).x(), plot.top()),
                           QPointF(map(chart.bandHigh, 0).x(), plot.bottom())),
                    kBand);
    for (const AxisTick& tick : in.flowAxis.ticks) {
        const double y = map(settingMin, tick.value).y();
        canvas.DrawLine(QPointF(plot.left(), y), QPointF(plot.right(), y),
                        ChartPen{kGridMajor, 1.0});
        canvas.DrawText(ShownNumber(tick.label), QPointF(plot.left() - 6, y),
                        ChartAnchor::MiddleRight, st.font, kInk);
    }
    // The setting axis is the family's own, so the same stroke has the same limits and grid in
    // both plots.
    for (const AxisTick& tick : chart.settingAxis.ticks) {
        const double x = map(tick.value, 0).x();
        canvas.DrawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()),
                        ChartPen{tick.major ? kGridMajor : kGridMinor, 1.0});
        // Every other label, so that the narrower plot does not crowd them.
        if (tick.label.empty() || (&tick - chart.settingAxis.ticks.data()) % 2 != 0) continue;
        canvas.DrawText(ShownNumber(tick.label), QPointF(x, plot.bottom() + 5),
                        ChartAnchor::TopCenter, st.font, kInk);
    }
    canvas.DrawText(AxisTitle(chart.settingAxis.title),
                    QPointF(plot.center().x(), plot.bottom() + 7 + st.line), ChartAnchor::TopCenter,
                    st.font, kInk);

    // Both curves come from the same path points and differ only in the fraction plotted, so at
    // any setting the gap between them shows how the circuit bends the valve's flow.
    std::vector<QPointF> inherent;
    std::vector<QPointF> installed;
    for (int i = 0; i < in.pathCount; ++i) {
        inherent.push_back(map(in.path[i].setting, in.path[i].inherent));
        installed.push_back(map(in.path[i].setting, in.path[i].installed));
    }
    canvas.DrawPolyline(inherent.data(), static_cast<int>(inherent.size()),
                        ChartPen{kCurve, 1.3, Qt::DashLine});
    canvas.DrawPolyline(installed.data(), static_cast<int>(installed.size()),
                        ChartPen{kChosen, 3.0});
    const QPointF frame[5] = {plot.topLeft(), plot.topRight(), plot.bottomRight(),
                              plot.bottomLeft(), plot.topLeft()};
    canvas.DrawPolyline(frame, 5, ChartPen{kMutedInk, 1.0});

    // The load range on the installed curve, each point named; those it cannot be set to are
    // said in the legend.
    const double radius = std::max(3.5, st.font.pixelSize * 0.33);
    // The marks are held by reference, not copied, because the loop below recognises the design
    // point by its address. The macros only mark the texts for translation; the lookup itself
    // happens in the loop.
    const struct {
        const InstalledMark& mark;
        const char* name;
        const char* missing;
    } marks[] = {
        {in.atMin, QT_TRANSLATE_NOOP("ChartDrawing", "min."),
         QT_TRANSLATE_NOOP("ChartDrawing", "min. flow: below the first measured Kv")},
        {in.atDesign, QT_TRANSLATE_NOOP("ChartDrawing", "design"), ""},
        {in.atMax, QT_TRANSLATE_NOOP("ChartDrawing", "max."),
         QT_TRANSLATE_NOOP("ChartDrawing", "max. flow: beyond fully open")},
    };
    QStringList legend = {
        QCoreApplication::translate("ChartDrawing", "installed: flow, % of fully open"),
        QCoreApplication::translate("ChartDrawing", "inherent: Kv, % of Kvs")};
    // A point not given is passed over without a word; one given but not reached has no place on
    // the curve, so a line in the legend takes the place of its marker.
    for (const auto& m : marks) {
        if (!m.mark.given) continue;
        if (!m.mark.reached) {
            legend << QCoreApplication::translate("ChartDrawing", m.missing);
            continue;
        }
        const QPointF at = map(m.mark.setting, m.mark.flow);
        const bool design = &m.mark == &in.atDesign;
        canvas.DrawMarker(design ? ChartMarker::Diamond : ChartMarker::Circle, at,
                          design ? radius * 1.5 : radius, design ? kRequired : QColor(Qt::white),
                          ChartPen{kInk, 1.2});
        const QString name = QCoreApplication::translate("ChartDrawing", m.name) +
                             QStringLiteral(" ") + SettingText(m.mark.setting, chart.series);
        // Right of the point, or left of it where the plot ends first.
        const double width = canvas.TextSize(name, st.small).width();
        // The same side choice as for the chosen dot in DrawDuty, with a margin of 2 pixels
        // because the text here is smaller.
        const double x = at.x() + radius * 2 + width <= plot.right() - 2
                             ? at.x() + radius * 2
                             : at.x() - radius * 2 - width;
        DrawBackedText(canvas, name, QPointF(x, at.y() + 2), ChartAnchor::TopLeft, st.small, kInk);
    }
    // The legend in the plot's lower right, where both curves have already risen.
    double y = plot.bottom() - 6 - st.line * legend.size();
    for (int i = 0; i < legend.size(); ++i, y += st.line) {
        const double width = canvas.TextSize(legend[i], st.small).width();
        const QPointF at(plot.right() - 6 - width, y);
        // The first two entries are the curves' names and get a sample in the pen used for each
        // curve, so a change to a pen above belongs here too. Later entries are the points that
        // could not be reached, in the warning colour without a sample.
        if (i < 2) {
            canvas.DrawLine(at + QPointF(-26, st.line / 2), at + QPointF(-4, st.line / 2),
                            i == 0 ? ChartPen{kChosen, 3.0} : ChartPen{kCurve, 1.3, Qt::DashLine});
        }
        DrawBackedText(canvas, legend[i], at, ChartAnchor::TopLeft, st.small,
                       i < 2 ? kInk : kRequired.darker(115));
    }
}

}  // namespace

void DrawCharacteristicChart(ChartCanvas& canvas, const CharacteristicChart& chart,
                             const QRectF& area, const QString& caption) {
    // A control valve's installed characteristic takes the right of the area; the family keeps
    // the rest, and the caption runs over both.
    QRectF family = area;
    // In an area 1000 wide the family gets 600 and the installed characteristic 400. Fonts are
    // sized from the family's part, and the shared style gives both plots the same text size.
    if (chart.installed.shown) family.setRight(area.left() + area.width() * 0.6);
    const ChartGeometry g = LayOutChart(canvas, chart, family);
    const ChartStyle style(canvas, g);
    // This must come before DrawAxes: it fills its part with white, which would wipe out the end
    // of a caption running over from the family's side.
    if (chart.installed.shown)
        DrawInstalled(canvas, chart,
                      QRectF(QPointF(family.right(), area.top()), area.bottomRight()), style);
    DrawAxes(canvas, chart, g, style, family, caption);
    DrawCurves(canvas, chart, g, style);
    // The duty goes last so that its line, dots and labels lie over the curves.
    if (chart.hasDuty) DrawDuty(canvas, chart, g, style);
}
