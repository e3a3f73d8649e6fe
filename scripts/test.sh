#!/usr/bin/env bash
# Sets up, checks the formatting of every tracked C++ file, builds and runs every test under a virtual
# display, then runs every fuzz target a while (scripts/fuzz.sh); prints build, test and fuzzing times.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if ! drift=$(scripts/format.sh --check --all); then
    echo "These files drift from .clang-format (scripts/format.sh <file> formats them):" >&2
    echo "$drift" >&2
    exit 1
fi
start=$(date +%s)
scripts/build.sh
built=$(date +%s)
status=0
log=build/test-output.log
: >"$log"
# Tests needing an X server start one of their own; none may reach a desktop this runs on.
run_ctest() {
    if ! env -u DISPLAY ctest --test-dir build --output-on-failure "$@" 2>&1 | tee -a "$log"; then
        status=${PIPESTATUS[0]}
    fi
}
run_ctest -j"$(nproc)" -LE journey
# Journeys run side by side, one for every two cores (at least two, at most eight): each is a client with
# its web processes, a display and a window manager, and a starved client misses what a journey reads on
# screen for a moment (a bubble lasts three seconds).
journeys=$(($(nproc) / 2))
run_ctest -j"$((journeys < 2 ? 2 : journeys > 8 ? 8 : journeys))" -L journey
done_at=$(date +%s)
# Every parser of outside input under the fuzzer and the sanitizers, for a bounded time each.
scripts/fuzz.sh --all "${FUZZ_SECONDS:-20}" || status=$?
fuzzed=$(date +%s)
echo "Build time: $((built - start)) s, test time: $((done_at - built)) s, fuzzing time: $((fuzzed - done_at)) s"
# The failures' own lines last, where a shortened copy of this output still shows them.
if [ "$status" -ne 0 ]; then
    echo "Failures in short:"
    grep -E '(FAIL!|QFATAL|Loc: |QWARN|[*]{3}(Failed|Exception|Timeout)|^journey_[a-z_]+: [A-Z][A-Za-z]+: )' "$log" |
        grep -v 'XCB error' | awk '!seen[$0]++' | head -n 40 || true
fi
exit $status
