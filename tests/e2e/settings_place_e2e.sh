#!/usr/bin/env bash
# Where the real program keeps its wiring when things around it change: its executable replaced
# while the window is open, as an upgrade does; a settings file it may write in a folder it may
# not; a copy in a folder it cannot write at all, which keeps the wiring in the user's
# configuration folder for the next start and for segcode beside it. The last two run as the user
# nobody, since root may write any folder.
#
# Usage: settings_place_e2e.sh SEGMENTOR_BINARY SEGCODE_BINARY [FOLDER_FOR_FAILURE_EVIDENCE]
set -euo pipefail

readonly BINARY=$1
readonly SEGCODE=$2
readonly EVIDENCE_DIR=${3:-$PWD}
readonly NOBODY=65534

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/segmentor_screen.sh"

WORK_DIR=$(mktemp -d)
# The user nobody must reach the programs and files below.
chmod 755 "$WORK_DIR"

readonly FAILURE_SHOT=settings-place-failure.png
source "$(dirname "$0")/e2e_script.sh"

# A start script that runs the program as nobody with the given configuration folder. The
# program keeps the process id of the script, so the session helpers find its window.
nobody_launcher() {
    local program=$1 config_home=$2 launcher=$3
    cat >"$launcher" <<EOF
#!/bin/sh
exec setpriv --reuid=$NOBODY --regid=$NOBODY --clear-groups \\
    env XDG_CONFIG_HOME='$config_home' '$program'
EOF
    chmod 755 "$launcher"
}

# Starts a program (or launcher) and waits for its window with the digit dark.
open_window() {
    app_start "$1" || fail "the program did not open its window"
    poll_until 5 frame_in_place || fail "the frame did not settle at its designed place"
    locate_client
    poll_until 10 segments_show "" || fail "the digit is not dark: $(segment_mismatches "")"
}

# Space switches the Invert box, which has the focus at start; the readout must change.
switch_invert() {
    local before
    before=$(client_signature "${LABEL1_PLACE[@]}")
    xdotool key space
    poll_until 10 readout_differs_from "$before" || fail "the readout did not change on Space"
}

close_window() {
    wmctrl -i -c "$APP_WINDOW"
    app_wait_exit || fail "the program did not end after closing"
    [[ $APP_STATUS == 0 ]] || fail "the exit status is $APP_STATUS, not 0"
}

# expect_file PATH LINE1 LINE2: the file holds exactly the two lines, each ended by CR LF.
expect_file() {
    local path=$1 expected=$WORK_DIR/expected.sav
    printf '%s\r\n%s\r\n' "$2" "$3" >"$expected"
    [[ -f $path ]] || fail "there is no file $path"
    cmp -s "$path" "$expected" ||
        fail "$path holds" $'\n'"$(od -c "$path")" $'\n'"instead of" $'\n'"$(od -c "$expected")"
    printf '   %s is exactly "%s\\r\\n%s\\r\\n"\n' "${path#"$WORK_DIR"/}" "$2" "$3"
}

readonly DEFAULT_LINE="  16  64   1   8   2  32 128   4"
readonly PLAIN_LINE="   1   2   4   8  16  32  64 128"

replaced_while_open() {
    step "the executable is replaced while the window is open, then the window closes"
    local app=$WORK_DIR/upgraded
    mkdir "$app"
    cp "$BINARY" "$app/segmentor"
    open_window "$app/segmentor"
    switch_invert
    # As make install and dpkg do: a complete new file renamed over the old one.
    cp "$BINARY" "$app/.segmentor.new"
    mv -f "$app/.segmentor.new" "$app/segmentor"
    [[ $(readlink "/proc/$APP_PID/exe") == *" (deleted)" ]] ||
        fail "the system does not report the running file as replaced"
    close_window
    expect_file "$app/segmentor.sav" "$DEFAULT_LINE" "TRUE"
    local names
    names=$(cd "$app" && echo *)
    [[ $names == "segmentor segmentor.sav" ]] || fail "the folder holds: $names"
    echo "   no other file was written"
}

rewritten_in_place() {
    step "a file nobody may write, in a folder nobody may not, is rewritten in place"
    local app=$WORK_DIR/shared
    mkdir "$app"
    cp "$BINARY" "$app/segmentor"
    printf '%s\r\n%s\r\n' "$PLAIN_LINE" "FALSE" >"$app/segmentor.sav"
    chmod 666 "$app/segmentor.sav"
    chmod 555 "$app"
    local before
    before=$(stat -c '%i %u %a' "$app/segmentor.sav")
    nobody_launcher "$app/segmentor" "$WORK_DIR/unused-config" "$WORK_DIR/shared.sh"
    open_window "$WORK_DIR/shared.sh"
    switch_invert
    close_window
    expect_file "$app/segmentor.sav" "$PLAIN_LINE" "TRUE"
    [[ $(stat -c '%i %u %a' "$app/segmentor.sav") == "$before" ]] ||
        fail "the file is not the same file with the same owner and mode:" \
            "$(stat -c '%i %u %a' "$app/segmentor.sav") instead of $before"
    echo "   the same file (inode, owner root, mode 666)"
    [[ ! -e $WORK_DIR/unused-config ]] || fail "a configuration folder was made"
}

config_folder_for_a_locked_copy() {
    step "a copy in a folder nobody cannot write keeps its wiring in the configuration folder"
    local app=$WORK_DIR/locked home=$WORK_DIR/nobody-home
    mkdir "$app" "$home"
    cp "$BINARY" "$app/segmentor"
    cp "$SEGCODE" "$app/segcode"
    chmod 555 "$app"
    chown "$NOBODY:$NOBODY" "$home"
    nobody_launcher "$app/segmentor" "$home/.config" "$WORK_DIR/locked.sh"
    open_window "$WORK_DIR/locked.sh"
    switch_invert
    local inverted
    inverted=$(client_signature "${LABEL1_PLACE[@]}")
    close_window
    expect_file "$home/.config/segmentor/segmentor.sav" "$DEFAULT_LINE" "TRUE"
    [[ $(stat -c '%a %u' "$home/.config/segmentor") == "700 $NOBODY" ]] ||
        fail "the configuration folder is $(stat -c '%a %u' "$home/.config/segmentor")"
    [[ ! -e $app/segmentor.sav ]] || fail "a file appeared beside the program"

    step "the next start reads it back"
    open_window "$WORK_DIR/locked.sh"
    [[ $(client_signature "${LABEL1_PLACE[@]}") == "$inverted" ]] ||
        fail "the readout is not the inverted one the first run ended with"
    echo "   the readout shows Invert on"
    close_window

    step "segcode beside it reads the same file"
    local output
    output=$(setpriv --reuid=$NOBODY --regid=$NOBODY --clear-groups \
        env XDG_CONFIG_HOME="$home/.config" "$app/segcode" encode abdeg 2>&1) ||
        fail "segcode failed: $output"
    [[ $output == $'37. ,   0x25\n0b00100101' ]] || fail "segcode printed '$output'"
    echo "   segcode encodes abdeg inverted"
}

main() {
    mkdir -p "$EVIDENCE_DIR"
    step "starting Xvfb and openbox"
    x_session_start "$WORK_DIR/session" || fail "no X session"
    replaced_while_open
    if ((EUID == 0)); then
        rewritten_in_place
        config_folder_for_a_locked_copy
    else
        echo "-- the runs as nobody are skipped: only root can start a program as another user"
    fi
    echo "PASS"
}

main
