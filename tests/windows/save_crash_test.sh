#!/usr/bin/env bash
# Crash consistency of the settings file's save on Windows, under Wine. Wine splits the save's
# system calls between two processes: the program's own (writes, syncs, folder listings) and the
# Wine server's (opening and creating files, renaming them), so both are traced. A first run
# records with strace the calls of the save that name the settings folder and can change what it
# holds, among which the rename must be on the atomic path and the write and the cut to length on
# the in-place one; then, for each of them, one run kills the process that makes it at that call
# (the program; or the server, and with it the whole Wine session) and further runs fail it with
# each error that fits the call. After each run the file must hold the old bytes or
# the new ones (on the in-place path also the new ones followed by the end of the longer old file,
# which the reader never reaches); a failed run must leave no temporary file, and the save must
# report success only with the new bytes in place; a rename refused because the file is held or
# locked must end with the file written in place. Temporary files that kills leave are the
# business of the next save once they are a minute old. Both paths are run: the atomic one, where
# the folder takes a new file, and the in-place one, in a folder the user may not write. As root,
# the Wine session runs as the user nobody in a prefix of that user's, since root may write in any
# folder.
#
# Usage: save_crash_test.sh SETTINGS_PROBE_EXE
# With KEEP_WORK=1 in the environment the traces and the folders stay for a look.
set -euo pipefail

PROBE=$(realpath "$1")
readonly PROBE
readonly NOBODY=65534
# A safety net for a run that never ends, not a measure of speed.
readonly RUN_LIMIT=120

WORK_DIR=$(mktemp -d)
chmod 755 "$WORK_DIR"
readonly WORK_DIR USER_HOME=$WORK_DIR/home

# A hand-edited file, longer than what the save writes for the same wiring.
readonly OLD_TEXT=$'   $10   $40    $1    $8    $2   $20   $80    $4\r\nFALSE\r\n'
readonly NEW_TEXT=$'  16  64   1   8   2  32 128   4\r\nFALSE\r\n'
readonly TEMPORARY_PATTERN='.segmentor.sav.tmp????????'

# The calls that can change what the folder holds or decide what the save does next; the others
# (stat, readlink, fcntl...) only look, and a kill there is the kill at the next one of these.
readonly CHANGING_CALLS=" openat open creat write pwrite64 writev fsync fdatasync ftruncate \
rename renameat renameat2 unlink unlinkat fchmod mkdir mkdirat getdents64 close "
# The errors a call is failed with, by its name; a call without an entry is only killed.
declare -rA CALL_ERRORS=(
    [openat]="EACCES ENOSPC" [open]="EACCES ENOSPC" [write]="ENOSPC EIO" [pwrite64]="ENOSPC EIO"
    [writev]="ENOSPC" [fsync]="EIO" [fdatasync]="EIO" [ftruncate]="EIO"
    [rename]="EXDEV EACCES ETXTBSY EBUSY" [renameat]="EXDEV EACCES ETXTBSY EBUSY"
    [renameat2]="EXDEV EACCES ETXTBSY EBUSY" [unlink]="EACCES" [unlinkat]="EACCES"
    [fchmod]="EACCES" [getdents64]="EIO" [mkdir]="EACCES"
)
# The errors of a rename that mean the file may not be replaced now while it may still be written:
# Wine reports them as a refusal, a sharing violation (another program holds the file without
# sharing its deletion) and a lock. A save on the atomic path then writes the file in place.
readonly REFUSED_RENAME_ERRORS=" EACCES ETXTBSY EBUSY "

# The calls each path cannot do without, by the names they go under; a change of the trace's
# filter that lost one of them would otherwise shrink the test unseen.
declare -rA REQUIRED_CALLS=(
    [atomic]="rename:rename|renameat|renameat2"
    [in-place]="write:write|pwrite64|writev truncate:ftruncate"
)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

step() {
    echo "-- $*"
}

# The Wine session's user: nobody under root, else the user running the test.
USER_RUN=(env HOME="$USER_HOME" WINEPREFIX="$USER_HOME/wine" WINEDEBUG=-all
    WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8)
