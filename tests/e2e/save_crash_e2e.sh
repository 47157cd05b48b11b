#!/usr/bin/env bash
# Crash consistency of the settings file's save, on the real program under Xvfb. A first run
# records with strace the system calls that closing the window makes on the settings folder;
# then, for every one of them, one run kills the program at that call and further runs fail it
# with each error that fits the call. After each run the file must hold the old bytes or the new
# ones (on the in-place path also the new ones followed by the end of the longer old file, which
# the reader never reaches), a failed run must leave no temporary file and must end with status 0
# and one line on stderr when it kept the old bytes. Temporary files that a kill leaves are the
# business of the next save, once they are a minute old: the last run of each path puts them back
# aged and checks that a save removes them. Both paths are run: the atomic one, where the folder
# takes a new file, and the in-place one, as the user nobody in a folder only root may write.
#
# Usage: save_crash_e2e.sh SEGMENTOR_BINARY [FOLDER_FOR_FAILURE_EVIDENCE]
set -euo pipefail

# The script works in its own folder, so the paths it is given are made absolute.
BINARY=$(realpath "$1")
EVIDENCE_DIR=$(realpath "${2:-$PWD}")
readonly BINARY EVIDENCE_DIR
readonly NOBODY=65534

source "$(dirname "$0")/x_session.sh"

WORK_DIR=$(mktemp -d)
chmod 755 "$WORK_DIR"
readonly FAILURE_SHOT=save-crash-failure.png
source "$(dirname "$0")/e2e_script.sh"

# A hand-edited file, longer than what the program writes back for the same wiring.
readonly OLD_TEXT=$'   $10   $40    $1    $8    $2   $20   $80    $4\r\nFALSE\r\n'
readonly NEW_TEXT=$'  16  64   1   8   2  32 128   4\r\nFALSE\r\n'
readonly TEMPORARY_PATTERN='.segmentor.sav.tmp????????'

# The errors a call is failed with, by the call's name; any other call fails with EIO.
declare -rA CALL_ERRORS=(
    [openat]="EACCES ENOSPC" [pwrite64]="ENOSPC EIO EDQUOT" [fsync]="EIO" [ftruncate]="EIO"
    [renameat]="EXDEV EACCES" [renameat2]="EXDEV EACCES" [fchown]="EACCES" [fchmod]="EACCES"
    [newfstatat]="EACCES" [access]="EACCES" [faccessat]="EACCES" [faccessat2]="EACCES"
    [unlinkat]="EACCES"
)

MODE=""
APP=""
LAUNCHER=""
TRACE=""
STRACE_PID=""

