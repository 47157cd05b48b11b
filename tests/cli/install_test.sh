#!/bin/sh
# Installs the build into a scratch prefix and checks that both programs, a valid menu entry, the
# icons, the software-centre metadata, the man pages and the completion land where a freedesktop
# desktop, man and bash-completion look for them under that prefix.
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

# The same files as the Debian package installs under /usr.
for file in \
    share/icons/hicolor/scalable/apps/segmentor.svg \
    share/metainfo/org.example.segmentor.metainfo.xml \
    share/bash-completion/completions/segcode \
    share/doc/segmentor/copyright; do
    [ -s "$prefix/$file" ] || fail "$file is missing or empty"
done
for file in share/man/man1/segmentor.1.gz share/man/man1/segcode.1.gz \
    share/doc/segmentor/changelog.gz; do
    gzip -t "$prefix/$file" 2>/dev/null || fail "$file is missing or not gzip-compressed"
done
# man finds the pages through the prefix's bin folder on PATH, as for ~/.local/bin.
page=$(env -u MANPATH PATH="$prefix/bin:$PATH" man -w segcode 2>&1)
[ "$page" = "$prefix/share/man/man1/segcode.1.gz" ] || fail "man -w segcode finds '$page'"

# The installed segcode runs from its new place; no settings file lies beside it yet.
output=$("$prefix/bin/segcode" encode abdeg 2>&1) || fail "the installed segcode failed: $output"
[ "$output" = "218. ,   0xDA
0b11011010" ] || fail "the installed segcode printed '$output'"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed"
