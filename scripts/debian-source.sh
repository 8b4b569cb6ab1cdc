#!/usr/bin/env bash
# Unpacks the Debian source package of a library into a folder, for a build that needs its
# sources rather than the machine's compiled library (the WebAssembly build compiles libcsv
# itself). Works from a private copy of apt's lists with this release's deb-src entries, so the
# machine's apt set-up is left as it is. Does nothing when the folder is already there.
#   scripts/debian-source.sh PACKAGE DEST
set -euo pipefail
package=$1
dest=$2
[ -d "$dest" ] && exit 0

. /etc/os-release
mirror=http://deb.debian.org/debian
state=$(mktemp -d)
chmod 755 "$state"  # apt fetches as its own user
trap 'rm -rf "$state"' EXIT
mkdir -p "$state/lists/partial" "$state/parts"
echo "deb-src $mirror $VERSION_CODENAME main" >"$state/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$state/sources.list" -o "Dir::Etc::SourceParts=$state/parts"
             -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state" -qq)
apt-get "${apt_options[@]}" update >/dev/null
mkdir -p "$state/unpack"
(cd "$state/unpack" && apt-get "${apt_options[@]}" source "$package" >/dev/null 2>&1)
unpacked=$(find "$state/unpack" -mindepth 1 -maxdepth 1 -type d | head -n 1)
[ -n "$unpacked" ] || { echo "debian-source: could not fetch the source of $package" >&2; exit 1; }
mkdir -p "$(dirname "$dest")"
mv "$unpacked" "$dest"
