#!/usr/bin/env bash
# No binary looks for its libraries in the folder it is started from: none carries a run path
# (RPATH or RUNPATH), in the build tree or installed, and both programs run normally from a folder
# that holds a bogus libm.so.6, a library each of them needs.
#
# Usage: library_path_test.sh CMAKE BUILD_DIR
set -euo pipefail

readonly CMAKE=$1
BUILD=$(cd "$2" && pwd)
readonly BUILD

WORK_DIR=$(mktemp -d)
APP_PID=""
cleanup() {
    if [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null; then
        kill -KILL "$APP_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK_DIR"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

is_elf() {
    [[ $(head -c 4 "$1" | od -An -c | tr -d ' ') == '177ELF' ]]
}

# Fails for each ELF file among the arguments whose dynamic section names a run path.
expect_no_run_path() {
    local file entries
    for file in "$@"; do
        is_elf "$file" || continue
        entries=$(readelf -d "$file" | grep -E '\((RPATH|RUNPATH)\)' || true)
        [[ -z $entries ]] || fail "$file carries a run path: $entries"
    done
}

built=()
while IFS= read -r -d '' file; do
    built+=("$file")
done < <(find "$BUILD" -path '*/CMakeFiles' -prune -o -type f -perm -u+x -print0)
for program in segmentor segcode; do
    [[ " ${built[*]} " == *" $BUILD/$program "* ]] || fail "$BUILD/$program was not built"
done
expect_no_run_path "${built[@]}"
echo "-- the build tree's ${#built[@]} executables carry no run path"

prefix=$WORK_DIR/prefix
"$CMAKE" --install "$BUILD" --prefix "$prefix" >/dev/null
installed=("$prefix"/bin/*)
expect_no_run_path "${installed[@]}"
echo "-- the installed programs carry no run path"

bogus=$WORK_DIR/downloads
mkdir "$bogus"
printf 'not a library\n' >"$bogus/libm.so.6"

# segcode prints its answer as it would anywhere else.
for segcode in "$BUILD/segcode" "$prefix/bin/segcode"; do
    output=$(cd "$bogus" && env -i PATH="$PATH" "$segcode" encode abdeg 2>&1) ||
        fail "$segcode failed from a folder with a bogus libm.so.6: $output"
    [[ $output == $'218. ,   0xDA\n0b11011010' ]] ||
        fail "$segcode printed '$output' from a folder with a bogus libm.so.6"
done
echo "-- segcode runs normally from a folder holding a bogus libm.so.6"

app_running() {
    kill -0 "$APP_PID" 2>/dev/null
}

# The window program has created its application object once the platform plug-in is mapped.
app_reached_qt_or_ended() {
    ! app_running || grep -q 'libqoffscreen' "/proc/$APP_PID/maps" 2>/dev/null
}

wait_for() {
    local tenths=$1
    shift
    until "$@"; do
        ((tenths-- > 0)) || return 1
        sleep 0.1
    done
}

# The window program reaches its event loop, having loaded no image plug-in for its icon: it is still running a moment after start, and a
# SIGTERM, which the event loop handles, ends it with status 0. A program whose loader had taken
# the bogus library would have stopped at once with status 127.
for segmentor in "$BUILD/segmentor" "$prefix/bin/segmentor"; do
    app_dir=$WORK_DIR/app-$RANDOM
    mkdir "$app_dir"
    cp "$segmentor" "$app_dir/segmentor"
    (cd "$bogus" && exec env -i PATH="$PATH" HOME="$WORK_DIR" QT_QPA_PLATFORM=offscreen \
        "$app_dir/segmentor") >"$app_dir/log" 2>&1 &
    APP_PID=$!
    wait_for 100 app_reached_qt_or_ended || true
    sleep 0.5
    if ! app_running; then
        status=0
        wait "$APP_PID" || status=$?
        fail "$segmentor ended with status $status from a folder with a bogus libm.so.6:" \
            "$(cat "$app_dir/log")"
        continue
    fi
    grep -q "$bogus" "/proc/$APP_PID/maps" && fail "$segmentor mapped a file from $bogus"
    # The icon is a PNG, which Qt reads itself: no image plug-in, and no decoder behind one.
    plugins=$(grep -oE '[^ ]*(/imageformats/|libjpeg|libgif)[^ ]*' "/proc/$APP_PID/maps" | sort -u || true)
    [[ -z $plugins ]] || fail "$segmentor loaded image plug-ins or decoders:" $plugins
    kill -TERM "$APP_PID"
    status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    [[ $status == 0 ]] || fail "$segmentor ended with status $status on SIGTERM"
    [[ ! -e $app_dir/segmentor.sav ]] || fail "$segmentor saved its settings on SIGTERM"
done
echo "-- segmentor runs normally from a folder holding a bogus libm.so.6"

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS"
