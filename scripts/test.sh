#!/usr/bin/env bash
# Sets up, checks the formatting of every tracked C++ file, builds the CI flavour and runs every test under a
# virtual display, builds the packaged flavour and the fuzz targets beside the tests, checks the package,
# then runs every fuzz target a while (scripts/fuzz.sh); prints each phase's time and the slowest tests.
set -euo pipefail
cd "$(dirname "$0")/.."
began=$(date +%s)
scripts/setup.sh
set_up=$(date +%s)
if ! drift=$(scripts/format.sh --check --all); then
    echo "These files drift from .clang-format (scripts/format.sh <file> formats them):" >&2
    echo "$drift" >&2
    exit 1
fi
scripts/build.sh
built=$(date +%s)
status=0
log=build/test-output.log
: >"$log"

# The tests mostly wait on windows, timers and web pages, which leaves the cores idle much of the time: the
# packaged flavour and the fuzz targets compile then, at idle priority, so that no test waits for a compiler.
background_log=build/background-build.log
setsid -w chrt --idle 0 ionice -c 3 bash -c \
    'BUILD_DIR=build-release BUILD_TYPE=Release scripts/build.sh && scripts/fuzz.sh --build' \
    >"$background_log" 2>&1 &
background=$!
# A run that stops early takes its compilers with it.
trap 'kill -- "-$background" 2>/dev/null || true' EXIT

# Tests needing an X server start one of their own; none may reach a desktop this runs on.
run_ctest() {
    if ! env -u DISPLAY ctest --output-on-failure "$@" 2>&1 | tee -a "$log"; then
        status=${PIPESTATUS[0]}
    fi
}
cores=$(nproc)
# Units wait on their X servers, web processes and timers far more than they compute: three for every core,
# but no more than sixteen (which bounds their memory) unless there are more cores.
units=$((cores * 3))
[ "$units" -le 16 ] || units=$((cores > 16 ? cores : 16))
run_ctest --test-dir build -j"$units" -LE journey
units_done=$(date +%s)
# Journeys run side by side, three for every two cores (at least two, at most eight): each is a client with
# its web processes, a display and a window manager, and a starved client misses what a journey reads on
# screen for a moment (a bubble lasts three seconds).
journeys=$((cores * 3 / 2))
run_ctest --test-dir build -j"$((journeys < 2 ? 2 : journeys > 8 ? 8 : journeys))" -L journey
journeys_done=$(date +%s)

background_status=0
wait "$background" || background_status=$?
background_done=$(date +%s)
if [ "$background_status" -eq 0 ]; then
    # The package and the installed client, from the packaged flavour's tree.
    run_ctest --test-dir build-release -L packaging
    packaged=$(date +%s)
    # Every parser of outside input under the fuzzer and the sanitizers, for a bounded time each.
    scripts/fuzz.sh --all "${FUZZ_SECONDS:-20}" || status=$?
else
    echo "The packaged flavour or the fuzz targets did not build (all of it in $background_log):" >&2
    tail -n 40 "$background_log" >&2
    status=$background_status
    packaged=$(date +%s)
fi
fuzzed=$(date +%s)

echo "Phases: set-up $((set_up - began)) s, build $((built - set_up)) s, units $((units_done - built)) s," \
    "journeys $((journeys_done - units_done)) s, packaged flavour and fuzz targets" \
    "$((background_done - journeys_done)) s more after the tests, packaging $((packaged - background_done)) s," \
    "fuzzing $((fuzzed - packaged)) s; $((fuzzed - began)) s in all"
echo "Slowest tests:"
sed -En 's/^.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/p' "$log" | sort -rn | head -n 10 |
    awk '{printf "  %7.1f s  %s\n", $1, $2}'
# The failures' own lines last, where a shortened copy of this output still shows them.
if [ "$status" -ne 0 ]; then
    echo "Failures in short:"
    grep -E '(FAIL!|QFATAL|Loc: |QWARN|[*]{3}(Failed|Exception|Timeout)|^journey_[a-z_]+: [A-Z][A-Za-z]+: |^FAIL: )' \
        "$log" | grep -v 'XCB error' | awk '!seen[$0]++' | head -n 40 || true
    [ "$background_status" -eq 0 ] || grep -E 'error:|FAILED:' "$background_log" | head -n 10 || true
fi
exit $status
