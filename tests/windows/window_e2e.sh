#!/usr/bin/env bash
# Drives the real segmentor.exe under Wine in a real X server with openbox, by mouse and keyboard
# as a person would, and checks what the screen shows and what the settings file holds. The
# program is copied under a name with two full stops, so that its task-bar title and its settings
# file show both name rules. Each start of the program has an X server of its own.
#
# Usage: window_e2e.sh SEGMENTOR_EXE WINDOW_PROBE_EXE WINE_RUN [FOLDER_FOR_FAILURE_EVIDENCE]
set -euo pipefail

readonly FAILURE_SHOT=windows-e2e-failure.png
source "$(dirname "$0")/window_steps.sh"
trap 'wine_stop; cleanup' EXIT

# The Settings group's checked items, one a line, as a screen reader reads them.
checked_sett_items() {
    probe accessible | tr -d '\r' |
        awk -F ' [|] ' '$1 ~ /radio button$/ && $5 ~ /(^|,)checked(,|$)/ {print $2}'
}

main() {
    mkdir -p "$APP_DIR" "$EVIDENCE_DIR"
    cp "$BINARY" "$EXE"
    wine_prefix_make "$WORK_DIR/wine" || fail "no Wine prefix"

    step "run 1 without a settings file: the window as first opened"
    session_start
    open_window Port.Tool.exe
    expect_readout "0. ,   0x00"

    step "a left press on a lights it"
    click_segment a 1
    expect_segments "a"
    expect_readout "16. ,   0x10"

    step "a right press on b opens the Settings group at Q6"
    click_segment b 3
    poll_until 10 sett_shown || fail "the Settings group did not appear"
    [[ $(checked_sett_items) == Q6 ]] ||
        fail "the group opened with '$(checked_sett_items)' checked, not Q6"
    echo "   the group is shown with Q6 checked"

    step "choosing Q0 closes the group and leaves the segments and the readout as they were"
    click_sett_item 0
    poll_until 10 sett_hidden || fail "the Settings group did not close"
    expect_segments "a"
    expect_readout "16. ,   0x10"

    # The chosen item took the focus with the click and gave it up to the window itself when the
    # group closed, so the first Space reaches no control and Tab brings the focus back to the
    # Invert box. Were the box still focused, the two Spaces would leave Invert off.
    step "Space, Tab, Space switches Invert on: the readout changes, the segments do not"
    xdotool key space Tab space
    expect_readout "239. ,   0xEF"
    expect_segments "a"

    step "a middle press on c, now sharing bit 0 with b, lights both"
    click_segment c 2
    expect_segments "abc"
    expect_readout "238. ,   0xEE"

    step "a click on the picture opens the help box, and Enter closes it"
    click_client $((215 + 50)) $((205 + 50)) 1
    poll_until 10 help_box_shown || fail "no help box opened on a click on the picture"
    grep -qx "caption=Port" <(tr -d '\r' <"$WORK_DIR/box.txt") ||
        fail "the help box is not captioned Port: $(cat "$WORK_DIR/box.txt")"
    grep -q "^Правая кнопка мыши на сегменте - определение бита" "$WORK_DIR/box.txt" ||
        fail "the help box does not show the help: $(cat "$WORK_DIR/box.txt")"
    echo "   the box is captioned Port and shows the help"
    xdotool key Return
    poll_until 10 help_box_gone || fail "Enter did not close the help box"
    echo "   Enter closed it"

    step "Alt+F4 closes the window and saves b's new bit and Invert"
    xdotool key alt+F4
    expect_exit_0 Alt+F4
    expect_sav "  16   1   1   8   2  32 128   4" "TRUE"
    session_stop

    step "run 2: a hand-edited file is read at start, with a and b sharing bit 4"
    printf '16 16 1 8\r\n2 32 128 4\r\nTRUE\r\n' >"$SAV"
    session_start
    open_window Port.Tool.exe
    expect_readout "255. ,   0xFF"
    click_segment a 1
    expect_segments "ab"
    expect_readout "239. ,   0xEF"

    step "the Close item of the task-bar button's menu saves the file anew"
    probe taskbar-close >/dev/null || fail "the probe found no task-bar button"
    expect_exit_0 "the task-bar button's Close"
    expect_sav "  16  16   1   8   2  32 128   4" "TRUE"
    session_stop

    step "run 3: the end of the session saves nothing"
    touch -d "2001-01-01 00:00" "$SAV"
    local before
    before=$(mtime)
    session_start
    open_window Port.Tool.exe
    click_segment a 3
    poll_until 10 sett_shown || fail "the Settings group did not appear"
    click_sett_item 7
    poll_until 10 sett_hidden || fail "the Settings group did not close"
    click_client $((155 + 8)) $((260 + 13)) 1
    expect_readout "0. ,   0x00"
    local answer
    answer=$(probe end-session | tr -d '\r')
    [[ $answer == "agreed" ]] || fail "the program answered '$answer' to the end of the session"
    echo "   the program agreed to the end of the session at once"
    expect_exit_0 "the end of the session"
    expect_sav "  16  16   1   8   2  32 128   4" "TRUE"
    [[ $(mtime) == "$before" ]] || fail "the settings file was written at the end of the session"
    echo "   the settings file is untouched"
    session_stop

    echo "PASS"
}

main
