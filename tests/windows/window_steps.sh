# shellcheck shell=bash
# The frame and the steps that the Windows end-to-end scripts share: their arguments, the program's
# folder, starting the program in an X server of its own, and checking the window, the readout and
# the settings file. Source it with the script's own arguments,
#   SEGMENTOR_EXE WINDOW_PROBE_EXE WINE_RUN [FOLDER_FOR_FAILURE_EVIDENCE],
# once FAILURE_SHOT names the screenshot that a failure leaves. The program is copied into APP_DIR
# as EXE, a name with two full stops, so that its task-bar title and its settings file SAV show
# both name rules.

readonly BINARY=$1
readonly PROBE=$2
readonly WINE_RUN=$3
readonly EVIDENCE_DIR=${4:-$PWD}
readonly TITLE="Сегментор"
steps_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

source "$steps_dir/../e2e/x_session.sh"
source "$steps_dir/../e2e/segmentor_screen.sh"
source "$steps_dir/wine_session.sh"

WORK_DIR=$(mktemp -d)
readonly APP_DIR=$WORK_DIR/app
readonly EXE=$APP_DIR/Port.Tool.exe
readonly SAV=$APP_DIR/Port.Tool.sav

source "$steps_dir/../e2e/e2e_script.sh"

# A new X server and openbox for each start of the program.
session_start() {
    rm -rf "$WORK_DIR/session"
    x_session_start "$WORK_DIR/session" || fail "no X session"
}

session_stop() {
    wine_stop
    x_session_stop
}

# Waits until exactly the given segments (e.g. "a", or "" for none) are lit on the screen.
expect_segments() {
    local lit=$1
    poll_until 10 segments_show "$lit" ||
        fail "segments not as expected (lit: '${lit:-none}'): $(segment_mismatches "$lit")"
    echo "   segments as expected (lit: ${lit:-none})"
}

# The readout's text as a screen reader reads it.
readout() {
    probe accessible | tr -d '\r' | awk -F ' [|] ' '$2 == "Код для порта" {print $3}'
}

# The place of a screen reader's element, "left,top,width,height" on the screen, by its name.
element_place() {
    probe accessible | tr -d '\r' | awk -F ' [|] ' -v name="$1" '{
        sub(/^ +/, "", $1) } $2 == name {print $6}'
}

readout_is() {
    [[ $(readout) == "$1" ]]
}

expect_readout() {
    poll_until 10 readout_is "$1" || fail "the readout is '$(readout)', not '$1'"
    echo "   the readout reads '$1'"
}

# Starts the program in APP_DIR as the shell starts it, and checks the window as a person first
# sees it: its caption, the frame's place and size, the task-bar button's title, a dark digit.
open_window() {
    cd "$APP_DIR" || fail "no folder $APP_DIR"
    wine_app_start "$@" || fail "the program did not open its window"
    cd "$WORK_DIR" || fail "no folder $WORK_DIR"
    local title frame
    title=$(window_title "$APP_WINDOW")
    [[ $title == "$TITLE" ]] || fail "the caption is '$title', not '$TITLE'"
    wine_locate_client || fail "the probe does not find the window"
    frame=$(wine_window_field TForm1 frame)
    [[ $frame == "124,142,339,343" ]] || fail "the frame is at $frame, not 124,142,339,343"
    local taskbar
    taskbar=$(probe taskbar | tr -d '\r')
    [[ $taskbar == "Port" ]] || fail "the task-bar button reads '$taskbar', not 'Port'"
    echo "   window shown, caption '$title', frame $frame, task-bar button '$taskbar'"
    expect_segments ""
}

expect_exit_0() {
    local how=$1
    app_wait_exit || fail "the program did not end after $how"
    [[ $APP_STATUS == 0 ]] || fail "the exit status after $how is $APP_STATUS, not 0"
    echo "   ended with status 0 after $how"
}

expect_sav() {
    local expected=$WORK_DIR/expected.sav
    printf '%s\r\n%s\r\n' "$1" "$2" >"$expected"
    [[ -f $SAV ]] || fail "there is no Port.Tool.sav beside the program: $(ls "$APP_DIR")"
    cmp -s "$SAV" "$expected" ||
        fail "the settings file holds $(od -c "$SAV") instead of $(od -c "$expected")"
    printf '   Port.Tool.sav is exactly "%s\\r\\n%s\\r\\n"\n' "$1" "$2"
}

mtime() {
    stat -c %Y.%N "$SAV" 2>/dev/null || stat -c %Y "$SAV"
}

# The help box: the program's message box; its caption and text go to box.txt.
help_box_shown() {
    probe message-box >"$WORK_DIR/box.txt" 2>/dev/null
}

help_box_gone() {
    ! help_box_shown
}
