#!/usr/bin/env bash
# Drives the real program in a real X server with a window manager, by mouse and keyboard as a
# person would, and checks what the screen shows and what the settings file holds afterwards.
#
# Usage: run_e2e.sh SEGMENTOR_BINARY [FOLDER_FOR_FAILURE_EVIDENCE]
set -euo pipefail

readonly BINARY=$1
readonly EVIDENCE_DIR=${2:-$PWD}
readonly TITLE="Сегментор"

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/segmentor_screen.sh"

WORK_DIR=$(mktemp -d)
readonly APP_DIR=$WORK_DIR/app
readonly SAV=$APP_DIR/segmentor.sav

readonly FAILURE_SHOT=e2e-failure.png
source "$(dirname "$0")/e2e_script.sh"

# Waits until exactly the given segments (e.g. "a", or "" for none) are lit on the screen.
expect_segments() {
    local lit=$1
    poll_until 10 segments_show "$lit" ||
        fail "segments not as expected (lit: '${lit:-none}'): $(segment_mismatches "$lit")"
    echo "   segments as expected (lit: ${lit:-none})"
}

app_window_active() {
    [[ $(xdotool getactivewindow 2>/dev/null) == "$APP_WINDOW" ]]
}

# Starts the copy in APP_DIR and checks the window as a person first sees it: its caption, its
# frame's place and size, and a dark digit.
open_window() {
    app_start "$APP_DIR/segmentor" || fail "the program did not open its window"
    local title
    title=$(window_title "$APP_WINDOW")
    [[ $title == "$TITLE" ]] || fail "the caption is '$title', not '$TITLE'"
    echo "   window $APP_WINDOW shown, caption '$title'"

    # The program corrects its size once the window manager has reported the frame's extents.
    if ! poll_until 5 frame_in_place; then
        fail "the frame (x y width height) is" \
            "($(window_geometry "$(frame_window_id "$APP_WINDOW")")) with the client at" \
            "($(window_geometry "$APP_WINDOW")); expected the frame at ($FRAME_GEOMETRY)"
    fi
    locate_client
    echo "   frame at ($FRAME_GEOMETRY), client at ($(window_geometry "$APP_WINDOW"))"

    poll_until 10 app_window_active || fail "the window did not become active"
    expect_segments ""
}

# Closes the window through the window manager and expects a normal exit.
close_and_expect_exit_0() {
    local how=$1
    case $how in
    alt+F4) xdotool key alt+F4 ;;
    close-request) wmctrl -i -c "$APP_WINDOW" ;;
    esac
    app_wait_exit || fail "the program did not end after $how"
    [[ $APP_STATUS == 0 ]] || fail "the exit status after $how is $APP_STATUS, not 0"
    echo "   ended with status 0 after $how"
}

expect_sav() {
    local expected=$WORK_DIR/expected.sav
    printf '%s\r\n%s\r\n' "$1" "$2" >"$expected"
    [[ -f $SAV ]] || fail "there is no settings file beside the program"
    if ! cmp "$SAV" "$expected"; then
        fail "the settings file holds" $'\n'"$(od -c "$SAV")" \
            $'\n'"instead of" $'\n'"$(od -c "$expected")"
    fi
    printf '   the settings file is exactly "%s\\r\\n%s\\r\\n"\n' "$1" "$2"
}

mtime() {
    stat -c %y "$SAV"
}

main() {
    mkdir -p "$APP_DIR" "$EVIDENCE_DIR"
    cp "$BINARY" "$APP_DIR/segmentor"
    step "starting Xvfb and openbox"
    x_session_start "$WORK_DIR/session" || fail "no X session"
    echo "   display $DISPLAY"

    step "run 1 without a settings file: the window as first opened"
    open_window
    local readout_without_invert readout_before
    readout_without_invert=$(client_signature "${LABEL1_PLACE[@]}")

    step "a left press on a lights it"
    click_segment a 1
    expect_segments "a"

    step "a right press on b opens the Settings group"
    readout_before=$(client_signature "${LABEL1_PLACE[@]}")
    click_segment b 3
    poll_until 10 sett_shown || fail "the Settings group did not appear"
    echo "   the group is shown"

    step "choosing Q0 wires b to bit 0 and closes the group without a redraw"
    click_sett_item 0
    poll_until 10 sett_hidden || fail "the Settings group did not close"
    echo "   the group is hidden"
    expect_segments "a"
    [[ $(client_signature "${LABEL1_PLACE[@]}") == "$readout_before" ]] ||
        fail "the readout changed when a bit was chosen"
    echo "   the readout is unchanged"

    # The chosen item took the focus with the click and gave it up to the window itself when the
    # group closed, so the first Space reaches no control and Tab brings the focus back to the
    # Invert box. Were the box still focused, the two Spaces would leave Invert off.
    step "Space, Tab, Space switches Invert on: the readout changes, the segments do not"
    readout_before=$(client_signature "${LABEL1_PLACE[@]}")
    xdotool key space Tab space
    poll_until 10 readout_differs_from "$readout_before" ||
        fail "the readout did not change to show Invert on"
    expect_segments "a"

    step "Alt+F4 closes the window and saves b's new bit and Invert"
    close_and_expect_exit_0 alt+F4
    expect_sav "  16   1   1   8   2  32 128   4" "TRUE"

    step "run 2: the settings are read back, and written anew at an unchanged close"
    touch -d "2001-01-01 00:00" "$SAV"
    local old_mtime
    old_mtime=$(mtime)
    open_window
    [[ $(client_signature "${LABEL1_PLACE[@]}") != "$readout_without_invert" ]] ||
        fail "the readout is the one shown without Invert"
    echo "   the readout differs from the one without Invert"
    close_and_expect_exit_0 close-request
    expect_sav "  16   1   1   8   2  32 128   4" "TRUE"
    [[ $(mtime) != "$old_mtime" ]] || fail "the settings file was not written at close"
    echo "   the settings file was written again"

    step "run 3: a lit a rewired to Q1 stays lit until the next redraw"
    old_mtime=$(mtime)
    open_window
    click_segment a 1
    expect_segments "a"
    click_segment a 3
    poll_until 10 sett_shown || fail "the Settings group did not appear"
    click_sett_item 1
    poll_until 10 sett_hidden || fail "the Settings group did not close"
    expect_segments "a"

    step "a left press on e, also on Q1, lights e and a together"
    click_segment e 1
    expect_segments "ae"

    step "SIGTERM ends the program without saving"
    kill -TERM "$APP_PID" || fail "the program ended before SIGTERM"
    app_wait_exit || fail "the program did not end on SIGTERM"
    echo "   ended with status $APP_STATUS on SIGTERM"
    expect_sav "  16   1   1   8   2  32 128   4" "TRUE"
    [[ $(mtime) == "$old_mtime" ]] || fail "the settings file was written on SIGTERM"
    echo "   the settings file is untouched"

    echo "PASS"
}

main