if ((EUID == 0)); then
    USER_RUN=(setpriv --reuid=$NOBODY --regid=$NOBODY --clear-groups "${USER_RUN[@]}")
fi
readonly USER_RUN

mkdir -p "$USER_HOME" "$WORK_DIR/bin"
cp "$PROBE" "$WORK_DIR/bin/settings_probe.exe"
chmod -R a+rX "$WORK_DIR/bin"
if ((EUID == 0)); then chown $NOBODY "$USER_HOME"; fi

poll_until() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

SERVER_PID=""
# A Wine server of the session's own, which each run's strace attaches to; a first program
# starts the session's services, so that a run's calls are the program's and the save's.
start_server() {
    if [[ ! -d $USER_HOME/wine ]]; then
        "${USER_RUN[@]}" wineboot -i >/dev/null 2>&1 || fail "no Wine prefix"
        "${USER_RUN[@]}" wineserver -w
    fi
    local attempt
    for attempt in 1 2 3; do
        # Started from a subshell, so that its end is no job of this shell's to report.
        SERVER_PID=$(
            "${USER_RUN[@]}" wineserver -f -p </dev/null >/dev/null 2>"$WORK_DIR/server.err" &
            echo $!
        )
        # Only a server that holds the session's lock serves it. The first program waits for
        # that: on a loaded machine it could otherwise come before the server had run at all,
        # start a server of its own, and this one would give way after the check below.
        poll_until 30 server_locked_or_ended || true
        if server_locked; then
            "${USER_RUN[@]}" wine "$WORK_DIR/bin/settings_probe.exe" where >/dev/null 2>&1 ||
                fail "the Wine session did not start"
            server_ended || return 0
        fi
        "${USER_RUN[@]}" wineserver -k 2>/dev/null || true
        end_session
        poll_until 10 no_session_processes || true
    done
    fail "the session's own Wine server did not start: $(cat "$WORK_DIR/server.err")"
}

# Whether the session's own server holds the lock of its session (a POSIX lock, which
# /proc/locks lists with the holder's process id).
server_locked() {
    awk -v pid="$SERVER_PID" '$2 == "POSIX" && $5 == pid { found = 1 } END { exit !found }' \
        /proc/locks
}

server_locked_or_ended() {
    server_locked || server_ended
}

# Gone, or a zombie that nothing reaps: the server was started from a subshell that has ended.
server_ended() {
    local state
    state=$(awk '{print $3}' "/proc/$SERVER_PID/stat" 2>/dev/null) || return 0
    [[ -z $state || $state == Z ]]
}

# The session's processes, by the prefix in their environment: a killed server leaves its
# services running.
session_processes() {
    grep -lsz -x "WINEPREFIX=$USER_HOME/wine" /proc/[0-9]*/environ | cut -d/ -f3
}

no_session_processes() {
    [[ -z $(session_processes) ]]
}

end_session() {
    local pid
    for pid in $(session_processes); do kill -KILL "$pid" 2>/dev/null || true; done
    SERVER_PID=""
}

stop_server() {
    if [[ -n $SERVER_PID ]]; then
        "${USER_RUN[@]}" wineserver -k 2>/dev/null || true
        poll_until 30 server_ended || kill -KILL "$SERVER_PID" 2>/dev/null || true
    fi
    SERVER_PID=""
}

cleanup() {
    stop_server
    end_session
    chmod -R u+w "$WORK_DIR" 2>/dev/null || true
    [[ -n ${KEEP_WORK:-} ]] || rm -rf "$WORK_DIR"
}
trap cleanup EXIT

