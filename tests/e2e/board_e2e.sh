#!/usr/bin/env bash
# The window on a board: the real program started with --serial on the simulated Uno, driven by
# mouse as a person would, its pins read back after each step; then on a port where nothing
# answers, and on a board that goes away while the window is open. A fault is one line on stderr,
# once, and the window goes on answering presses without the board.
#
# Usage: board_e2e.sh SEGMENTOR_BINARY SIMULATED_BOARD FIRMWARE.elf [FOLDER_FOR_FAILURE_EVIDENCE]
# FIRMWARE.elf is the board firmware for pins 2 to 9.
set -euo pipefail

readonly BINARY=$1
readonly HARNESS=$2
readonly FIRMWARE=$3
readonly EVIDENCE_DIR=${4:-$PWD}

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/segmentor_screen.sh"
source "$(dirname "$0")/../board/simulated_board.sh"

WORK_DIR=$(mktemp -d)
readonly APP_DIR=$WORK_DIR/app
readonly SAV=$APP_DIR/segmentor.sav

readonly FAILURE_SHOT=e2e-board-failure.png
source "$(dirname "$0")/e2e_script.sh"
trap 'board_stop; bare_terminal_stop; cleanup' EXIT

# The Invert box, in client coordinates.
readonly INVERT_POINT=(163 273)

expect_segments() {
    local lit=$1
    poll_until 10 segments_show "$lit" ||
        fail "segments not as expected (lit: '${lit:-none}'): $(segment_mismatches "$lit")"
    echo "   segments as expected (lit: ${lit:-none})"
}

# Starts the program with the arguments and finds its window in place.
open_window() {
    : >"$SESSION_DIR/app.log"
    app_start "$APP_DIR/segmentor" "$@" || fail "the program did not open its window"
    poll_until 5 frame_in_place || fail "the frame is not in its place"
    locate_client
    expect_segments ""
}

# The lines the program wrote on stderr that are the given text.
stderr_lines() {
    grep -cxF "segmentor: $1" "$SESSION_DIR/app.log" || true
}

has_stderr_line() {
    [[ $(stderr_lines "$1") -ge 1 ]]
}

# Waits for the fault's line, and then for the rest of the run that it stays the only one.
expect_stderr_line() {
    poll_until 10 has_stderr_line "$1" ||
        fail "no line '$1' on stderr; it holds: $(cat "$SESSION_DIR/app.log")"
    echo "   stderr: $1"
}

expect_only_line() {
    local count
    count=$(grep -c . "$SESSION_DIR/app.log" || true)
    [[ $count == 1 && $(stderr_lines "$1") == 1 ]] ||
        fail "stderr should hold the one line '$1'; it holds: $(cat "$SESSION_DIR/app.log")"
    echo "   that is the one line on stderr"
}

close_and_expect_exit_0() {
    xdotool key alt+F4
    app_wait_exit || fail "the program did not end after Alt+F4"
    [[ $APP_STATUS == 0 ]] || fail "the exit status after Alt+F4 is $APP_STATUS, not 0"
    echo "   ended with status 0 after Alt+F4"
}

expect_sav_invert() {
    local expected=$WORK_DIR/expected.sav
    printf '  16  64   1   8   2  32 128   4\r\n%s\r\n' "$1" >"$expected"
    cmp -s "$SAV" "$expected" || fail "the settings file holds $(od -c "$SAV" 2>&1)"
    echo "   the settings file holds the wiring and Invert $1"
}

main() {
    mkdir -p "$APP_DIR" "$EVIDENCE_DIR"
    cp "$BINARY" "$APP_DIR/segmentor"
    step "starting Xvfb, openbox and the simulated board"
    x_session_start "$WORK_DIR/session" || fail "no X session"
    board_start "$HARNESS" "$FIRMWARE" "$WORK_DIR" || fail "the simulated board did not start"

    step "run 1 with --serial on the board: the pins show the readout's 0x00 at start"
    open_window --serial "$BOARD_LINK"
    expect_board 00

    step "presses on segments put their bytes on the board"
    click_segment a 1
    expect_segments "a"
    expect_board 10
    click_segment b 2
    expect_segments "ab"
    expect_board 50

    step "Invert puts the complement"
    click_client "${INVERT_POINT[@]}" 1
    expect_board AF
    expect_segments "ab"

    step "a fast burst of presses ends on the readout's byte"
    burst_segment c 5
    burst_segment d 3
    burst_segment e 4
    burst_segment a 2
    expect_segments "abcd"
    # a, b, c and d lit are 0x59, shown complemented.
    expect_board A6
    expect_board_stays A6

    step "Alt+F4 ends the program and saves Invert, with the board connected"
    close_and_expect_exit_0
    expect_sav_invert TRUE
    [[ ! -s $SESSION_DIR/app.log ]] || fail "the program wrote: $(cat "$SESSION_DIR/app.log")"

    step "run 2 on a port where nothing answers: presses work while it waits, then one line"
    bare_terminal_start "$WORK_DIR" || fail "no pseudo-terminal"
    open_window --serial "$BARE_TERMINAL"
    click_segment a 1
    expect_segments "a"
    local silent="no answer from '$BARE_TERMINAL' within 4 seconds: is the board's firmware from this program loaded, at 115200 baud?"
    expect_stderr_line "$silent"
    click_segment b 1
    expect_segments "ab"
    click_segment a 1
    expect_segments "b"
    expect_only_line "$silent"
    close_and_expect_exit_0
    bare_terminal_stop

    step "run 3 on the board, which goes away mid-session: reported once, the window goes on"
    open_window --serial "$BOARD_LINK"
    # Invert was saved on, so the dark digit is 0xFF on the board.
    expect_board FF
    click_segment a 1
    expect_segments "a"
    expect_board EF
    board_stop
    click_segment b 1
    expect_segments "ab"
    local gone="the board on '$BOARD_LINK' went away"
    expect_stderr_line "$gone"
    click_segment c 1
    expect_segments "abc"
    click_segment d 2
    expect_segments "abcd"
    click_client "${INVERT_POINT[@]}" 1
    expect_only_line "$gone"
    close_and_expect_exit_0
    expect_sav_invert FALSE

    echo "PASS"
}

main
