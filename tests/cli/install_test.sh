#!/bin/sh
# Installs the build into a scratch prefix and checks that both programs, a valid menu entry and
# the icon land where a freedesktop menu finds them.
# Usage: install_test.sh CMAKE BUILD_DIR DESKTOP_FILE_VALIDATE
set -eu

cmake=$1
build=$2
validate=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for program in segmentor segcode; do
    [ -f "$prefix/bin/$program" ] && [ -x "$prefix/bin/$program" ] ||
        fail "bin/$program is missing or not executable"
done

desktop=$prefix/share/applications/segmentor.desktop
if [ -f "$desktop" ]; then
    "$validate" "$desktop" || fail "desktop-file-validate rejects segmentor.desktop"
    grep -qx 'Exec=segmentor' "$desktop" || fail "the entry does not run segmentor"
    grep -qx 'Icon=segmentor' "$desktop" || fail "the entry does not name the segmentor icon"
else
    fail "share/applications/segmentor.desktop is missing"
fi

icon=$prefix/share/icons/hicolor/32x32/apps/segmentor.png
if [ -f "$icon" ]; then
    # The signature, then the IHDR chunk whose first eight data bytes are width and height.
    signature=$(od -An -tx1 -N8 "$icon" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || fail "the icon is not a PNG"
    size=$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')
    [ "$size" = 0000002000000020 ] || fail "the icon is not 32x32 (IHDR size $size)"
else
    fail "share/icons/hicolor/32x32/apps/segmentor.png is missing"
fi

# The installed segcode runs from its new place; no settings file lies beside it yet.
output=$("$prefix/bin/segcode" encode abdeg 2>&1) || fail "the installed segcode failed: $output"
[ "$output" = "218. ,   0xDA
0b11011010" ] || fail "the installed segcode printed '$output'"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
