# shellcheck shell=bash disable=SC2034 # the variables set here are read by the sourcing script
# The Windows program under Wine in a private X server with openbox, as tests/e2e/x_session.sh
# runs the Linux one: a Wine prefix of the test's own, the program started as the shell starts
# it, and the probe (window_probe.exe) that looks at it as the system and a screen reader do.
# Source this after tests/e2e/x_session.sh, from a bash script that runs with
# `set -euo pipefail`, and set WINE_RUN (the build's wine-run) and PROBE first.

# shellcheck source=../../tools/utf8_locale.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/utf8_locale.sh"

# The Wine prefix of this test, made by wine_prefix_make.
WINE_TEST_PREFIX=""

# Makes a prefix for the test from the build's own, which wine-run makes on first use: its files
# are linked, not copied, but the registry and the settings files, which Wine writes, are copies.
wine_prefix_make() {
    local dir=$1 build_prefix
    "$WINE_RUN" cmd /c exit >/dev/null 2>&1 || true
    # shellcheck disable=SC2016 # the pattern matches the script's own text
    build_prefix=$(sed -n 's/^export WINEPREFIX="\${WINEPREFIX:-\(.*\)}"$/\1/p' "$WINE_RUN")
    [[ -f $build_prefix/system.reg ]] || { echo "no Wine prefix at $build_prefix" >&2; return 1; }
    cp -al "$build_prefix" "$dir"
    local file
    for file in "$dir"/*.reg "$dir"/drive_c/windows/*.ini; do
        [[ -f $file ]] || continue
        cp --remove-destination "$build_prefix/${file#"$dir"/}" "$file"
    done
    WINE_TEST_PREFIX=$dir
}

# Runs a Windows program of the test in the test's prefix, in the foreground.
wine_run() {
    WINEPREFIX=$WINE_TEST_PREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wine "$@"
}

# Ends every Windows process of the test's prefix and waits for Wine's server to go, so that the
# next start finds none bound to an X server that has gone.
wine_stop() {
    [[ -n $WINE_TEST_PREFIX ]] || return 0
    WINEPREFIX=$WINE_TEST_PREFIX wineserver -k >/dev/null 2>&1 || true
    WINEPREFIX=$WINE_TEST_PREFIX wineserver -w >/dev/null 2>&1 || true
}

probe() {
    wine_run "$PROBE" "$@"
}

# The main window's X window: the one window of the session with the caption "Сегментор". The
# program may run in a process of its own below start.exe, so its process id says nothing.
wine_app_window_id() {
    wmctrl -l 2>/dev/null | awk '$4 == "Сегментор" && NF == 4 {print $1}' | head -n 1
}

wine_window_shown_or_ended() {
    APP_WINDOW=$(wine_app_window_id)
    [[ -n $APP_WINDOW ]] || ! app_running
}

# Starts a program from the current folder under Wine with the given command line: the program
# itself, or the probe's "start SHOW PROGRAM". APP_PID is the process that ends with the program
# and carries its exit status.
wine_app_launch() {
    env WINEPREFIX="$WINE_TEST_PREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
        DISPLAY="$DISPLAY" wine "$@" >>"$SESSION_DIR/app.log" 2>&1 &
    APP_PID=$!
    APP_STATUS=""
}

# wine_app_launch, then waits until the main window is mapped.
wine_app_start() {
    wine_app_launch "$@"
    poll_until 30 wine_window_shown_or_ended || true
    [[ -n $APP_WINDOW ]]
}

# A field of the probe's line for a window class: wine_window_field TForm1 frame.
wine_window_field() {
    probe windows | tr -d '\r' | awk -v class="$1" -v field="$2" '$1 == class {
        for (i = 2; i <= NF; ++i) if (index($i, field "=") == 1) print substr($i, length(field) + 2) }'
}

# Takes the client area's screen position from the program, for x_session's click helpers.
wine_locate_client() {
    local origin
    origin=$(wine_window_field TForm1 origin)
    CLIENT_X=${origin%,*}
    CLIENT_Y=${origin#*,}
    [[ -n $origin ]]
}
