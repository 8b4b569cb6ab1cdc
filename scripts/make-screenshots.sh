#!/bin/sh
# Remakes docs/main-window.png and docs/characteristic-chart.png, and the German
# docs/main-window.de.png and docs/sizing-dialog.de.png, offscreen, with the program's own
# windows, from the build in build/ (configured by `make build`).
set -eu
cd "$(dirname "$0")/.."
cmake --build build --target make_screenshot quelm_translations -j "${JOBS:-2}"
# The tool sizes its sample valves with the data files beside the executables.
cd build/bin
../docs/make_screenshot ../../docs/main-window.png ../../docs/characteristic-chart.png
../docs/make_screenshot --de ../../docs/main-window.de.png ../../docs/sizing-dialog.de.png
echo "wrote docs/main-window.png, docs/characteristic-chart.png, docs/main-window.de.png" \
     "and docs/sizing-dialog.de.png"
