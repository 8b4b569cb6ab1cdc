#!/usr/bin/env bash
# Renders the pictures in resources/images from their SVG sources.
# Run it after editing resources/images/quelm.svg or anything in resources/images/source.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
images=$root/resources/images
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/render.cpp" <<'CPP'
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

// render IN.svg OUT WIDTH HEIGHT [rgb]; "rgb" drops the alpha channel (24-bit output).
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fputs("usage: render IN.svg OUT WIDTH HEIGHT [rgb]\n", stderr);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(std::atoi(argv[3]), std::atoi(argv[4]), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        svg.render(&painter);
    }
    if (argc > 5 && QByteArray(argv[5]) == "rgb")
        image = image.convertToFormat(QImage::Format_RGB888);
    if (!image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "render: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
CPP

# shellcheck disable=SC2046
c++ -std=c++17 -fPIC -O1 "$work/render.cpp" -o "$work/render" $(pkg-config --cflags --libs Qt6Gui Qt6Svg)

# The splash as an uncompressed 24-bit bitmap: start-up shows it without decoding anything.
"$work/render" "$images/source/splash.svg" "$images/splash.bmp" 716 422 rgb
# The German splash: the same picture with the program's German subtitle.
sed 's|>Valve sizing &amp; selection program 2.1<|>Ventilauslegung und -auswahl 2.1<|' \
    "$images/source/splash.svg" >"$work/splash_de.svg"
grep -q 'Ventilauslegung' "$work/splash_de.svg"
"$work/render" "$work/splash_de.svg" "$images/splash_de.bmp" 716 422 rgb
"$work/render" "$images/source/about.svg" "$images/about.png" 110 72 rgb
"$work/render" "$images/quelm.svg" "$images/quelm-256.png" 256 256
echo "render-art: splash.bmp, splash_de.bmp, about.png and quelm-256.png updated"