# The program the runs start: as root for the atomic path, as nobody for the in-place one.
set_mode() {
    MODE=$1
    local dir=$WORK_DIR/$MODE
    APP=$dir/app
    TRACE=$dir/strace.log
    mkdir -p "$APP" "$dir/stash"
    cp "$BINARY" "$APP/segmentor"
    printf '%s' "$OLD_TEXT" >"$dir/old"
    printf '%s' "$NEW_TEXT" >"$dir/new"
    # The new bytes over the old ones, not yet cut to their length.
    { printf '%s' "$NEW_TEXT"; tail -c +$((${#NEW_TEXT} + 1)) "$dir/old"; } >"$dir/new-over-old"
    if [[ $MODE == in-place ]]; then
        LAUNCHER=$dir/segmentor-as-nobody.sh
        cat >"$LAUNCHER" <<EOF
#!/bin/sh
exec setpriv --reuid=$NOBODY --regid=$NOBODY --clear-groups \\
    env XDG_CONFIG_HOME='$dir/unused-config' '$APP/segmentor'
EOF
        chmod 755 "$LAUNCHER"
    else
        LAUNCHER=$APP/segmentor
    fi
}

# The settings folder as every run finds it: the old file and nothing else; what an earlier run
# left behind goes to the stash.
reset_folder() {
    chmod 755 "$APP"
    local leftover
    for leftover in "$APP"/$TEMPORARY_PATTERN; do
        if [[ -e $leftover ]]; then mv "$leftover" "$WORK_DIR/$MODE/stash/"; fi
    done
    cp "$WORK_DIR/$MODE/old" "$APP/segmentor.sav"
    if [[ $MODE == in-place ]]; then
        chmod 666 "$APP/segmentor.sav"
        chmod 555 "$APP"
    fi
}

traced() {
    [[ $(awk '/^TracerPid:/ {print $2}' "/proc/$APP_PID/status" 2>/dev/null) -gt 0 ]]
}

# Starts the program, attaches strace with the given further options once the window is up, and
# closes the window, which saves; returns when the program has ended.
# The CPU time the program's main thread has used, in clock ticks.
main_thread_time() {
    awk '{print $14 + $15}' "/proc/$APP_PID/task/$APP_PID/stat" 2>/dev/null
}

# A program that has just shown its window may still be drawing it for the first time, and the
# files it opens then would shift the count of calls before the save.
app_idle() {
    local before
    before=$(main_thread_time)
    sleep "$POLL_SECONDS"
    [[ $(main_thread_time) == "$before" ]]
}

run_program() {
    app_start "$LAUNCHER" || fail "[$MODE] the program did not open its window"
    poll_until 5 app_idle || true
    local errors=$WORK_DIR/$MODE/strace.err
    strace -p "$APP_PID" -o "$TRACE" -y -qq "$@" 2>"$errors" &
    STRACE_PID=$!
    poll_until 10 traced || fail "[$MODE] strace did not attach to $APP_PID" \
        "($(app_running && echo running || echo ended)): $(cat "$errors")"
    wmctrl -i -c "$APP_WINDOW"
    wait "$STRACE_PID" || true
    app_wait_exit || fail "[$MODE] the program did not end after closing"
}

# The same from the settings folder as every run finds it.
run_save() {
    reset_folder
    run_program "$@"
}

# A run that kills or fails the call with the given key, given as strace's options; a program
# that was not yet idle may make another call of that name first, and is run again.
run_changing() {
    local key=$1
    shift
    for _ in 1 2 3; do
        run_save "$@"
        [[ $(changed_call) == "$key" ]] && return
        echo "   ($* hit '$(changed_call)', not '$key': run again)"
    done
    fail "[$MODE] $* never hit '$key': the calls before the save differ from run to run"
}

# The calls of the save: every call after the attach that names the settings folder, with its
# number among the calls of its name, one "NAME NUMBER KEY" a line. The key, the call and its
# first argument with descriptor numbers and temporary names made uniform, tells a run that the
# call it changed is this one.
save_calls() {
    awk -v folder="$APP" -v work="$WORK_DIR" '
        /^\+\+\+|^---/ || !/\(/ { next }
        {
            name = substr($0, 1, index($0, "(") - 1)
            count[name]++
            if (index($0, folder) == 0) next
            print name, count[name], call_key($0)
        }
        '"$(call_key_awk)"'
    ' "$TRACE"
}

# A call's name with the paths and strings it was given, the same in every run: descriptors by
# their paths, temporary names and the work folder made uniform. What a call returns is left
# out, since a killed call returns nothing.
call_key_awk() {
    cat <<'EOF'
        function call_key(line,    key, args, part) {
            key = substr(line, 1, index(line, "(") - 1)
            args = substr(line, index(line, "("))
            if (match(args, /\) += .*$/))
                args = substr(args, 1, RSTART)
            while (match(args, /<[^>]*>|"[^"]*"/)) {
                part = substr(args, RSTART, RLENGTH)
                args = substr(args, RSTART + RLENGTH)
                if (part == "<unfinished ...>")
                    continue
                gsub(/\.segmentor\.sav\.tmp[a-z0-9]+/, ".segmentor.sav.tmpX", part)
                gsub(work, "", part)
                key = key " " part
            }
            return key
        }
EOF
}

# The key of the call that the last run killed or failed, from its trace.
changed_call() {
    awk -v work="$WORK_DIR" '
        /^\+\+\+ killed by SIGKILL/ { print call_key(last); exit }
        /\(INJECTED\)$/ { print call_key($0); exit }
        /\(/ && !/^\+\+\+|^---/ { last = $0 }
        '"$(call_key_awk)"'
    ' "$TRACE"
}

temporaries_left() {
    compgen -G "$APP/$TEMPORARY_PATTERN" >/dev/null
}

# Which bytes the file holds: old, new or bad.
file_state() {
    local dir=$WORK_DIR/$MODE
    if cmp -s "$APP/segmentor.sav" "$dir/old"; then
        echo old
    elif cmp -s "$APP/segmentor.sav" "$dir/new" ||
        { [[ $MODE == in-place ]] && cmp -s "$APP/segmentor.sav" "$dir/new-over-old"; }; then
        echo new
    else
        echo bad
    fi
}

KILLS=0 OLD=0 NEW=0 BAD=0 ERRORS=0 ERROR_BAD=0

problem() {
    echo "[$MODE] $*" >>"$WORK_DIR/$MODE/problems"
    echo "   BAD: $*"
}

# One path from start to end, with a program log of its own so that the two paths can run at
# once; its counts go to a file for the summary.
run_path() {
    set_mode "$1"
    SESSION_DIR=$WORK_DIR/$MODE/session
    mkdir -p "$SESSION_DIR/runtime"
    chmod 700 "$SESSION_DIR/runtime"
    : >"$SESSION_DIR/app.log"
    : >"$WORK_DIR/$MODE/problems"
    step "$MODE path: the calls of one save"
    run_save
    [[ $APP_STATUS == 0 && $(file_state) == new ]] ||
        fail "[$MODE] a plain save did not write the new bytes (status $APP_STATUS)"
    local calls
    calls=$(save_calls)
    [[ -n $calls ]] || fail "[$MODE] the trace shows no call on the settings folder"
    echo "   ${calls//$'\n'/$'\n'   }"

    step "$MODE path: a kill at each call"
    local name number key state
    while read -r -u 3 name number key; do
        run_changing "$key" -e "inject=$name:signal=SIGKILL:when=$number"
        KILLS=$((KILLS + 1))
        state=$(file_state)
        case $state in
        old) OLD=$((OLD + 1)) ;;
        new) NEW=$((NEW + 1)) ;;
        *) BAD=$((BAD + 1)); problem "killed at $key: the file holds $(od -c "$APP/segmentor.sav")" ;;
        esac
        printf '   killed at %-64s %s%s\n' "$key" "$state" \
            "$(temporaries_left && echo ', a temporary file left')"
    done 3<<<"$calls"

    step "$MODE path: each fitting error at each call"
    local error lines
    while read -r -u 3 name number key; do
        for error in ${CALL_ERRORS[$name]:-EIO}; do
            lines=$(wc -l <"$SESSION_DIR/app.log")
            run_changing "$key" -e "inject=$name:error=$error:when=$number"
            ERRORS=$((ERRORS + 1))
            state=$(file_state)
            local said
            said=$(tail -n +$((lines + 1)) "$SESSION_DIR/app.log" | grep -c 'cannot save' || true)
            if [[ $state == bad ]]; then
                ERROR_BAD=$((ERROR_BAD + 1)); problem "$error at $key: the file holds bad bytes"
            elif temporaries_left; then
                ERROR_BAD=$((ERROR_BAD + 1)); problem "$error at $key: a temporary file is left"
            elif [[ $APP_STATUS != 0 ]]; then
                ERROR_BAD=$((ERROR_BAD + 1)); problem "$error at $key: exit status $APP_STATUS"
            elif [[ $state == old && $said == 0 ]]; then
                ERROR_BAD=$((ERROR_BAD + 1)); problem "$error at $key: the old bytes kept silently"
            fi
            printf '   %-6s at %-64s %s%s\n' "$error" "$key" "$state" \
                "$( ((said > 0)) && echo ', said on stderr')"
        done
    done 3<<<"$calls"

    step "$MODE path: a later save removes what the kills left once it is a minute old"
    local stash=$WORK_DIR/$MODE/stash count
    reset_folder
    count=$(find "$stash" -type f | wc -l)
    if ((count > 0)); then
        find "$stash" -type f -exec mv -t "$APP" {} +
        local leftovers
        mapfile -t leftovers < <(compgen -G "$APP/$TEMPORARY_PATTERN")
        touch -d '-2 minutes' "${leftovers[@]}"
        run_program
        if temporaries_left; then
            problem "the next save left $(compgen -G "$APP/$TEMPORARY_PATTERN")"
        else
            echo "   $count left by kills, all removed by the next save"
        fi
        [[ $(file_state) == new ]] || problem "the save after the kills did not write the new bytes"
    else
        echo "   no kill left one"
    fi
    echo "$KILLS $OLD $NEW $BAD $ERRORS $ERROR_BAD" >"$WORK_DIR/$MODE/counts"
}

# Bash reports each program that a kill ends; the runs say what they found themselves.
show_output() {
    grep -v -E '^[^ ]+: line [0-9]+: +[0-9]+ Killed ' "$1" || true
}

main() {
    mkdir -p "$EVIDENCE_DIR"
    cd "$WORK_DIR"
    # In the sanitizer build: LeakSanitizer cannot work under ptrace and would fail every exit;
    # leaks are the other tests' business.
    APP_ENV=(ASAN_OPTIONS=detect_leaks=0)
    step "starting Xvfb and openbox"
    x_session_start "$WORK_DIR/session" || fail "no X session"
    local modes=(atomic)
    if ((EUID == 0)); then
        modes+=(in-place)
    else
        echo "-- the in-place path is skipped: only root can start the program as nobody"
    fi
    # The paths run at once, each in a shell of its own; most of a run is waiting for the window.
    local mode
    declare -A pids
    for mode in "${modes[@]}"; do
        run_path "$mode" >"$WORK_DIR/$mode.out" 2>&1 &
        pids[$mode]=$!
    done
    local stopped=""
    for mode in "${modes[@]}"; do
        wait "${pids[$mode]}" || stopped+=" $mode"
        show_output "$WORK_DIR/$mode.out"
    done
    [[ -z $stopped ]] || fail "the run of the path(s)$stopped stopped"
    local kills old new bad errors error_bad
    for mode in "${modes[@]}"; do
        read -r kills old new bad errors error_bad <"$WORK_DIR/$mode/counts"
        KILLS=$((KILLS + kills)) OLD=$((OLD + old)) NEW=$((NEW + new)) BAD=$((BAD + bad))
        ERRORS=$((ERRORS + errors)) ERROR_BAD=$((ERROR_BAD + error_bad))
    done
    echo "crash: $KILLS kill points, old $OLD, new $NEW, bad $BAD;" \
        "errors: $ERRORS points, bad $ERROR_BAD"
    local problems
    problems=$(cat "$WORK_DIR"/*/problems)
    [[ -z $problems ]] || fail "$problems"
    echo "PASS"
}

main
