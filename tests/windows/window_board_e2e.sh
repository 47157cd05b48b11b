#!/usr/bin/env bash
# segmentor.exe on a board under Wine: the simulated Uno's pseudo-terminal is the port COM7 of the
# test's Wine prefix, and the program is started with --serial COM7 as a shortcut's target would
# start it. The pins show the readout's byte from the start, after presses, Invert and a fast
# burst; a port where nothing answers, a board that goes away and a COM port that is not there
# each give one message box captioned with the title, and the window works on after it. Each start
# of the program has an X server of its own.
#
# Usage: window_board_e2e.sh SEGMENTOR_EXE WINDOW_PROBE_EXE WINE_RUN FOLDER_FOR_FAILURE_EVIDENCE
#                            SIMULATED_BOARD FIRMWARE.elf
# FIRMWARE.elf is the board firmware for pins 2 to 9.
set -euo pipefail

readonly FAILURE_SHOT=windows-board-failure.png
source "$(dirname "$0")/window_steps.sh"
source "$steps_dir/../board/simulated_board.sh"
readonly HARNESS=$5
readonly FIRMWARE=$6
trap 'wine_stop; board_stop; bare_terminal_stop; cleanup' EXIT

# The Invert box, in client coordinates.
readonly INVERT_POINT=(163 273)

# Wine takes a link in the prefix's dosdevices folder as the COM port of that name.
map_com7() {
    ln -sfn "$1" "$WINE_TEST_PREFIX/dosdevices/com7"
}

box_shows() {
    probe message-box >"$WORK_DIR/box.txt" 2>/dev/null &&
        [[ $(tr -d '\r' <"$WORK_DIR/box.txt") == "caption=Port"$'\n'"$1" ]]
}

# Waits for the one message box with the text, closes it with Enter, and checks that no other
# box follows it.
expect_box_once() {
    poll_until 15 box_shows "$1" ||
        fail "no message box '$1'; the probe sees: $(tr -d '\r' <"$WORK_DIR/box.txt")"
    echo "   a message box captioned Port: $1"
    xdotool key Return
    poll_until 10 help_box_gone || fail "Enter did not close the message box"
}

expect_no_box() {
    ! help_box_shown || fail "another message box opened: $(tr -d '\r' <"$WORK_DIR/box.txt")"
    echo "   no other message box"
}

close_window() {
    xdotool key alt+F4
    expect_exit_0 Alt+F4
    session_stop
}

main() {
    mkdir -p "$APP_DIR" "$EVIDENCE_DIR"
    cp "$BINARY" "$EXE"
    wine_prefix_make "$WORK_DIR/wine" || fail "no Wine prefix"
    board_start "$HARNESS" "$FIRMWARE" "$WORK_DIR" || fail "the simulated board did not start"
    local uno_terminal
    uno_terminal=$(readlink "$BOARD_LINK")
    map_com7 "$uno_terminal"

    step "run 1 with --serial COM7 on the board: the pins show the readout's 0x00 at start"
    session_start
    open_window Port.Tool.exe --serial COM7
    expect_readout "0. ,   0x00"
    expect_board 00

    step "presses on segments put their bytes on the board"
    click_segment a 1
    expect_readout "16. ,   0x10"
    expect_board 10
    click_segment b 2
    expect_readout "80. ,   0x50"
    expect_board 50

    step "Invert puts the complement"
    click_client "${INVERT_POINT[@]}" 1
    expect_readout "175. ,   0xAF"
    expect_board AF

    step "a fast burst of presses ends on the readout's byte"
    burst_segment c 5
    burst_segment d 3
    burst_segment e 4
    burst_segment a 2
    expect_segments "abcd"
    expect_readout "166. ,   0xA6"
    expect_board A6
    expect_board_stays A6
    expect_no_box

    step "Alt+F4 ends the program and saves Invert, with the board connected"
    close_window
    expect_sav "  16  64   1   8   2  32 128   4" "TRUE"

    step "run 2 on a COM port where nothing answers: one message box, and the window works"
    bare_terminal_start "$WORK_DIR" || fail "no pseudo-terminal"
    map_com7 "$BARE_TERMINAL"
    session_start
    open_window Port.Tool.exe --serial COM7
    expect_box_once "no answer from 'COM7' within 4 seconds: is the board's firmware from this program loaded, at 115200 baud?"
    click_segment a 1
    expect_readout "239. ,   0xEF"
    click_segment b 1
    expect_readout "175. ,   0xAF"
    expect_no_box
    close_window
    bare_terminal_stop

    step "run 3 on the board, which goes away mid-session: one message box, the window goes on"
    map_com7 "$uno_terminal"
    session_start
    open_window Port.Tool.exe --serial COM7
    expect_board FF
    click_segment a 1
    expect_board EF
    board_stop
    click_segment b 1
    expect_readout "175. ,   0xAF"
    expect_box_once "the board on 'COM7' went away"
    click_segment c 1
    expect_readout "174. ,   0xAE"
    click_client "${INVERT_POINT[@]}" 1
    expect_readout "81. ,   0x51"
    expect_no_box
    close_window
    expect_sav "  16  64   1   8   2  32 128   4" "FALSE"

    step "run 4 on a COM port that is not there: the message box, then the window works"
    session_start
    open_window Port.Tool.exe --serial COM9
    expect_box_once "there is no serial port 'COM9'"
    click_segment a 1
    expect_segments "a"
    expect_readout "16. ,   0x10"
    expect_no_box
    close_window

    echo "PASS"
}

main
