# shellcheck shell=bash disable=SC2034 # the variables set here are read by the sourcing script
# Helpers shared by the end-to-end test and the screenshot script: a private X server with a real
# window manager, the program started in it as a user would start it, and reading back what the
# screen shows. Source this file from a bash script that runs with `set -euo pipefail`.

# shellcheck source=../../tools/utf8_locale.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/utf8_locale.sh"

# Every wait polls at this interval and gives up after its own deadline, so a hang fails quickly.
readonly POLL_SECONDS=0.1

XVFB_PID=""
OPENBOX_PID=""
APP_PID=""
APP_WINDOW=""
# The exit status of the program's last run, set by app_wait_exit.
APP_STATUS=""
# Further NAME=VALUE settings that app_start passes to the program, such as the address of a
# D-Bus session of the test's own.
APP_ENV=()

# Runs the given command every POLL_SECONDS until it succeeds; returns 1 after `seconds` without
# success.
poll_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep "$POLL_SECONDS"
    done
}

# Starts Xvfb on the first free display and openbox on it, and returns once both accept clients.
# The display number comes from the server itself (-displayfd), so parallel runs never collide.
# Without -noreset the server would reset when the readiness probe disconnects, and a client
# connecting during the reset would be refused.
# The session gets its own home folder so that no user configuration of openbox or Qt applies.
x_session_start() {
    local dir=$1
    SESSION_DIR=$dir
    SESSION_HOME=$dir/home
    mkdir -p "$SESSION_HOME" "$dir/runtime"
    chmod 700 "$dir/runtime"

    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset \
        3>"$dir/display-number" >"$dir/xvfb.log" 2>&1 &
    XVFB_PID=$!
    poll_until 10 test -s "$dir/display-number" ||
        { cat "$dir/xvfb.log" >&2; echo "Xvfb did not start" >&2; return 1; }
    DISPLAY=":$(head -n 1 "$dir/display-number")"
    export DISPLAY
    poll_until 10 xdpyinfo >/dev/null 2>&1 ||
        { echo "Xvfb on $DISPLAY does not answer" >&2; return 1; }

    HOME=$SESSION_HOME XDG_CONFIG_HOME=$SESSION_HOME/.config XDG_CACHE_HOME=$SESSION_HOME/.cache \
        openbox --sm-disable >"$dir/openbox.log" 2>&1 &
    OPENBOX_PID=$!
    poll_until 10 wmctrl -m >/dev/null 2>&1 ||
        { cat "$dir/openbox.log" >&2; echo "openbox did not start" >&2; return 1; }
}

# Ends whatever of the program, openbox and Xvfb is still running, each by its own process id.
x_session_stop() {
    local pid
    for pid in "$APP_PID" "$OPENBOX_PID" "$XVFB_PID"; do
        if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    APP_PID=""
    OPENBOX_PID=""
    XVFB_PID=""
}

# The visible top-level window of the running program, found by its process id.
app_window_id() {
    xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | head -n 1
}

app_running() {
    kill -0 "$APP_PID" 2>/dev/null
}

app_window_shown_or_ended() {
    APP_WINDOW=$(app_window_id)
    [[ -n $APP_WINDOW ]] || ! app_running
}

# Starts the program at the given path with the arguments that follow as a user would, and waits
# until its window is mapped; fails when it is not, its output being in app.log in the session
# folder. The environment is emptied first, so that no Qt variable (QT_SCALE_FACTOR, QT_FONT_DPI, a
# style or platform theme override) changes the program's size or look.
app_start() {
    local binary=$1
    shift
    env -i PATH="$PATH" HOME="$SESSION_HOME" XDG_RUNTIME_DIR="$SESSION_DIR/runtime" \
        XDG_CONFIG_HOME="$SESSION_HOME/.config" XDG_CACHE_HOME="$SESSION_HOME/.cache" \
        LANG=C.UTF-8 DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "${APP_ENV[@]}" \
        "$binary" "$@" >>"$SESSION_DIR/app.log" 2>&1 &
    APP_PID=$!
    APP_STATUS=""
    # A generous deadline: under a sanitizer and strace, on a loaded machine, the first window
    # can take more than ten seconds to appear.
    poll_until 30 app_window_shown_or_ended || true
    [[ -n $APP_WINDOW ]]
}

app_ended() {
    ! app_running
}

# Waits for the program to end and stores its exit status in APP_STATUS.
app_wait_exit() {
    poll_until 10 app_ended || { echo "the program did not end" >&2; return 1; }
    APP_STATUS=0
    wait "$APP_PID" || APP_STATUS=$?
    APP_PID=""
}

# The window manager's frame around a client window: the client's ancestor just below the root.
frame_window_id() {
    local window=$1 root parent
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    while :; do
        parent=$(xwininfo -children -id "$window" | awk '/Parent window id:/ {print $4}')
        [[ $parent == "$root" ]] && break
        window=$parent
    done
    printf '%d\n' "$window"
}

# "x y width height" of a window: its absolute top-left corner on the screen and its outer size
# including any X border.
window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ {x = $4}
        /Absolute upper-left Y:/ {y = $4}
        /Width:/ {w = $2}
        /Height:/ {h = $2}
        /Border width:/ {b = $3}
        END {print x - b, y - b, w + 2 * b, h + 2 * b}'
}

# The window's title as the window manager shows it (_NET_WM_NAME, UTF-8).
window_title() {
    LC_ALL=C.UTF-8 xprop -id "$1" _NET_WM_NAME |
        sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

screenshot() {
    import -window root "$1"
}

pointer_at() {
    [[ $(xdotool getmouselocation) == "x:$1 y:$2 "* ]]
}

# Moves the pointer to a screen point and presses and releases a mouse button there, as a person
# would. The move is awaited by polling, since xdotool's own wait stalls when the pointer is
# already in place.
click_at() {
    local x=$1 y=$2 button=$3
    xdotool mousemove "$x" "$y"
    poll_until 5 pointer_at "$x" "$y" || { echo "the pointer did not reach ($x, $y)" >&2; return 1; }
    xdotool click "$button"
}
