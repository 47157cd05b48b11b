#!/usr/bin/env bash
# The real window as a screen reader on Linux meets it: over AT-SPI, on a D-Bus session of the
# test's own with its own accessibility bus, the screen reader switched on as a screen reader
# switches it on. screen_reader_probe.py reads the tree with Debian's pyatspi and presses segments
# with the mouse.
#
# Usage: screen_reader_e2e.sh SEGMENTOR_BINARY [FOLDER_FOR_FAILURE_EVIDENCE]
set -euo pipefail

readonly BINARY=$1
readonly EVIDENCE_DIR=${2:-$PWD}
PROBE=$(dirname "$0")/screen_reader_probe.py
readonly PROBE
readonly BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher

source "$(dirname "$0")/x_session.sh"

WORK_DIR=$(mktemp -d)
readonly FAILURE_SHOT=screen-reader-failure.png
source "$(dirname "$0")/e2e_script.sh"

DBUS_PID=""
LAUNCHER_PID=""

# The buses go after the program and before the X server, each by its own process id.
stop_buses() {
    local pid
    for pid in "$LAUNCHER_PID" "$DBUS_PID"; do
        if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}
trap 'stop_buses; cleanup' EXIT

# Gets or sets a property of the accessibility bus's status: a11y_status Get|Set ARGUMENTS...
a11y_status() {
    local method=$1
    shift
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method "org.freedesktop.DBus.Properties.$method" "$@"
}

accessibility_bus_up() {
    a11y_status Get org.a11y.Status IsEnabled >/dev/null 2>&1
}

start_buses() {
    local session=$WORK_DIR/session
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$session/dbus-address" \
        >"$session/dbus.log" 2>&1 &
    DBUS_PID=$!
    poll_until 10 test -s "$session/dbus-address" || fail "the D-Bus session did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$session/dbus-address")
    export DBUS_SESSION_BUS_ADDRESS
    "$BUS_LAUNCHER" --launch-immediately >"$session/at-spi-bus-launcher.log" 2>&1 &
    LAUNCHER_PID=$!
    poll_until 10 accessibility_bus_up || fail "at-spi-bus-launcher did not come up"
    # What Orca does when it starts: programs then open their accessibility bridge.
    a11y_status Set org.a11y.Status ScreenReaderEnabled "<true>" >/dev/null ||
        fail "the screen reader could not be switched on"
}

main() {
    mkdir -p "$EVIDENCE_DIR"
    step "starting Xvfb, openbox, a D-Bus session and the accessibility bus"
    x_session_start "$WORK_DIR/session" || fail "no X session"
    start_buses
    mkdir "$WORK_DIR/app"
    cp "$BINARY" "$WORK_DIR/app/segmentor"
    APP_ENV=(DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS")
    app_start "$WORK_DIR/app/segmentor" || fail "the program did not open its window"

    step "reading the window over AT-SPI and pressing segments"
    /usr/bin/python3 "$PROBE" "$APP_PID" || fail "the screen reader's view is wrong"

    wmctrl -i -c "$APP_WINDOW"
    app_wait_exit || fail "the program did not end after closing"
    [[ $APP_STATUS == 0 ]] || fail "the exit status is $APP_STATUS, not 0"
    echo "PASS"
}

main