MODE=""
DIR=""
APP=""
WIN_PATH=""
set_mode() {
    MODE=$1
    DIR=$WORK_DIR/$MODE
    APP=$DIR/app
    mkdir -p "$APP" "$DIR/stash"
    printf '%s' "$OLD_TEXT" >"$DIR/old"
    printf '%s' "$NEW_TEXT" >"$DIR/new"
    # The new bytes over the old ones, not yet cut to their length.
    { printf '%s' "$NEW_TEXT"; tail -c +$((${#NEW_TEXT} + 1)) "$DIR/old"; } >"$DIR/new-over-old"
    WIN_PATH=$(printf 'Z:%s/segmentor.sav' "$APP" | tr / '\\')
    : >"$DIR/problems"
}

# The folder as every run finds it: the old file, which the user may write, and nothing else;
# the folder is the user's on the atomic path and root's, or closed, on the in-place one. What an
# earlier run left behind goes to the stash.
reset_folder() {
    chmod 755 "$APP"
    local leftover
    for leftover in "$APP"/$TEMPORARY_PATTERN; do
        if [[ -e $leftover ]]; then mv "$leftover" "$DIR/stash/"; fi
    done
    printf '%s' "$OLD_TEXT" >"$APP/segmentor.sav"
    chmod 644 "$APP/segmentor.sav"
    if ((EUID == 0)); then
        chown $NOBODY "$APP/segmentor.sav"
        if [[ $MODE == atomic ]]; then chown $NOBODY "$APP"; fi
    fi
    if [[ $MODE == in-place ]]; then chmod 555 "$APP"; fi
}

traced() {
    [[ $(awk '/^TracerPid:/ {print $2}' "/proc/$1/status" 2>/dev/null) -gt 0 ]]
}

ended() {
    [[ -s $DIR/status ]]
}

STATUS=0
# One save, the server's calls traced into server.trace and the program's into client.trace, with
# the strace options given for the side named (server or client); the other side is only traced.
# As the window's save comes once the window is up, the save driver is started first and told to
# save once both are traced, so that the traces hold the save and little else.
run_save() {
    local attempt
    for attempt in 1 2 3; do
        run_save_once "$@" && return
        # Seen on a loaded machine: strace never took hold of the session's server, with nothing
        # to say why. Nothing was saved yet; the run is made again in a new session.
        echo "   (strace did not attach to the server: $(cat "$DIR/server-strace.err"); a new session)"
    done
    fail "[$MODE] strace did not attach to the server: $(cat "$DIR/server-strace.err")"
}

run_save_once() {
    local side=${1:-} options=()
    [[ $# -gt 1 ]] && options=("${@:2}")
    local server_options=() client_options=()
    if [[ $side == server ]]; then server_options=("${options[@]}"); fi
    if [[ $side == client ]]; then client_options=("${options[@]}"); fi
    if ((${RESET:-1})); then reset_folder; fi
    [[ -n $SERVER_PID ]] || start_server
    rm -f "$DIR/tell" "$DIR/status" "$DIR/client-pid"
    mkfifo -m 666 "$DIR/tell"
    # In a subshell of its own, so that this shell reports no kill of it; it keeps the status.
    (
        exec 2>/dev/null
        "${USER_RUN[@]}" wine "$WORK_DIR/bin/settings_probe.exe" save-when-told "$WIN_PATH" \
            <"$DIR/tell" >"$DIR/out" 2>"$DIR/err" &
        echo $! >"$DIR/client-pid"
        status=0
        wait $! || status=$?
        echo $status >"$DIR/status"
    ) &
    exec 4>"$DIR/tell"
    poll_until $RUN_LIMIT grep -q ready "$DIR/out" || fail "[$MODE] the save driver did not start"
    local client
    client=$(cat "$DIR/client-pid")
    strace -p "$SERVER_PID" -o "$DIR/server.trace" -y -qq "${server_options[@]}" \
        2>"$DIR/server-strace.err" &
    local server_strace=$!
    strace -f -p "$client" -o "$DIR/client.trace" -y -qq "${client_options[@]}" \
        2>"$DIR/client-strace.err" &
    local client_strace=$!
    if ! poll_until 10 traced "$SERVER_PID"; then
        exec 4>&-
        kill -KILL "$client" "$server_strace" "$client_strace" 2>/dev/null || true
        "${USER_RUN[@]}" wineserver -k 2>/dev/null || true
        end_session
        poll_until 10 no_session_processes || true
        wait
        return 1
    fi
    poll_until 10 traced "$client" ||
        fail "[$MODE] strace did not attach to the program: $(cat "$DIR/client-strace.err")"
    echo >&4
    exec 4>&-
    if ! poll_until $RUN_LIMIT ended; then
        kill -KILL "$client" 2>/dev/null || true
        poll_until 10 ended || true
    fi
    STATUS=$(cat "$DIR/status")
    wait "$client_strace" || true
    if server_ended; then
        # The server was killed: what is left of its session goes too.
        wait "$server_strace" || true
        end_session
    else
        kill -INT "$server_strace" 2>/dev/null || true
        wait "$server_strace" || true
    fi
    wait
}

# The calls of one side that name the settings folder and can change it, with each one's number
# among that process's calls of its name, one "NAME NUMBER KEY" a line. The key, the call and the
# paths and strings it was given with descriptor numbers, temporary names and the prefix's way to
# the folder made uniform, tells a later run that the call it changed is this one.
save_calls() {
    awk -v folder="$APP" -v changing="$CHANGING_CALLS" '
        '"$(call_key_awk)"'
        { call = call_name($0) }
        call == "" { next }
        { count[call]++ }
        # What a call writes to the server or reads from it through a pipe or a socket may name
        # the folder too; it changes nothing there.
        /^[0-9]* *[a-z0-9_]+\([0-9]+<(pipe|socket):/ { next }
        index($0, folder) && index(changing, " " call " ") { print call, count[call], call_key($0) }
    ' "$1"
}

# What the trace lines share: a line is "[TID ]NAME(ARGS) = RESULT", or a call's end "<... NAME
# resumed>", or a note ("+++ ...", "--- ..."); only the first kind starts a call. A client trace
# holds the program's one thread.
call_key_awk() {
    cat <<'EOF_AWK'
        function call_name(line,    name) {
            sub(/^[0-9]+ +/, "", line)
            if (line ~ /^(\+\+\+|---|<\.\.\.)/ || index(line, "(") == 0)
                return ""
            return substr(line, 1, index(line, "(") - 1)
        }
        function call_key(line,    key, args, part) {
            sub(/^[0-9]+ +/, "", line)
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
                sub(/^"[^"]*\/dosdevices\/z:/, "\"", part)
                sub(/^<(pipe|socket):\[[0-9]+\]>$/, "<channel>", part)
                sub(/^<\/tmp\/\.?wine-[^>]*>$/, "<server folder>", part)
                key = key " " part
            }
            return key
        }
EOF_AWK
}

# The key of the call with this name and number in a trace: the one a run killed or failed.
nth_call() {
    awk -v wanted="$2" -v number="$3" '
        '"$(call_key_awk)"'
        call_name($0) == wanted && ++count == number { print call_key($0); exit }
    ' "$1"
}

# A run that kills or fails the call given as SIDE NAME NUMBER KEY with the strace options that
# follow; a run whose call of that number was another one (a service of the session woke) is run
# again. On a loaded machine the session's services wake more often, so a few runs may be needed.
run_changing() {
    local side=$1 name=$2 number=$3 key=$4
    shift 4
    for _ in 1 2 3 4 5 6 7 8; do
        run_save "$side" "$@"
        [[ $(nth_call "$DIR/$side.trace" "$name" "$number") == "$key" ]] && return
        echo "   ($side $* hit '$(nth_call "$DIR/$side.trace" "$name" "$number")': run again)"
    done
    fail "[$MODE] $side $* never hit '$key': the calls before the save differ from run to run"
}

temporaries_left() {
    compgen -G "$APP/$TEMPORARY_PATTERN" >/dev/null
}

# Which bytes the file holds: old, new or bad.
file_state() {
    if cmp -s "$APP/segmentor.sav" "$DIR/old"; then
        echo old
    elif cmp -s "$APP/segmentor.sav" "$DIR/new" ||
        { [[ $MODE == in-place ]] && cmp -s "$APP/segmentor.sav" "$DIR/new-over-old"; }; then
        echo new
    else
        echo bad
    fi
}

problem() {
    echo "[$MODE] $*" >>"$DIR/problems"
    echo "   BAD: $*"
}

KILLS=0 ERRORS=0

run_path() {
    set_mode "$1"
    step "$MODE path: the calls of one save"
    run_save
    [[ $STATUS == 0 && $(file_state) == new ]] ||
        fail "[$MODE] a plain save did not write the new bytes (status $STATUS: $(cat "$DIR/err"))"
    local calls
    calls=$( (save_calls "$DIR/server.trace" | sed 's/^/server /'
        save_calls "$DIR/client.trace" | sed 's/^/client /'))
    [[ -n $calls ]] || fail "[$MODE] the traces show no call on the settings folder"
    echo "   ${calls//$'\n'/$'\n'   }"
    local required kind names
    for required in ${REQUIRED_CALLS[$MODE]}; do
        kind=${required%%:*} names=${required#*:}
        awk '{print $2}' <<<"$calls" | grep -Eqx "$names" ||
            fail "[$MODE] no $kind among the calls, which a save on this path makes"
    done

    step "$MODE path: a kill at each call"
    local side name number key state
    while read -r -u 3 side name number key; do
        run_changing "$side" "$name" "$number" "$key" -e "inject=$name:signal=SIGKILL:when=$number"
        KILLS=$((KILLS + 1))
        state=$(file_state)
        [[ $state != bad ]] || problem "killed at $side $key: the file holds $(od -c "$APP/segmentor.sav")"
        printf '   killed at %-6s %-70s %s%s\n' "$side" "$key" "$state" \
            "$(temporaries_left && echo ', a temporary file left')"
    done 3<<<"$calls"

    step "$MODE path: each fitting error at each call"
    local error
    while read -r -u 3 side name number key; do
        for error in ${CALL_ERRORS[$name]:-}; do
            run_changing "$side" "$name" "$number" "$key" -e "inject=$name:error=$error:when=$number"
            ERRORS=$((ERRORS + 1))
            state=$(file_state)
            if [[ $state == bad ]]; then
                problem "$error at $side $key: the file holds bad bytes"
            elif temporaries_left; then
                problem "$error at $side $key: a temporary file is left"
            elif [[ $STATUS == 0 && $state != new ]]; then
                problem "$error at $side $key: success reported with the old bytes"
            elif [[ $STATUS != 0 && $STATUS != 1 ]]; then
                problem "$error at $side $key: the program ended with status $STATUS"
            elif [[ $MODE == atomic && $name == rename* && $REFUSED_RENAME_ERRORS == *" $error "* &&
                ($STATUS != 0 || $state != new) ]]; then
                problem "$error at $side $key: the refused replacement was not written in place"
            fi
            printf '   %-6s at %-6s %-70s %s, status %s %s\n' "$error" "$side" "$key" "$state" \
                "$STATUS" "$(head -n 1 "$DIR/err")"
        done
    done 3<<<"$calls"

    step "$MODE path: a later save removes what the kills left once it is a minute old"
    local stash=$DIR/stash count
    count=$(find "$stash" -type f | wc -l)
    if ((count > 0)); then
        reset_folder
        chmod 755 "$APP"
        find "$stash" -type f -exec mv -t "$APP" {} +
        touch -d '-2 minutes' "$APP"/$TEMPORARY_PATTERN
        if ((EUID == 0)); then chown $NOBODY "$APP"/$TEMPORARY_PATTERN; fi
        [[ $MODE == in-place ]] && chmod 555 "$APP"
        # The folder as the kills left it, not as a run resets it.
        RESET=0 run_save
        if temporaries_left; then
            problem "the next save left $(compgen -G "$APP/$TEMPORARY_PATTERN")"
        else
            echo "   $count left by kills, all removed by the next save"
        fi
        [[ $(file_state) == new ]] || problem "the save after the kills did not write the new bytes"
    else
        echo "   no kill left one"
    fi
}

main() {
    cd "$WORK_DIR"
    step "starting a Wine session of its own"
    start_server
    run_path atomic
    run_path in-place
    echo "crash: $KILLS kill points, $ERRORS error points"
    local problems
    problems=$(cat "$WORK_DIR"/*/problems)
    [[ -z $problems ]] || fail "$problems"
    echo "PASS"
}

main
