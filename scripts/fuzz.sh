#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour sanitizers) into ./build-fuzz
# and runs them on their seed corpora (fuzz/corpus/<target>):
#   scripts/fuzz.sh TARGET [SECONDS]   one target, 300 s unless told
#   scripts/fuzz.sh --all [SECONDS]    every target, 20 s each unless told, one for every core at a time
#   scripts/fuzz.sh --build            builds every target, runs none
# A crash, leak or sanitizer finding fails the run; the reproducing input is printed (hex and Base64) and
# kept under build-fuzz/findings/. Re-run one input: build-fuzz/fuzz/fuzz_TARGET <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# A miss is compiled once, its dependencies read from the compiler's own list, never preprocessed first.
export CCACHE_DEPEND=1
if command -v ccache >/dev/null && [ -z "${CCACHE_BASEDIR:-}" ] && [ -z "$(ccache -k base_dir 2>/dev/null)" ]; then
    export CCACHE_BASEDIR="$(dirname "$PWD")"
fi
dir="${FUZZ_BUILD_DIR:-build-fuzz}"
jobs="${FUZZ_JOBS:-$(nproc)}"

usage() {
    echo "usage: scripts/fuzz.sh TARGET|--all [SECONDS] | --build" >&2
    exit 2
}
[ $# -ge 1 ] || usage
what="$1"
if [ "$what" = "--all" ]; then seconds="${2:-20}"; else seconds="${2:-300}"; fi

cmake -S . -B "$dir" -G Ninja -DTAMARO_FUZZ=ON -DCMAKE_BUILD_TYPE=Fuzz \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
mapfile -t known <"$dir/fuzz/targets.txt"
if [ "$what" = "--all" ] || [ "$what" = "--build" ]; then
    targets=("${known[@]}")
else
    printf '%s\n' "${known[@]}" | grep -qx "$what" || { echo "no fuzz target \"$what\"; targets: ${known[*]}" >&2; exit 2; }
    targets=("$what")
fi
cmake --build "$dir" -j"$jobs" --target "${targets[@]/#/fuzz_}"
[ "$what" = "--build" ] && exit 0

findings="$PWD/$dir/findings"
mkdir -p "$findings"
# Runs one target for the given time on a scratch copy of its corpus; prints the finding, if any.
run_one() {
    local name="$1" seconds="$2"
    local work seeds="fuzz/corpus/$name" dict="fuzz/$name.dict" log
    work="$(mktemp -d)"
    log="$findings/$name.log"
    local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536
                -artifact_prefix="$findings/$name-" -print_final_stats=1)
    [ -f "$dict" ] && args+=(-dict="$dict")
    rm -f "$findings/$name"-*
    local status=0
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
        LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$dir/fuzz/fuzz_$name" "${args[@]}" "$work" "$seeds" >"$log" 2>&1 || status=$?
    rm -rf "$work"
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    if [ $status -ne 0 ]; then
        echo "fuzz_$name: FAILED after $runs executions" >&2
        grep -E -A40 'ERROR: |runtime error|==ERROR|deadly signal|Assertion|ASSERT' "$log" | head -80 >&2 || tail -40 "$log" >&2
        local input
        for input in "$findings/$name"-*; do
            [ -f "$input" ] || continue
            echo "reproducing input $input ($(stat -c %s "$input") bytes):" >&2
            head -c 4096 "$input" | od -A d -t x1z -v >&2
            echo "Base64: $(head -c 4096 "$input" | base64 -w0)" >&2
        done
        return 1
    fi
    echo "fuzz_$name: $runs executions in $seconds s, nothing found"
}
export -f run_one
export dir findings

status=0
if [ ${#targets[@]} -eq 1 ]; then
    run_one "${targets[0]}" "$seconds" || status=1
else
    printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" || status=1
fi
exit $status
