#!/usr/bin/env bash
# The browser edition's tests, after `make web` and the native build: the engine's and the
# document's suites under node, then the page in Debian's headless Chromium against the
# native quelm-cli. The test driver comes from the npm registry by its lock file (npm ci),
# and never downloads a browser.
#   scripts/web-test.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-2}

ctest --preset web -j "$jobs"

driver=web/test
if [ ! -d "$driver/node_modules/puppeteer-core" ] || \
   [ "$driver/package-lock.json" -nt "$driver/node_modules/.package-lock.json" ]; then
    (cd "$driver" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
node "$driver/browser-tests.mjs" . build-web build/bin
