/*
 * Puts the characteristic chart into an SVG, PNG or PDF on a device the caller has opened.
 * WriteChart prepares the paint device for the chosen format, and each branch then hands its
 * painter to Paint, which draws in a space of `size` units whatever the output is. Failures leave
 * through one lambda that fills the optional error text. ChartFormatForFileName stands apart and
 * only derives the format from a name.
 */
#include "ui/chart/ChartOutput.h"

#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "ui/chart/ChartDrawing.h"
#include "ui/chart/PainterChartCanvas.h"

namespace {

const QString kTitle = QStringLiteral("Valve characteristics");

void Paint(QPainter& painter, const CharacteristicChart& chart, const QString& caption,
           const QSize& size) {
    PainterChartCanvas canvas(painter);
    DrawCharacteristicChart(canvas, chart, QRectF(QPointF(0, 0), QSizeF(size)), caption);
}

}  // namespace

// Only the part after the last dot counts: "a.svg.PNG" gives Png, and a name without a dot gives
// false. On false `format` keeps its old value.
bool ChartFormatForFileName(const QString& fileName, ChartFileFormat& format) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        format = ChartFileFormat::Svg;
    else if (suffix == QLatin1String("png"))
        format = ChartFileFormat::Png;
    else if (suffix == QLatin1String("pdf"))
        format = ChartFileFormat::Pdf;
    else
        return false;
    return true;
}

bool WriteChart(QIODevice& device, ChartFileFormat format, const CharacteristicChart& chart,
                const QString& caption, const QSize& size, QString* error) {
    // An empty reason stands for the device's own error text. The result is false in either case,
    // so a branch can return the call directly.
    auto fail = [&](const QString& why) {
        if (error) *error = why.isEmpty() ? device.errorString() : why;
        return false;
    };
    switch (format) {
        case ChartFileFormat::Svg: {
            QSvgGenerator generator;
            generator.setOutputDevice(&device);
            generator.setResolution(96);
            generator.setSize(size);
            generator.setViewBox(QRect(QPoint(0, 0), size));
            generator.setTitle(kTitle);
            generator.setDescription(caption);
            QPainter painter;
            if (!painter.begin(&generator)) return fail(QString());
            Paint(painter, chart, caption, size);
            // Ended by hand because the destructor would drop the result, and with it a failure to
            // finish the document.
            if (!painter.end()) return fail(QString());
            break;
        }
        case ChartFileFormat::Png: {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            if (image.isNull()) return fail(QStringLiteral("the picture is too large"));
            // A new QImage has undefined pixels, so it must be filled before anything is painted.
            image.fill(Qt::white);
            {
                // The inner block ends the painter before the image is saved.
                QPainter painter(&image);
                Paint(painter, chart, caption, size);
            }
            if (!image.save(&device, "PNG")) return fail(QString());
            break;
        }
        case ChartFileFormat::Pdf: {
            QPdfWriter writer(&device);
            writer.setCreator(QStringLiteral("Quelm Valves"));
            writer.setTitle(kTitle);
            writer.setResolution(300);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                             QMarginsF(36, 36, 36, 36), QPageLayout::Point));
            QPainter painter;
            if (!painter.begin(&writer)) return fail(QString());
            // The drawing keeps its proportions and is scaled onto the printable area.
            const QRect page = painter.viewport();
            // A size of 800 x 400 on a page of 3000 x 2000 becomes 3000 x 1500; the rest of the
            // page stays blank below it.
            const QSize fitted = size.scaled(page.size(), Qt::KeepAspectRatio);
            painter.setViewport(QRect(page.topLeft(), fitted));
            painter.setWindow(QRect(QPoint(0, 0), size));
            Paint(painter, chart, caption, size);
            if (!painter.end()) return fail(QString());
            break;
        }
    }
    return true;
}
