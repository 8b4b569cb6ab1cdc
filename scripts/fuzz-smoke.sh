#!/usr/bin/env bash
# Runs every fuzz target for a while from its seed corpus; any finding fails the run, and the
# input that caused it is kept in build-fuzz/findings/ to reproduce it:
#   build-fuzz/bin/<target> build-fuzz/findings/<target>/crash-...
#   scripts/fuzz-smoke.sh BIN_DIR CORPUS_DIR SECONDS JOBS
set -euo pipefail

bin_dir=$1
corpus_dir=$2
seconds=$3
jobs=$4
findings=$(dirname "$bin_dir")/findings
mkdir -p "$findings"
# The targets that read files write each input to a temporary file: in memory where there is
# a memory file system.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    TMPDIR=$(mktemp -d /dev/shm/quelm-fuzz.XXXXXX)
    export TMPDIR
    trap 'rm -rf "$TMPDIR"' EXIT
fi

targets=()
for program in "$bin_dir"/fuzz_*; do
    targets+=("$(basename "$program")")
done
[ ${#targets[@]} -gt 0 ] || { echo "fuzz-smoke: no fuzz targets in $bin_dir" >&2; exit 1; }

run_one() {
    local target=$1
    local out=$findings/$target
    local work
    work=$(mktemp -d)
    mkdir -p "$out"
    # A target's own libFuzzer options (such as a larger -max_len for inputs that must be
    # long to reach a fault) stand in <corpus>/<target>.options, one line.
    local options=()
    if [ -f "$corpus_dir/$target.options" ]; then
        read -r -a options <"$corpus_dir/$target.options"
    fi
    # New inputs go to a scratch folder, so the seed corpus in the repository stays as it is.
    if "$bin_dir/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        "${options[@]}" \
        -artifact_prefix="$out/" -print_final_stats=1 "$work" "$corpus_dir/$target" \
        >"$out/log" 2>&1; then
        printf '== %-22s %s\n' "$target" "$(grep -m1 '^stat::number_of_executed_units' "$out/log" |
            awk '{print $2 " runs, no finding"}')"
        rm -rf "$work"
        return 0
    fi
    rm -rf "$work"
    printf '== %-22s FINDING (input kept in %s)\n' "$target" "$out" >&2
    tail -n 40 "$out/log" >&2
    return 1
}

for target in "${targets[@]}"; do
    [ -d "$corpus_dir/$target" ] || { echo "fuzz-smoke: no seeds in $corpus_dir/$target" >&2; exit 1; }
done
export -f run_one
export bin_dir corpus_dir seconds findings
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}
