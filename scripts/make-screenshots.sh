#!/bin/sh
# Remakes docs/main-window.png and docs/characteristic-chart.png offscreen, with the program's
# own windows, from the build in build/ (configured by `make build`).
set -eu
cd "$(dirname "$0")/.."
cmake --build build --target make_screenshot -j "${JOBS:-2}"
# The tool sizes its sample valves with the data files beside the executables.
cd build/bin
../docs/make_screenshot ../../docs/main-window.png ../../docs/characteristic-chart.png
echo "wrote docs/main-window.png and docs/characteristic-chart.png"
