#!/usr/bin/env bash
# Drives the real program under Xvfb and openbox for what only a window manager shows: the help box
# is centred on the screen by its outer frame, and SIGTERM, SIGHUP and SIGINT end the program like
# a log-off, with status 0 and the settings file left as it was, also while the help box is open.
#
# Usage: window_details_e2e.sh SEGMENTOR_BINARY [FOLDER_FOR_FAILURE_EVIDENCE]
set -euo pipefail

readonly BINARY=$1
readonly EVIDENCE_DIR=${2:-$PWD}

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/segmentor_screen.sh"

WORK_DIR=$(mktemp -d)
readonly APP_DIR=$WORK_DIR/app
readonly SAV=$APP_DIR/segmentor.sav
readonly SCREEN_WIDTH=1024 SCREEN_HEIGHT=768
readonly IMAGE1_PLACE=(215 205 106 106)
# A wiring other than the default, with Invert off, so that any write would show.
readonly SAV_LINE="   1   2   4   8  16  32  64 128"

readonly FAILURE_SHOT=window-details-failure.png
source "$(dirname "$0")/e2e_script.sh"

open_window() {
    app_start "$APP_DIR/segmentor" || fail "the program did not open its window"
    poll_until 5 frame_in_place || fail "the main window's frame did not settle"
    locate_client
}

# The program's other visible top-level window: the help box.
BOX_WINDOW=""
box_shown() {
    BOX_WINDOW=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null |
        grep -vx "$APP_WINDOW" | head -n 1 || true)
    [[ -n $BOX_WINDOW ]]
}

box_active() {
    [[ $(xdotool getactivewindow 2>/dev/null) == "$BOX_WINDOW" ]]
}

box_gone() {
    ! box_shown
}

BOX_FRAME=""
# Whether the box's outer frame has its centre on the screen's centre; an odd size puts it half a
# pixel to the left or up.
box_centred() {
    local x y width height
    BOX_FRAME=$(window_geometry "$(frame_window_id "$BOX_WINDOW")")
    read -r x y width height <<<"$BOX_FRAME"
    local dx=$((2 * x + width - SCREEN_WIDTH)) dy=$((2 * y + height - SCREEN_HEIGHT))
    ((dx >= -1 && dx <= 0 && dy >= -1 && dy <= 0))
}

open_help_box() {
    local left=${IMAGE1_PLACE[0]} top=${IMAGE1_PLACE[1]}
    click_client $((left + 50)) $((top + 50)) 1
    poll_until 10 box_shown || fail "no help box opened on a click on the picture"
}

write_sav() {
    printf '%s\r\n%s\r\n' "$SAV_LINE" FALSE >"$SAV"
    touch -d "2001-01-01 00:00" "$SAV"
}

expect_sav_untouched() {
    local why=$1 expected=$WORK_DIR/expected.sav
    printf '%s\r\n%s\r\n' "$SAV_LINE" FALSE >"$expected"
    cmp -s "$SAV" "$expected" || fail "the settings file changed $why: $(od -c "$SAV")"
    [[ $(stat -c %Y "$SAV") == $(date -d "2001-01-01 00:00" +%s) ]] ||
        fail "the settings file was written again $why"
    echo "   the settings file is untouched"
}

# Changes the wiring and Invert, so that a save would write something new: a right press on a,
# Q7 for it, and Space on the focused Invert box.
change_settings() {
    click_segment a 3
    poll_until 10 sett_shown || fail "the Settings group did not appear"
    click_sett_item 7
    poll_until 10 sett_hidden || fail "the Settings group did not close"
    xdotool key Tab space
}

end_with_signal() {
    local signal=$1 when=$2
    kill "-$signal" "$APP_PID" || fail "the program ended before SIG$signal"
    app_wait_exit || fail "the program did not end on SIG$signal $when"
    [[ $APP_STATUS == 0 ]] || fail "the exit status on SIG$signal $when is $APP_STATUS, not 0"
    echo "   ended with status 0 on SIG$signal $when"
}

main() {
    mkdir -p "$APP_DIR" "$EVIDENCE_DIR"
    cp "$BINARY" "$APP_DIR/segmentor"
    write_sav
    step "starting Xvfb and openbox"
    x_session_start "$WORK_DIR/session" || fail "no X session"

    step "a click on the picture opens the help box, its outer frame centred on the screen"
    open_window
    open_help_box
    poll_until 5 box_centred ||
        fail "the help box's frame (x y width height) is ($BOX_FRAME), client" \
            "($(window_geometry "$BOX_WINDOW")); its centre is not the screen's" \
            "($((SCREEN_WIDTH / 2)), $((SCREEN_HEIGHT / 2)))"
    echo "   frame at ($BOX_FRAME)"

    step "Esc closes the help box"
    poll_until 10 box_active || fail "the help box did not become active"
    xdotool key Escape
    poll_until 10 box_gone || fail "the help box did not close on Esc"

    local signal
    for signal in TERM HUP INT; do
        step "SIG$signal after changes ends the program without saving"
        change_settings
        end_with_signal "$signal" "after changes"
        expect_sav_untouched "on SIG$signal"
        open_window
    done

    step "SIGTERM while the help box is open ends the program without saving"
    change_settings
    open_help_box
    end_with_signal TERM "with the help box open"
    expect_sav_untouched "on SIGTERM with the help box open"

    echo "PASS"
}

main
