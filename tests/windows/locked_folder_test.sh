#!/bin/sh
# The Windows settings cases that need a folder the user may not create files in, as Program
# Files is. Wine cannot make one from inside (it keeps no access rules and ignores the read-only
# attribute of a folder), and root may write anywhere, so the folder is made here: a folder the
# user may not write, holding writable.sav, which the user may write, and linked.sav, which has a
# second name. As root, the tests run as the user nobody in a Wine prefix of nobody's own;
# otherwise as the user in the build's prefix.
# Usage: locked_folder_test.sh WINE_RUN SETTINGS_TESTS_EXE
set -eu
. "$(dirname "$0")/../../tools/utf8_locale.sh"
wineRun=$1
tests=$2
filter='--gtest_filter=LockedFolder.*'
nobody=65534

work=$(mktemp -d)
cleanUp() {
    chmod -R u+w "$work"
    rm -rf "$work"
}
trap cleanUp EXIT
chmod 755 "$work"
locked=$work/locked
mkdir "$locked"
# The old content is longer than the new, so the write in place has to cut the file.
printf '$10 -1 x1FF 0 +7 016 0x80 300\r\nt\r\n%05000d' 0 >"$locked/writable.sav"
printf '   1   2   4   8  16  32  64 128\r\nTRUE\r\n' >"$locked/linked.sav"
ln "$locked/linked.sav" "$locked/linked-too.sav"
SEGMENTOR_LOCKED_FOLDER=$(printf 'Z:%s' "$locked" | tr / '\\')
export SEGMENTOR_LOCKED_FOLDER

# A case that skips, for instance because SEGMENTOR_LOCKED_FOLDER did not reach it, checked
# nothing, so it fails the run, as does a run in which no case passed.
checkRun() {
    status=$1
    log=$2
    if grep -a '^\[  SKIPPED \]' "$log" >&2; then
        echo "FAIL: the cases above were skipped" >&2
        exit 1
    fi
    if ! grep -aq '^\[  PASSED  \] [1-9]' "$log"; then
        echo "FAIL: no case passed" >&2
        exit 1
    fi
    exit "$status"
}

log=$work/tests.log
if [ "$(id -u)" -ne 0 ]; then
    chmod 555 "$locked"
    status=0
    "$wineRun" "$tests" "$filter" >"$log" 2>&1 || status=$?
    cat "$log"
    checkRun $status "$log"
fi

asNobody() {
    setpriv --reuid=$nobody --regid=$nobody --clear-groups \
        env HOME="$work/home" WINEPREFIX="$work/home/wine" WINEDEBUG=-all \
        WINEDLLOVERRIDES="mscoree,mshtml=" "$@"
}
mkdir "$work/home" "$work/bin"
cp "$tests" "$work/bin/"
chmod -R a+rX "$work/bin"
chown -R $nobody "$work/home" "$locked/writable.sav" "$locked/linked.sav"
chmod 555 "$locked"
asNobody wineboot -i >/dev/null 2>&1
status=0
asNobody wine "$work/bin/$(basename "$tests")" "$filter" >"$log" 2>&1 || status=$?
asNobody wineserver -w
cat "$log"
checkRun $status "$log"
