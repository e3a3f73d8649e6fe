#!/usr/bin/env bash
# Sets up, builds and starts the client on the stand-in engine with a demo launch link.
# Without a display it runs on a virtual one. Pass a launch link to use another one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
link="${1:-tamaro://joinmeeting?loginToken=demo-token&loginPath=/login&loginType=login}"
# The web engine's sandbox cannot start as root.
if [ "$(id -u)" = 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"
    # A compositing manager paints the translucent windows (the share frame, its annotation overlay).
    exec xvfb-run -a -s "-screen 0 1920x1080x24" sh -c 'xcompmgr & exec build/bin/Velmora "$1"' sh "$link"
fi
exec build/bin/Velmora "$link"
