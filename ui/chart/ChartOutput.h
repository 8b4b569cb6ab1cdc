#pragma once

#include <QSize>
#include <QString>

#include "engine/CharacteristicChart.h"

class QIODevice;

// The characteristic chart as a file: SVG, PNG or PDF, drawn by the same code as the screen.

enum class ChartFileFormat { Svg, Png, Pdf };

// The format a file name's extension asks for (.svg, .png, .pdf, any letter case); false
// for any other.
bool ChartFormatForFileName(const QString& fileName, ChartFileFormat& format);

// Writes the chart with its caption to an open device. `size` is the picture in pixels (PNG),
// the drawing's size (SVG) or its proportions on an A4 landscape page (PDF). False with
// `error` set when the device refuses the data.
bool WriteChart(QIODevice& device, ChartFileFormat format, const CharacteristicChart& chart,
                const QString& caption, const QSize& size, QString* error);
