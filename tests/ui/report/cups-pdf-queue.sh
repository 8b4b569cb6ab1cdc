#!/usr/bin/env bash
# A private CUPS server with one PDF queue, for the suite that chooses a named printer. It
# listens on a socket in the given folder only, so the machine's own printers are untouched.
#   cups-pdf-queue.sh start FOLDER QUEUE    starts cupsd and adds the queue
#   cups-pdf-queue.sh stop FOLDER           stops the cupsd started there
set -euo pipefail

action=$1
folder=$2

case $action in
start)
    queue=$3
    "$0" stop "$folder"
    rm -rf "$folder"
    mkdir -p "$folder"/{spool,cache,state,tmp,log,ppd}
    cat >"$folder/cupsd.conf" <<CONF
Listen $folder/cups.sock
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
    cat >"$folder/cups-files.conf" <<CONF
ServerRoot $folder
RequestRoot $folder/spool
CacheDir $folder/cache
StateDir $folder/state
TempDir $folder/tmp
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice No
CONF
    /usr/sbin/cupsd -f -c "$folder/cupsd.conf" -s "$folder/cups-files.conf" </dev/null \
        >"$folder/log/cupsd.out" 2>&1 &
    echo $! >"$folder/cupsd.pid"
    for _ in $(seq 50); do
        [ -S "$folder/cups.sock" ] && break
        sleep 0.1
    done
    [ -S "$folder/cups.sock" ] || { cat "$folder/log/"* >&2; exit 1; }
    CUPS_SERVER=$folder/cups.sock lpadmin -p "$queue" -E -v cups-pdf:/ \
        -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
    CUPS_SERVER=$folder/cups.sock lpstat -p "$queue"
    ;;
stop)
    if [ -f "$folder/cupsd.pid" ]; then
        kill "$(cat "$folder/cupsd.pid")" 2>/dev/null || true
        rm -f "$folder/cupsd.pid"
    fi
    ;;
*)
    echo "usage: $0 start FOLDER QUEUE | stop FOLDER" >&2
    exit 2
    ;;
esac
