#!/usr/bin/env bash
# Runs a test on an X server of its own: the units run side by side, and on one shared display another
# unit's windows, focus changes and pointer moves would reach this one's windows.
set -uo pipefail
work=$(mktemp -d)
server=
test=
cleanup() {
    [ -n "$test" ] && kill "$test" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
# With many servers starting and stopping side by side, a new one now and then names a display no client
# can reach: such a server is replaced.
for attempt in 1 2 3; do
    rm -f "$work/display"
    # -noreset: the probe below is the server's first client, and a server resetting after its last client
    # left takes no new one for a moment, the unit's first.
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    server=$!
    for _ in $(seq 200); do
        [ -s "$work/display" ] && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        exit 1
    fi
    export DISPLAY=":$(head -n1 "$work/display")"
    xdpyinfo >/dev/null 2>&1 && break
    echo "display $DISPLAY (attempt $attempt) takes no client; starting another" >&2
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=
done
if [ -z "$server" ]; then
    echo "no display took a client" >&2
    exit 1
fi
"$@" &
test=$!
wait "$test"
status=$?
test=
exit $status
