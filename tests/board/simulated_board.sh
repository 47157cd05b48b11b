# shellcheck shell=bash disable=SC2034 # the variables set here are read by the sourcing script
# The simulated Uno (simulated_board.c) and a bare pseudo-terminal for the windows' end-to-end
# scripts, which start the window with --serial on them. The firmware is the one for pins 2 to 9,
# so pin 2 + k shows the port bit Qk. Source this after tests/e2e/x_session.sh (for poll_until)
# from a bash script that runs with `set -euo pipefail` and has tests/e2e/e2e_script.sh's fail,
# and call board_stop and bare_terminal_stop on exit.

BOARD_PID=""
# The link to the board's pseudo-terminal, which the harness makes and removes, and its log.
BOARD_LINK=""
BOARD_LOG=""
BARE_PID=""
BARE_TERMINAL=""

board_greeted() {
    grep -q ' Segmentor board 1$' "$BOARD_LOG" 2>/dev/null
}

# Starts the simulated board with the firmware in the folder, and waits for its greeting.
board_start() {
    local harness=$1 firmware=$2 dir=$3
    BOARD_LINK=$dir/uno
    BOARD_LOG=$dir/uno.log
    "$harness" "$firmware" "$BOARD_LINK" "$BOARD_LOG" >"$dir/uno.err" 2>&1 &
    BOARD_PID=$!
    poll_until 10 board_greeted || { cat "$dir/uno.err" >&2; return 1; }
}

# Ends the board as an unplugged one ends: its side of the pseudo-terminal closes.
board_stop() {
    [[ -n $BOARD_PID ]] || return 0
    kill -TERM "$BOARD_PID" 2>/dev/null || true
    wait "$BOARD_PID" 2>/dev/null || true
    BOARD_PID=""
}

# "XX LINE": the byte that pins 2 to 9 showed when the board sent its last line, and that line.
board_state() {
    tail -n 1 "$BOARD_LOG" | awk '{
        byte = 0
        for (bit = 0; bit < 8; ++bit) if (substr($1, 3 + bit, 1) == "1") byte += 2 ^ bit
        $1 = ""
        printf "%02X%s\n", byte, $0 }'
}

# Whether the board's last answer confirmed the byte (two upper-case hexadecimal digits), with
# its pins showing it.
board_shows() {
    [[ $(board_state) == "$1 ok $1" ]]
}

# The count of the board's answers so far.
board_answers() {
    grep -c ' ok ..$' "$BOARD_LOG" || true
}

# Waits until the board shows the byte (two upper-case hexadecimal digits).
expect_board() {
    poll_until 10 board_shows "$1" || fail "the board shows '$(board_state)', not $1"
    echo "   the board's pins show 0x$1"
}

# Fails unless the board, showing the byte, still shows it a second later and has answered
# nothing more meanwhile: no put was left over from a burst of presses.
expect_board_stays() {
    local answers
    answers=$(board_answers)
    sleep 1
    board_shows "$1" && [[ $(board_answers) == "$answers" ]] ||
        fail "the board went on to '$(board_state)' after the burst"
    echo "   and stays there"
}

# Opens a pseudo-terminal where nothing answers, and holds it open; its name is BARE_TERMINAL.
bare_terminal_start() {
    local dir=$1
    python3 -c 'import os, pty, sys, time, tty
master, slave = pty.openpty()
tty.setraw(slave)
print(os.ttyname(slave), flush=True)
time.sleep(3600)' >"$dir/bare.name" 2>&1 &
    BARE_PID=$!
    poll_until 10 test -s "$dir/bare.name" || return 1
    BARE_TERMINAL=$(head -n 1 "$dir/bare.name")
}

bare_terminal_stop() {
    [[ -n $BARE_PID ]] || return 0
    kill "$BARE_PID" 2>/dev/null || true
    wait "$BARE_PID" 2>/dev/null || true
    BARE_PID=""
}
