# Shared by the packaging tests: a private desktop session (own X display, home, runtime and XDG folders),
# so the single-instance client and the desktop's look-ups never meet another test run on this machine.
# Every process started through start_in_own_group is ended, with the display, when the test exits.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

groups=()
xvfb_pid=

group_alive() {
    local p
    for p in $(pgrep -g "$1"); do alive "$p" && return 0; done
    return 1
}

end_session() {
    local g
    for g in "${groups[@]}"; do kill -TERM -- "-$g" 2>/dev/null; done
    for g in "${groups[@]}"; do
        for _ in $(seq 50); do group_alive "$g" || break; sleep 0.1; done
        kill -KILL -- "-$g" 2>/dev/null
        wait "$g" 2>/dev/null
    done
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    [ -n "${work:-}" ] && rm -rf "$work"
}

# new_session: creates $work and points the environment at private folders inside it.
new_session() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/packaging-test.XXXXXX")
    trap end_session EXIT
    trap 'exit 1' INT TERM
    export HOME="$work/home"
    export XDG_RUNTIME_DIR="$work/run"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    export XDG_CONFIG_DIRS="$work/etc-xdg"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_DIRS"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # The generic desktop: xdg-open then reads the desktop entries itself, and never a browser.
    unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    export BROWSER=false
    # No session bus, and none started on demand that would outlive the test.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
}

# start_display: a private X server on a free display number. With many servers starting and stopping side
# by side, a new one now and then names a display no client can reach: such a server is replaced.
start_display() {
    local attempt
    for attempt in 1 2 3; do
        rm -f "$work/display"
        # -noreset: after the probe below left, a resetting server would refuse the session's first client.
        Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
        xvfb_pid=$!
        for _ in $(seq 100); do
            [ -s "$work/display" ] && break
            kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
            sleep 0.1
        done
        [ -s "$work/display" ] || fail "Xvfb gave no display number"
        export DISPLAY=":$(head -n1 "$work/display")"
        xdpyinfo >/dev/null 2>&1 && return 0
        echo "display $DISPLAY (attempt $attempt) takes no client; starting another" >&2
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    done
    fail "no display took a client"
}

# start_in_own_group LOG COMMAND...: runs the command in the background in a process group of its own,
# so that it and whatever it starts can be ended together; sets $started to its pid.
start_in_own_group() {
    local log=$1
    shift
    setsid "$@" >"$log" 2>&1 &
    started=$!
    groups+=("$started")
}

# alive PID: true while the process runs (an ended one waiting to be reaped does not count).
alive() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# wait_until_ended PID: true when the process ends within the test's patience.
wait_until_ended() {
    for _ in $(seq 100); do
        alive "$1" || return 0
        sleep 0.1
    done
    return 1
}

# wait_for_window CLASS TITLE: prints the id of a visible window of that class whose title begins with
# TITLE (Qt appends the application's display name).
wait_for_window() {
    local class=$1 title=$2 w
    for _ in $(seq 300); do
        for w in $(xdotool search --onlyvisible --class "^$class\$" 2>/dev/null); do
            if [[ "$(xdotool getwindowname "$w" 2>/dev/null)" == "$title"* ]]; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.2
    done
    return 1
}

# The demo link signs in through the stand-in engine and ends at the home window, titled with the
# application's Chinese name from the cloud configuration.
home_title='视频会议插件'
demo_link='tamaro://joinmeeting?loginToken=demo-token&loginPath=/login&loginType=login'

# open_links_with_xdg_open INSTALLED NAME SCHEMES...: registers the entry installed below the prefix
# folder INSTALLED in the private data folders only (as the package's trigger does system-wide), starts
# the client cold with xdg-open of the demo link, then hands it a second link through xdg-open.
# Leaves the display running and sets $client_pid and $first_group.
open_links_with_xdg_open() {
    local installed=$1 name=$2
    shift 2
    local entry="$installed/share/applications/$name.desktop" scheme
    export XDG_DATA_DIRS="$installed/share"
    export PATH="$installed/bin:$PATH"
    update-desktop-database "$installed/share/applications" || fail "update-desktop-database"
    for scheme in "$@"; do
        [ "$(xdg-mime query default "x-scheme-handler/$scheme")" = "$name.desktop" ] ||
            fail "$scheme links are not handled by $name.desktop"
    done
    [ -z "$(xdg-mime query default x-scheme-handler/https)" ] || fail "the entry claims https links"

    [ -n "$xvfb_pid" ] || start_display
    local class
    class=$(sed -n 's/^StartupWMClass=//p' "$entry")

    # Cold start: the installed client signs in and shows its home window, with the class the entry announces.
    start_in_own_group "$work/first.log" xdg-open "$demo_link"
    first_group=$started
    local window
    window=$(wait_for_window "$class" "$home_title") ||
        fail "no home window of class $class: $(cat "$work/first.log")"
    client_pid=$(xdotool getwindowpid "$window")
    case "$(readlink -f "/proc/$client_pid/exe")" in
    "$installed"/*) ;;
    *) fail "the window is not the installed client's: $(readlink -f "/proc/$client_pid/exe")" ;;
    esac
    # The launcher hands the link on as it came, as the one argument.
    local arguments
    arguments=$(tr '\0' '\n' <"/proc/$client_pid/cmdline" | tail -n +2)
    [ "$arguments" = "$demo_link" ] || fail "the client was started with: $arguments"

    # A second link reaches the running instance, as one argument, with its shell syntax as plain text. The
    # client logs the names of a link's query items, so the odd characters go in a name.
    local odd_name="say \$(touch $work/injected)';touch $work/injected'"
    local second_link="tamaro-private://joinmeeting?number=100200300&$odd_name=1"
    start_in_own_group "$work/second.log" xdg-open "$second_link"
    local second=$started
    for _ in $(seq 600); do
        alive "$second" || break
        sleep 0.1
    done
    alive "$second" && fail "the second xdg-open did not end: the link was not handed over"
    wait "$second" || fail "second xdg-open: $(cat "$work/second.log")"
    alive "$client_pid" || fail "the running client ended"
    local received=
    for _ in $(seq 100); do
        if grep -rqsF "onSchemeReceived: scheme=tamaro-private://joinmeeting?number&$odd_name," "$XDG_DATA_HOME"; then
            received=1
            break
        fi
        sleep 0.1
    done
    [ -n "$received" ] || fail "the running client did not log the handed-over link:
$(grep -rhs onSchemeReceived "$XDG_DATA_HOME")"
    [ ! -e "$work/injected" ] || fail "the link ran a command"
}
