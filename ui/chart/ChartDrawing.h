#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include "engine/CharacteristicChart.h"

class ChartCanvas;

// Draws the characteristic chart's content on a canvas; the same code for the screen and
// for SVG, PNG and PDF files.

// Where the plot lies in an area and how settings and Kv map into it.
struct ChartGeometry {
    QRectF plot;
    double settingMin = 1.0;
    double settingMax = 9.0;
    double logKvMin = -1.0;  // log10 of the Kv axis ends
    double logKvMax = 3.0;
    int fontSize = 12;  // pixels, of the tick labels

    double X(double setting) const;
    double Y(double kv) const;
    QPointF Map(double setting, double kv) const { return QPointF(X(setting), Y(kv)); }
};

// The layout of a chart in an area: margins for the caption, tick labels and curve labels.
ChartGeometry LayOutChart(ChartCanvas& canvas, const CharacteristicChart& chart,
                          const QRectF& area);
// The whole chart: caption (the hint line, or what the duty comes to), axes, band, curves,
// required Kv, dots and labels.
void DrawCharacteristicChart(ChartCanvas& canvas, const CharacteristicChart& chart,
                             const QRectF& area, const QString& caption);

// A setting as the series states it: "6.8" or "79 %".
QString SettingText(double setting, int series);
// The line above a sizing run's chart: the required Kv and the recommendation.
QString RunCaption(const CharacteristicChart& chart, int series);
// "Kv 11.4 m³/h" of the chart's required Kv, with ", Cv 13.2" when the duty is in US units;
// never zero for a Kv that isn't.
QString RequiredKvText(const CharacteristicChart& chart);
