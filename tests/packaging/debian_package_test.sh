#!/usr/bin/env bash
# Checks the package that `make deb` built, with Debian's own tools: its files and their modes,
# its control fields, that its dependencies exist and cover every library the programs link,
# lintian, and the unpacked programs, man pages, menu metadata and completion at work.
# Usage: debian_package_test.sh PACKAGE_PATH_FILE PACKAGING_SOURCE_DIR
#   PACKAGE_PATH_FILE is package-path.txt in the build folder of `make deb`.
set -uo pipefail
export LC_ALL=C.UTF-8

readonly PATH_FILE=$1 PACKAGING=$2
readonly HERE=$(dirname "$(realpath "$0")")

if [[ ! -f $PATH_FILE ]]; then
    echo "FAIL: $PATH_FILE is missing; build the package first with 'make deb'" >&2
    exit 1
fi
readonly DEB=$(<"$PATH_FILE")
[[ -f $DEB ]] || { echo "FAIL: no package at $DEB; run 'make deb'" >&2; exit 1; }
echo "package: $DEB"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
readonly ROOT=$WORK/root

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Every file of the package with its mode and owner; folders are left to dpkg.
readonly EXPECTED_FILES="\
-rwxr-xr-x root/root ./usr/bin/segcode
-rwxr-xr-x root/root ./usr/bin/segmentor
-rw-r--r-- root/root ./usr/share/applications/segmentor.desktop
-rw-r--r-- root/root ./usr/share/bash-completion/completions/segcode
-rw-r--r-- root/root ./usr/share/doc/segmentor/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/segmentor/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/segmentor.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/segmentor.svg
-rw-r--r-- root/root ./usr/share/man/man1/segcode.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/segmentor.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/org.example.segmentor.metainfo.xml"

files=$(dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort -k3)
[[ $files == "$EXPECTED_FILES" ]] ||
    fail "the package's files differ from the expected list:"$'\n'"$(diff <(echo "$EXPECTED_FILES") <(echo "$files"))"
dirs=$(dpkg-deb -c "$DEB" | awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")')
[[ -z $dirs ]] || fail "folders not 0755 root/root:"$'\n'"$dirs"

# Control fields. The version is the changelog's, and dpkg's own parser reads both.
field() { dpkg-deb -f "$DEB" "$1"; }
[[ $(field Package) == segmentor ]] || fail "the package is named '$(field Package)'"
changelog_version=$(dpkg-parsechangelog -l "$PACKAGING/changelog" -S Version)
[[ $(field Version) == "$changelog_version" ]] ||
    fail "the package is version '$(field Version)', the changelog's newest entry '$changelog_version'"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] ||
    fail "the package is for '$(field Architecture)', this machine is $(dpkg --print-architecture)"
[[ $(basename "$DEB") == "segmentor_$(field Version)_$(field Architecture).deb" ]] ||
    fail "the file is named $(basename "$DEB")"

# Dependencies: each one (or one of its alternatives) is a package apt knows, in a version that
# satisfies the relation given.
depends=$(field Depends)
declare -A depended=()
IFS=',' read -ra entries <<<"$depends"
for entry in "${entries[@]}"; do
    met=""
    IFS='|' read -ra alternatives <<<"$entry"
    for alternative in "${alternatives[@]}"; do
        read -r name relation version <<<"$(sed -E 's/[()]/ /g' <<<"$alternative")"
        depended[$name]=1
        candidate=$(apt-cache policy "$name" 2>/dev/null | awk '/Candidate:/ { print $2 }')
        [[ -n $candidate && $candidate != "(none)" ]] || continue
        if [[ -z $relation ]] || dpkg --compare-versions "$candidate" "$relation" "$version"; then
            met=1
        fi
    done
    [[ -n $met ]] || fail "the dependency '${entry# }' names no package apt can install"
done
# What no linker sees must be declared by hand: the X11 platform plug-in and the window's font.
for runtime in qt6-qpa-plugins fonts-dejavu-core; do
    [[ -n ${depended[$runtime]-} ]] || fail "the package does not depend on $runtime"
done
# apt resolves the whole package as `apt-get install ./file.deb` would, without installing it.
simulation=$(apt-get -s -o Debug::NoLocking=1 install "$DEB" 2>&1) ||
    fail "apt cannot install the package:"$'\n'"$simulation"

