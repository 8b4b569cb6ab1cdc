#!/usr/bin/env bash
# Checks the Debian package as a user meets it: lintian, then an install with apt, the
# installed program tried from PATH with a temporary home, and a purge that leaves the
# machine as it was (no file of ours left, no package pulled in left behind).
#   scripts/package-check.sh quelm-valves_1.0.0.1_amd64.deb
# Needs root (or sudo) for apt; `make package-check` builds the package first.
set -euo pipefail

package=quelm-valves
mime_type=application/x-quelm-document
desktop_id=quelm-valves.desktop
metainfo=/usr/share/metainfo/example.quelm.Valves.metainfo.xml

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "usage: scripts/package-check.sh ${package}_VERSION_ARCH.deb (made by make package)" >&2
    exit 2
fi
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive

step() { printf '== %s\n' "$*"; }
fail() {
    printf 'package-check: FAILED: %s\n' "$*" >&2
    exit 1
}
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
installed_packages() {
    dpkg-query -W -f='${Status} ${Package}\n' | awk '$3 == "installed" { print $4 }' | sort
}

# --- lint -------------------------------------------------------------------------------------
step "lintian $(basename "$deb")"
lint_status=0
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" >"$deb.lintian" 2>&1 ||
    lint_status=$?
grep -v '^running with root privileges is not recommended!$' "$deb.lintian" || true
rm -f "$deb.lintian"
[ $lint_status -eq 0 ] || fail "lintian reports errors"

# --- install ----------------------------------------------------------------------------------
if installed "$package"; then
    fail "$package is installed already; purge it first (this check must leave the machine as it was)"
fi
work=$(mktemp -d)
before=$work/packages-before
installed_packages >"$before"
pulled_in=()

