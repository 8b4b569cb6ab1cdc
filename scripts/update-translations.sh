#!/usr/bin/env bash
# Brings translations/quelm_de.ts up to date with the texts in the sources: new texts come in
# unfinished (translate them with Qt Linguist: linguist translations/quelm_de.ts), texts that
# left the sources are dropped. With --check nothing changes: it lists every text that is
# unfinished, new or gone, and exits 1 when there is one.
#   scripts/update-translations.sh [--check]
# LUPDATE names the lupdate program when it is not Qt 6's own.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
# Every folder whose code shows texts through Qt's translation (document/, engine/ and
# platform/core/ mark theirs with QT_TRANSLATE_NOOP for ui/ to look up).
sources=(ui shell platform/qt platform/core document engine)
ts=translations/quelm_de.ts
options=(-silent -locations none -source-language en -target-language de -I .)

if [ "${1:-}" != "--check" ]; then
    "$lupdate" "${options[@]}" -no-obsolete "${sources[@]}" -ts "$ts"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/check.ts"
"$lupdate" "${options[@]}" "${sources[@]}" -ts "$work/check.ts"
# What lupdate marks: a text with no German yet, or one that the sources no longer have.
python3 - "$work/check.ts" <<'PY'
import sys, xml.etree.ElementTree as tree
open_entries = []
for context in tree.parse(sys.argv[1]).getroot().iter('context'):
    for message in context.iter('message'):
        kind = message.find('translation').get('type')
        if kind in ('unfinished', 'vanished', 'obsolete'):
            source = message.find('source').text
            open_entries.append(f"{kind}: {context.find('name').text}: {source!r}")
for entry in open_entries:
    print(entry)
if open_entries:
    print(f"{len(open_entries)} text(s) to settle: run scripts/update-translations.sh, then "
          "translate the new ones in translations/quelm_de.ts", file=sys.stderr)
    sys.exit(1)
print("translations: every text has its German, and none is left over")
PY