dpkg-deb -x "$DEB" "$ROOT" || fail "dpkg-deb cannot unpack the package"

# Every library a program links is found, and comes from a package the package depends on.
for program in segcode segmentor; do
    binary=$ROOT/usr/bin/$program
    missing=$(ldd "$binary" 2>&1 | grep 'not found')
    [[ -z $missing ]] || fail "$program links libraries that are not there:"$'\n'"$missing"
    for library in $(readelf -d "$binary" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
        path=$(ldd "$binary" | awk -v lib="$library" '$1 == lib { print $3 }')
        owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")" 2>/dev/null)
        owner=${owner%%:*}
        [[ -n $owner && -n ${depended[$owner]-} ]] ||
            fail "$program links $library (from '${owner:-no package}'), not among the dependencies"
    done
done

# lintian: neither errors nor warnings (lintian's informational notes are printed, not failed on).
report=$(lintian --fail-on error,warning --tag-display-limit 0 -I "$DEB" 2>&1)
status=$?
echo "lintian:"$'\n'"$report"
((status == 0)) || fail "lintian reports errors or warnings"

# The unpacked programs run. HOME is a scratch folder, so at first no settings file is found.
export HOME=$WORK/home XDG_CONFIG_HOME=
mkdir -p "$HOME"
version=$("$ROOT/usr/bin/segcode" --version 2>&1)
[[ $version == "segcode $(field Version)" ]] || fail "segcode --version printed '$version'"
encoded=$("$ROOT/usr/bin/segcode" encode abdeg 2>&1)
[[ $encoded == $'218. ,   0xDA\n0b11011010' ]] || fail "segcode encode abdeg printed '$encoded'"
# The packaged programs keep the wiring in the configuration folder only: a file beside them is
# never read, even in a folder they may write. Here the folder's file wires a to Q0 with Invert
# on, so a lights as 0x01 and reads 0xFE; the file beside would give 0x80.
mkdir -p "$HOME/.config/segmentor"
printf '%s\r\n%s\r\n' "   1   2   4   8  16  32  64 128" TRUE >"$HOME/.config/segmentor/segmentor.sav"
printf '%s\r\n%s\r\n' " 128 128 128 128 128 128 128 128" FALSE >"$ROOT/usr/bin/segmentor.sav"
touch -d "2001-01-01 00:00" "$ROOT/usr/bin/segmentor.sav"
encoded=$("$ROOT/usr/bin/segcode" encode a 2>&1)
[[ $encoded == $'254. ,   0xFE\n0b11111110' ]] ||
    fail "segcode encode a printed '$encoded', not the byte of ~/.config/segmentor/segmentor.sav"
# The window program starts and keeps running until it is stopped.
QT_QPA_PLATFORM=offscreen timeout 3 "$ROOT/usr/bin/segmentor" >"$WORK/segmentor.log" 2>&1
status=$?
((status == 124)) || fail "segmentor ended by itself with status $status: $(<"$WORK/segmentor.log")"
written=$(find "$ROOT" -newer "$DEB" -type f)
[[ -z $written ]] || fail "running the programs wrote into the package's tree: $written"

# The menu entry, its icon and the software-centre metadata, as a software centre reads them.
tree=$(appstreamcli validate-tree --no-net "$ROOT" 2>&1) ||
    fail "appstreamcli rejects the installed tree:"$'\n'"$tree"
desktop-file-validate "$ROOT/usr/share/applications/segmentor.desktop" ||
    fail "desktop-file-validate rejects the installed menu entry"

# The installed, compressed man pages, as man reads them.
bash "$HERE/man_pages_test.sh" "$ROOT"/usr/share/man/man1/*.1.gz ||
    fail "the installed man pages do not render cleanly"

# bash-completion finds the completion where the package puts it, through XDG_DATA_DIRS.
loaded=$(XDG_DATA_DIRS=$ROOT/usr/share BASH_COMPLETION_USER_DIR=$WORK/none bash --norc -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion segcode && complete -p segcode' 2>&1)
[[ $loaded == *"-F _segcode segcode"* ]] ||
    fail "bash-completion does not load the installed completion: $loaded"

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