clean_up() {
    local status=$?
    if installed "$package" || [ ${#pulled_in[@]} -gt 0 ]; then
        step "purge $package ${pulled_in[*]}"
        $sudo apt-get purge -y -qq -o DPkg::Lock::Timeout=300 "$package" "${pulled_in[@]}" >"$work/purge.log" 2>&1 ||
            { cat "$work/purge.log" >&2; status=1; }
    fi
    if [ -f "$work/files" ]; then
        local left=()
        while IFS= read -r path; do
            if [ -e "$path" ] && [ ! -d "$path" ]; then left+=("$path"); fi
        done <"$work/files"
        for folder in /usr/share/quelm-valves /usr/share/doc/quelm-valves; do
            if [ -e "$folder" ]; then left+=("$folder"); fi
        done
        if grep -qs "$mime_type" /usr/share/mime/globs2; then left+=("$mime_type in /usr/share/mime"); fi
        if grep -qs "$desktop_id" /usr/share/applications/mimeinfo.cache; then
            left+=("$desktop_id in /usr/share/applications/mimeinfo.cache")
        fi
        if ! installed_packages | cmp -s "$before" -; then
            left+=("packages: $(installed_packages | comm -3 "$before" - | tr -d '\t' | paste -sd ' ')")
        fi
        if [ ${#left[@]} -gt 0 ]; then
            printf 'package-check: left behind after the purge: %s\n' "${left[@]}" >&2
            status=1
        elif [ $status -eq 0 ]; then
            step "purged: no file of $package left, the installed packages are as before"
        fi
    fi
    cd /
    rm -rf "$work"
    exit $status
}
trap clean_up EXIT

# The same install rules under another prefix: the programs find their files relative to
# themselves, wherever the prefix is.
build=$(cd "$(dirname "$0")/.." && pwd)/build
if [ -f "$build/CMakeCache.txt" ]; then
    step "cmake --install under another prefix"
    cmake --install "$build" --prefix "$work/opt" >/dev/null || fail "cmake --install $build"
    for path in bin/quelm bin/quelm-cli share/quelm-valves/data/dlf300.prn \
        share/doc/quelm-valves/help.pdf share/applications/$desktop_id; do
        [ -f "$work/opt/$path" ] || fail "no $path under the prefix"
    done
    (cd / && "$work/opt/bin/quelm-cli" size --noise >/dev/null 2>"$work/opt.err") ||
        fail "quelm-cli under the prefix: $(cat "$work/opt.err")"
    if grep -q 'Data file not found!' "$work/opt.err"; then
        fail "quelm-cli under $work/opt does not find its noise correction files"
    fi
fi

step "apt-get install $(basename "$deb")"
if ! $sudo apt-get install -y -qq -o DPkg::Lock::Timeout=300 --no-install-recommends "$deb" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    fail "apt-get could not install the package"
fi
dpkg-query -L "$package" >"$work/files"
dpkg --verify "$package" || fail "the installed files do not match the package's md5sums"
while IFS= read -r name; do
    [ "$name" = "$package" ] || pulled_in+=("$name")
done < <(installed_packages | comm -13 "$before" -)
if [ ${#pulled_in[@]} -gt 0 ]; then
    echo "package-check: note: apt pulled in ${pulled_in[*]} (scripts/install-deps.sh package should" \
        "install them); they are purged again at the end" >&2
fi
dpkg-query -W -f='installed ${Package} ${Version}, Installed-Size ${Installed-Size} KiB\nDepends: ${Depends}\n' \
    "$package"

# --- try it as a user -------------------------------------------------------------------------
# A home of its own, no desktop session, and a folder of its own as the current directory, so
# that nothing comes from the developer's settings or from the source tree.
home=$work/home
mkdir -p "$home/run" "$work/cwd"
chmod 700 "$home/run"
cd "$work/cwd"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_DATA_DIRS XDG_CONFIG_DIRS \
    XDG_CURRENT_DESKTOP DESKTOP_SESSION DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS \
    QT_QPA_PLATFORM
export HOME=$home XDG_RUNTIME_DIR=$home/run LC_ALL=C.UTF-8
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
hash -r

step "quelm-cli from PATH"
[ "$(command -v quelm-cli)" = /usr/bin/quelm-cli ] || fail "quelm-cli is not /usr/bin/quelm-cli"
[ "$(command -v quelm)" = /usr/bin/quelm ] || fail "quelm is not /usr/bin/quelm"
version=$(quelm-cli --version) || fail "quelm-cli --version failed"
grep -q '1\.0\.0\.1' <<<"$version" || fail "quelm-cli --version says '$version'"

step "quelm-cli size --noise (the installed noise correction files are found)"
quelm-cli size --dp 1.2bar --flow 20m3/h --noise --p1 3bar --temp 80C \
    >"$work/size.out" 2>"$work/size.err" || fail "quelm-cli size failed: $(cat "$work/size.err")"
cat "$work/size.out"
if grep -q 'Data file not found!' "$work/size.err"; then
    fail "quelm-cli size did not find the noise correction files"
fi
grep -q 'Noise' "$work/size.out" || fail "quelm-cli size --noise printed no noise column"
# The same run without its data files must say so, or the check above proves nothing.
missing=$(quelm-cli size --noise --data-dir "$work/no-data" 2>&1 >/dev/null) || true
grep -q 'Data file not found!' <<<"$missing" ||
    fail "quelm-cli size does not report missing noise correction files"

step "quelm-cli report to PDF"
printf '%s\r\n' "Valve 1" 65 3.5 11.4 "1.0 dm3/s" "10 kPa" "2 bar" "45 dB(A)" "50.0 C" 0.46 \
    "riser 2" >plant.qlm
quelm-cli report plant.qlm plant.pdf || fail "quelm-cli report failed"
pdfinfo plant.pdf >"$work/pdfinfo" || fail "quelm-cli report wrote no readable PDF"
grep -q '^Pages: *1$' "$work/pdfinfo" || fail "the report is not one page: $(cat "$work/pdfinfo")"
echo "plant.pdf: $(grep -E '^(Pages|Page size)' "$work/pdfinfo" | tr -s ' ' | paste -sd ';')"

step "quelm starts offscreen and quits"
QT_QPA_PLATFORM=offscreen timeout 120 quelm /Embedding /QuitAfterShow >"$work/quelm.log" 2>&1 ||
    fail "quelm did not start and quit: $(cat "$work/quelm.log")"
# Beside the package's own desktop file and MIME type the program writes no per-user copies.
for copy in "$HOME/.local/share/applications/quelm-valves.desktop" \
    "$HOME/.local/share/mime/packages/quelm.xml"; do
    [ ! -e "$copy" ] || fail "quelm wrote a per-user copy beside the package's: $copy"
done

step "man pages"
for page in /usr/share/man/man1/quelm.1.gz /usr/share/man/man1/quelm-cli.1.gz; do
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
        fail "man -l $page failed"
    [ -z "$warnings" ] || fail "man -l $page: $warnings"
done
page=$(MANWIDTH=80 man -P cat quelm-cli 2>&1) || fail "man quelm-cli: $page"
grep -q 'quelm-cli size' <<<"$page" || fail "man quelm-cli shows another page"
page=$(MANWIDTH=80 man -P cat quelm 2>&1) || fail "man quelm: $page"
grep -q 'Unregister' <<<"$page" || fail "man quelm shows another page"

step "desktop file, AppStream metainfo, icons"
desktop-file-validate "/usr/share/applications/$desktop_id" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
for size in 16 22 24 32 48 64 128 256; do
    icon=/usr/share/icons/hicolor/${size}x${size}/apps/quelm.png
    kind=$(file -b "$icon") || fail "no $icon"
    grep -q "PNG image data, $size x $size" <<<"$kind" || fail "$icon: $kind"
done
[ -f /usr/share/icons/hicolor/scalable/apps/quelm.svg ] || fail "no scalable icon"

step "the .qlm type opens with our desktop file"
grep -q "^$mime_type:\*\.qlm" /usr/share/mime/globs ||
    fail "the MIME database does not know *.qlm (shared-mime-info trigger)"
# A home of its own: quelm above wrote per-user entries, and this asks for the system's answer.
mkdir -p "$work/fresh-home"
default=$(HOME=$work/fresh-home xdg-mime query default "$mime_type")
[ "$default" = "$desktop_id" ] || fail "xdg-mime query default $mime_type answers '$default'"
echo "xdg-mime query default $mime_type: $default"

step "bash completion"
completion=$(bash -c 'source /usr/share/bash-completion/bash_completion
    _completion_loader quelm-cli
    COMP_WORDS=(quelm-cli size --series ""); COMP_CWORD=3
    COMP_LINE="quelm-cli size --series "; COMP_POINT=${#COMP_LINE}
    _quelm_cli; echo "${COMPREPLY[*]}"')
[ "$completion" = "balancing control" ] || fail "completion after --series gives '$completion'"
echo "quelm-cli size --series <Tab>: $completion"
