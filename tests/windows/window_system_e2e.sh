#!/usr/bin/env bash
# Drives the real segmentor.exe under Wine through what the system, not the user, does to it:
# Restart Manager closing it for an installer, which keeps the wiring as a close does, against a
# plain shut-down, which keeps nothing; and a move to a screen of another resolution, where the
# window takes the rectangle the system suggests and lays itself out anew. Each start of the
# program has an X server of its own.
#
# Usage: window_system_e2e.sh SEGMENTOR_EXE WINDOW_PROBE_EXE WINE_RUN [FOLDER_FOR_FAILURE_EVIDENCE]
set -euo pipefail

readonly FAILURE_SHOT=windows-system-failure.png
source "$(dirname "$0")/window_steps.sh"
trap 'wine_stop; cleanup' EXIT

# Rewires segment a to Q0 and switches Invert on, as a person does.
rewire_a_to_q0_and_invert() {
    click_segment a 3
    poll_until 10 sett_shown || fail "the Settings group did not appear"
    click_sett_item 0
    poll_until 10 sett_hidden || fail "the Settings group did not close"
    click_client $((155 + 8)) $((260 + 13)) 1
    expect_readout "255. ,   0xFF"
}

frame_is() {
    [[ $(wine_window_field TForm1 frame) == "$1" ]]
}

expect_frame() {
    poll_until 10 frame_is "$1" ||
        fail "the frame is at $(wine_window_field TForm1 frame), not $1 $2"
    echo "   the frame is at $1 $2"
}

main() {
    mkdir -p "$APP_DIR" "$EVIDENCE_DIR"
    cp "$BINARY" "$EXE"
    wine_prefix_make "$WORK_DIR/wine" || fail "no Wine prefix"

    step "run 1: Restart Manager closes the program for an installer, which saves the wiring"
    session_start
    open_window Port.Tool.exe
    rewire_a_to_q0_and_invert
    local answer
    answer=$(probe end-session close-app | tr -d '\r')
    [[ $answer == "agreed" ]] || fail "the program answered '$answer' to Restart Manager"
    echo "   the program agreed to close"
    expect_exit_0 "Restart Manager's close"
    expect_sav "   1  64   1   8   2  32 128   4" "TRUE"
    session_stop

    step "run 2: a shut-down saves nothing"
    touch -d "2001-01-01 00:00" "$SAV"
    local before
    before=$(mtime)
    session_start
    open_window Port.Tool.exe
    expect_readout "255. ,   0xFF"
    click_segment b 3
    poll_until 10 sett_shown || fail "the Settings group did not appear"
    click_sett_item 7
    poll_until 10 sett_hidden || fail "the Settings group did not close"
    answer=$(probe end-session shut-down | tr -d '\r')
    [[ $answer == "agreed" ]] || fail "the program answered '$answer' to the shut-down"
    expect_exit_0 "the shut-down"
    expect_sav "   1  64   1   8   2  32 128   4" "TRUE"
    [[ $(mtime) == "$before" ]] || fail "the settings file was written at the shut-down"
    echo "   the settings file is untouched"
    session_stop

    step "run 3: dragged to a screen of 144 pixels per inch, the window takes the suggested frame"
    rm "$SAV"
    session_start
    open_window Port.Tool.exe
    probe dpi-changed 144 164 172 509 515 >/dev/null || fail "the probe could not move the window"
    expect_frame 164,172,509,515 "at 144 pixels per inch"
    local a a_width a_height
    a=$(element_place "Сегмент a, верхний")
    IFS=, read -r _ _ a_width a_height <<<"$a"
    ((a_width > 91 && a_height > 21)) || fail "segment a kept its design size: $a"
    echo "   segment a grew to $a"

    step "and back at 96, the frame and every segment are as they were"
    probe dpi-changed 96 124 142 339 343 >/dev/null || fail "the probe could not move the window"
    expect_frame 124,142,339,343 "back at 96 pixels per inch"
    wine_locate_client
    expect_segments ""
    click_segment a 1
    expect_segments "a"
    expect_readout "16. ,   0x10"
    session_stop

    echo "PASS"
}

main
