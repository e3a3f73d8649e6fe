#!/usr/bin/env bash
# Builds and runs the benchmarks; every figure is a ratio to a baseline measured in the same run. The
# start-up benchmarks start their own virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_DIR=build-release BUILD_TYPE=Release scripts/build.sh
for b in build-release/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    case "$(basename "$b")" in
    # The web engine needs a real (virtual) display and no sandbox as root.
    bench_webview_memory)
        QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu \
            xvfb-run -a -s "-screen 0 1920x1080x24" "$b" ;;
    # Native video cells need an X server.
    bench_meeting_layout) xvfb-run -a -s "-screen 0 1920x1080x24" "$b" ;;
    *) QT_QPA_PLATFORM=offscreen "$b" ;;
    esac
done
