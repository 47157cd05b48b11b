#!/usr/bin/env bash
# Drives the real segmentor.exe under Wine for what the main story leaves out: starting maximised
# and minimised as a shortcut asks, the minimise button and the task-bar button, scroll bars when
# the window is smaller than its controls, the picture's tooltip, and the layout on a screen of
# 144 pixels per inch. Each start of the program has an X server of its own.
#
# Usage: window_details_e2e.sh SEGMENTOR_EXE WINDOW_PROBE_EXE WINE_RUN [FOLDER_FOR_FAILURE_EVIDENCE]
set -euo pipefail

readonly FAILURE_SHOT=windows-details-failure.png
source "$(dirname "$0")/window_steps.sh"
# ShowWindow's requests, as a shortcut set to "Maximized" or "Minimized" makes them.
readonly SW_SHOWMAXIMIZED=3 SW_SHOWMINNOACTIVE=7
trap 'wine_stop; cleanup' EXIT

field_is() {
    [[ $(wine_window_field "$1" "$2") == "$3" ]]
}

expect_field() {
    local class=$1 field=$2 value=$3 why=$4
    poll_until 10 field_is "$class" "$field" "$value" ||
        fail "$class's $field is '$(wine_window_field "$class" "$field")', not '$value' $why"
    echo "   $class's $field is $value $why"
}

tooltip_is() {
    [[ $(probe tooltip | tr -d '\r') == "$1" ]]
}

# The X window of the task-bar button's owner, the 1 x 1 window captioned with the title.
owner_window_id() {
    wmctrl -l | awk '$4 == "Port" && NF == 4 {print $1}' | head -n 1
}

main() {
    mkdir -p "$APP_DIR" "$EVIDENCE_DIR"
    cp "$BINARY" "$EXE"
    wine_prefix_make "$WORK_DIR/wine" || fail "no Wine prefix"

    step "started maximised: the window fills the screen, the digit at its place"
    session_start
    cd "$APP_DIR" || fail "no folder $APP_DIR"
    wine_app_start "$PROBE" start "$SW_SHOWMAXIMIZED" Port.Tool.exe ||
        fail "the program did not open its window"
    expect_field TForm1 maximized 1 "when started maximised"
    wine_locate_client
    expect_segments ""
    step "a close request from the window manager, as the window menu's Close, saves"
    wmctrl -i -c "$APP_WINDOW"
    expect_exit_0 "a close request"
    expect_sav "  16  64   1   8   2  32 128   4" "FALSE"
    session_stop

    step "started minimised: only the task-bar button, until it is restored"
    session_start
    wine_app_launch "$PROBE" start "$SW_SHOWMINNOACTIVE" Port.Tool.exe
    expect_field TApplication minimized 1 "when started minimised"
    expect_field TForm1 visible 0 "when started minimised"
    poll_until 10 test -n "$(owner_window_id)" || fail "the task-bar button's window is not mapped"
    wmctrl -i -a "$(owner_window_id)"
    expect_field TForm1 visible 1 "once the task-bar button is restored"
    poll_until 10 wine_window_shown_or_ended || fail "the main window did not appear"
    wine_locate_client
    click_segment a 1
    expect_segments "a"

    step "the minimise button minimises the task-bar button and hides the window"
    xdotool windowminimize "$APP_WINDOW"
    expect_field TApplication minimized 1 "after the minimise button"
    expect_field TForm1 visible 0 "after the minimise button"
    wmctrl -i -a "$(owner_window_id)"
    expect_field TForm1 visible 1 "once the task-bar button is restored again"
    poll_until 10 wine_window_shown_or_ended || fail "the main window did not come back"
    wine_locate_client
    expect_segments "a"
    wmctrl -i -c "$APP_WINDOW"
    expect_exit_0 "a close request"
    session_stop

    step "a window smaller than its controls scrolls, and nothing in it moves"
    session_start
    wine_app_start Port.Tool.exe || fail "the program did not open its window"
    wine_locate_client
    xdotool windowsize "$APP_WINDOW" 250 260
    expect_field TForm1 hscroll 1 "at 250 x 260"
    expect_field TForm1 vscroll 1 "at 250 x 260"
    expect_segments ""
    # Between the picture's right edge (321) and the group's (326): a horizontal bar only while
    # the group is shown.
    xdotool windowsize "$APP_WINDOW" 323 500
    expect_field TForm1 hscroll 0 "at 323 x 500 with the group hidden"
    expect_field TForm1 vscroll 0 "at 323 x 500"
    click_segment b 3
    expect_field TForm1 hscroll 1 "at 323 x 500 with the group shown"
    click_segment b 1
    expect_field TForm1 hscroll 0 "once a left press has hidden the group"
    expect_segments "b"

    step "resting on the picture shows its tooltip, which goes by itself"
    xdotool mousemove $((CLIENT_X + 215 + 50)) $((CLIENT_Y + 205 + 50))
    poll_until 10 tooltip_is shown || fail "no tooltip over the picture"
    echo "   the tooltip is shown"
    poll_until 10 tooltip_is hidden || fail "the tooltip stayed"
    echo "   and taken down"
    wmctrl -i -c "$APP_WINDOW"
    expect_exit_0 "a close request"
    session_stop

    step "at 144 pixels per inch the controls grow and the frame keeps its size"
    wine_run reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
    wine_stop
    session_start
    wine_app_start Port.Tool.exe || fail "the program did not open its window"
    expect_field TForm1 frame 124,142,339,343 "at 144 pixels per inch"
    expect_field TForm1 hscroll 1 "at 144 pixels per inch"
    expect_field TForm1 vscroll 1 "at 144 pixels per inch"
    local a h readout
    a=$(element_place "Сегмент a, верхний")
    h=$(element_place "Сегмент h, точка")
    readout=$(element_place "Код для порта")
    IFS=, read -r _ _ a_width a_height <<<"$a"
    IFS=, read -r _ _ h_width h_height <<<"$h"
    IFS=, read -r _ _ readout_width _ <<<"$readout"
    ((a_width > 91 && a_height > 21 && h_width > 21 && h_height > 21 && readout_width > 131)) ||
        fail "the controls kept their design sizes: a $a, h $h, readout $readout"
    echo "   segment a at $a, h at $h, the readout at $readout"
    wmctrl -i -c "$APP_WINDOW"
    expect_exit_0 "a close request"
    session_stop

    echo "PASS"
}

main
