#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with, only those that are missing.
# Safe to run again; prints nothing when everything is already there.
#   scripts/install-deps.sh            what building and testing need
#   scripts/install-deps.sh package    also what `make package` and `make package-check` need
#   scripts/install-deps.sh web        also what `make web` and `make web-test` need
set -euo pipefail

packages=(
    g++ make cmake ninja-build pkg-config dpkg-dev clang
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation fonts-dejavu-core
    poppler-utils
    libcsv-dev libcli11-dev nlohmann-json3-dev libxlsxwriter-dev ccache
    xvfb xauth dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    cups-daemon cups-client printer-driver-cups-pdf
    # Test-time references for the published noise method and for water; never run-time.
    python3-fluids python3-iapws
    # Checks the project files we write against their documented schema, at test time.
    python3-jsonschema
)
for group in "$@"; do
    case $group in
        # Building the .deb, linting it, and trying the installed program. The installed
        # program's own run-time needs are here too (xdg-utils, the fonts above, Qt's), so
        # that installing the package pulls in nothing that its purge would leave behind.
        package)
            packages+=(dpkg-dev file lintian desktop-file-utils appstream xdg-utils
                       shared-mime-info hicolor-icon-theme man-db bash-completion)
            ;;
        # The browser edition: Debian's emscripten compiles the same sources to WebAssembly,
        # fast_float reads numbers where its C++ library has no floating-point from_chars, and
        # the tests drive Debian's Chromium from node. A node that came with its own npm (a
        # vendor's package of it) keeps that one: Debian's npm would ask for Debian's node.
        web)
            packages+=(emscripten chromium nodejs libfast-float-dev)
            if ! command -v npm >/dev/null; then
                packages+=(npm)
            fi
            ;;
        *)
            echo "install-deps: unknown group '$group' (known: package, web)" >&2
            exit 2
            ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
log=$(mktemp)
if ! { $sudo apt-get update -qq && \
       $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "install-deps: could not install: ${missing[*]}" >&2
    exit 1
fi
rm -f "$log"
