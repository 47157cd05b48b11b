#!/usr/bin/env bash
# The real segmentor.exe as a screen reader on Windows meets it: the probe, another process, reads
# the window's objects over MSAA (which UI Automation reads too), as Narrator and NVDA do: every
# segment with its name and lit state, the readout with its code, the picture, the Invert box, the
# Settings group and its items; it hears the readout's changes as the window announces them, and
# presses a segment and the picture as a screen reader's user does.
#
# Usage: screen_reader_e2e.sh SEGMENTOR_EXE WINDOW_PROBE_EXE WINE_RUN [FOLDER_FOR_FAILURE_EVIDENCE]
set -euo pipefail

readonly FAILURE_SHOT=windows-screen-reader-failure.png
source "$(dirname "$0")/window_steps.sh"

LISTENER_PID=""
stop_listener() {
    if [[ -n $LISTENER_PID ]] && kill -0 "$LISTENER_PID" 2>/dev/null; then
        kill "$LISTENER_PID" 2>/dev/null || true
        wait "$LISTENER_PID" 2>/dev/null || true
    fi
}
trap 'stop_listener; wine_stop; cleanup' EXIT

# The window's objects without their places on the screen, which depend on the window manager.
objects() {
    probe accessible | tr -d '\r' | sed 's/ | [^|]*$//'
}

# The objects as read now against the expected ones; the differences go to the failure report.
objects_are() {
    diff <(objects) "$1" >"$WORK_DIR/objects.diff"
}

expect_objects() {
    local expected=$WORK_DIR/expected-objects.txt why=$1
    cat >"$expected"
    poll_until 10 objects_are "$expected" ||
        fail "the objects $why differ from the expected ones:"$'\n'"$(cat "$WORK_DIR/objects.diff")"
    echo "   every object as expected $why"
}

# The segments' lines with the ones lit checked, e.g. segment_lines "a g".
segment_lines() {
    local names=("a, верхний" "b, правый верхний" "c, правый нижний" "d, нижний"
        "e, левый нижний" "f, левый верхний" "g, средний" "h, точка")
    local letter state
    for name in "${names[@]}"; do
        letter=${name%%,*}
        state=-
        [[ " $1 " == *" $letter "* ]] && state=checked
        echo "  push button | Сегмент $name |  |  | $state"
    done
}

# The Settings group's lines: hidden, or shown with item k checked and maybe focused.
sett_lines() {
    local shown=$1 checked=${2:--1} focused=${3:-} k state
    if [[ $shown == hidden ]]; then
        echo "  grouping | Settings |  | Бит порта для сегмента | invisible"
    else
        echo "  grouping | Settings |  | Бит порта для сегмента | -"
    fi
    for k in 0 1 2 3 4 5 6 7; do
        state=""
        ((k == checked)) && state=checked
        [[ $focused == "$k" ]] && state=${state:+$state,}focused
        [[ $shown == hidden ]] && state=${state:+$state,}invisible
        echo "    radio button | Q$k |  |  | ${state:--}"
    done
}

listener_says() {
    grep -q "$1" "$WORK_DIR/events.txt"
}

main() {
    mkdir -p "$APP_DIR" "$EVIDENCE_DIR"
    cp "$BINARY" "$EXE"
    wine_prefix_make "$WORK_DIR/wine" || fail "no Wine prefix"
    session_start
    open_window Port.Tool.exe

    step "the window as a screen reader first finds it: the Invert box has the focus"
    {
        echo "client | Сегментор |  |  | -"
        segment_lines ""
        echo "  static text | Код для порта | 0. ,   0x00 | 0. ,   0x00 | read-only"
        echo "  push button | Справка |  | https://segmentor.example.org | -"
        echo "  check box | Invert |  | Код для индикатора, горящего при низком уровне | focused"
        sett_lines hidden
    } | expect_objects "at start"

    step "the readout's changes are announced: a mouse press, Space on Invert, a reader's press"
    probe readout-events 3 >"$WORK_DIR/events.txt" 2>&1 &
    LISTENER_PID=$!
    poll_until 30 listener_says '^listening' || fail "the listener did not start"
    click_segment a 1
    poll_until 10 listener_says '16\. ,   0x10' || fail "no announcement after a press on a"
    xdotool key space
    poll_until 10 listener_says '239\. ,   0xEF' || fail "no announcement after Space on Invert"
    probe press 7 >/dev/null || fail "the screen reader's press on g failed"
    wait "$LISTENER_PID" || fail "the listener heard: $(cat "$WORK_DIR/events.txt")"
    LISTENER_PID=""
    diff <(tr -d '\r' <"$WORK_DIR/events.txt") - <<'EOF_EVENTS' ||
listening
Код для порта: 16. ,   0x10
Код для порта: 239. ,   0xEF
Код для порта: 111. ,   0x6F
EOF_EVENTS
        fail "the announcements differ from the expected ones"
    echo "   three announcements with the readout's new code"
    expect_segments "ag"

    step "a right press on b shows the group at Q6, and Tab moves the focus to Q6"
    click_segment b 3
    xdotool key Tab
    {
        echo "client | Сегментор |  |  | -"
        segment_lines "a g"
        echo "  static text | Код для порта | 111. ,   0x6F | 111. ,   0x6F | read-only"
        echo "  push button | Справка |  | https://segmentor.example.org | -"
        echo "  check box | Invert |  | Код для индикатора, горящего при низком уровне | checked"
        sett_lines shown 6 6
    } | expect_objects "with the group open"

    step "Down moves to Q7, which wires b to bit 7 and hides the group"
    xdotool key Down
    {
        echo "client | Сегментор |  |  | focused"
        segment_lines "a g"
        echo "  static text | Код для порта | 111. ,   0x6F | 111. ,   0x6F | read-only"
        echo "  push button | Справка |  | https://segmentor.example.org | -"
        echo "  check box | Invert |  | Код для индикатора, горящего при низком уровне | checked"
        sett_lines hidden 7
    } | expect_objects "after the choice"

    step "a screen reader's press on the picture opens the help box"
    probe press 10 >/dev/null || fail "the screen reader's press on the picture failed"
    poll_until 10 help_box_shown || fail "no help box opened"
    xdotool key Return
    poll_until 10 help_box_gone || fail "Enter did not close the help box"
    echo "   the help box opened, and Enter closed it"

    step "closing saves b's new bit and Invert"
    xdotool key alt+F4
    expect_exit_0 Alt+F4
    expect_sav "  16 128   1   8   2  32 128   4" "TRUE"
    echo "PASS"
}

main
