#!/usr/bin/env bash
# Builds and runs the benchmarks; every figure is a ratio to a baseline measured in the same run. The
# start-up benchmarks start their own virtual X server. Every benchmark runs, whatever an earlier one did;
# a summary table of every figure, its target and whether it was met comes last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --bench
dir="$PWD/build-release"
BUILD_DIR="$dir" BUILD_TYPE=Release scripts/build.sh
log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=()
for b in "$dir"/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    name=$(basename "$b")
    echo "== $name" | tee -a "$log"
    status=0
    case "$name" in
    # The web engine needs a real (virtual) display and no sandbox as root; so do native video cells and
    # the meeting controller's web views.
    bench_webview_memory | bench_meeting_layout)
        QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu \
            xvfb-run -a -s "-screen 0 1920x1080x24" "$b" 2>&1 | tee -a "$log" || status=$? ;;
    *) QT_QPA_PLATFORM=offscreen "$b" 2>&1 | tee -a "$log" || status=$? ;;
    esac
    [ "$status" -eq 0 ] || failed+=("$name (exit $status)")
done
# The meeting's CPU is taken on the journeys' harness: the real client on the stand-in, a window manager and
# real clicks to the grid view.
echo "== bench_meeting_cpu" | tee -a "$log"
status=0
# The harness starts the client from a folder of its own: the paths are absolute.
TAMARO_CLIENT="$dir/bin/Velmora" TAMARO_BARE_TILES="$dir/bench/bare_tiles" \
    TAMARO_JOURNEY_OUT="$dir/bench-journeys" /usr/bin/python3 bench/bench_meeting_cpu.py 2>&1 |
    tee -a "$log" || status=$?
[ "$status" -eq 0 ] || failed+=("bench_meeting_cpu (exit $status)")
# The meeting's memory too: the real client idling in a meeting (TAMARO_BENCH_SETTLE_SECONDS, default 60).
echo "== bench_meeting_memory" | tee -a "$log"
status=0
TAMARO_CLIENT="$dir/bin/Velmora" TAMARO_JOURNEY_OUT="$dir/bench-journeys" \
    /usr/bin/python3 bench/bench_meeting_memory.py 2>&1 | tee -a "$log" || status=$?
[ "$status" -eq 0 ] || failed+=("bench_meeting_memory (exit $status)")

echo
echo "Summary"
printf '%-22s %-70s %s\n' benchmark figure verdict
awk '/^== /{bench=$2} /^figure: /{
        line=substr($0, 9); verdict=$NF; sub(/ [^ ]+$/, "", line);
        printf "%-22s %-70s %s\n", bench, line, verdict }' "$log"
for f in "${failed[@]}"; do
    printf '%-22s %-70s %s\n' "${f%% *}" "did not finish: ${f#* }" missed
done
[ "${#failed[@]}" -eq 0 ]
