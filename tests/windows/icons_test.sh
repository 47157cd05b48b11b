#!/usr/bin/env bash
# The programs' icon as Explorer, the task bar and Start read it: each program file carries the
# icon MAINICON with one image of 32 bits a pixel at each size Windows asks for at the screen
# scalings it offers, read back with icoutils' wrestool and icotool. Each image is the one drawn
# for that size (packaging/windows/segmentor.ico, from packaging/draw_icon.py), never one scaled
# from another, and the 32-pixel one is the Linux menu icon pixel for pixel, so that every
# edition shows one design.
# Usage: icons_test.sh PACKAGING_DIR PROGRAM...
set -euo pipefail
readonly PACKAGING=$1
shift
readonly SIZES="16 20 24 32 40 48 64 256"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sizes of an icon file's images, one "SIZExSIZEx32" a line in the file's order.
images() {
    icotool -l "$1" | sed -E 's/.*--width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+).*/\1x\2x\3/'
}

expected_images() {
    local size
    for size in $SIZES; do echo "${size}x${size}x32"; done
}

mkdir "$work/drawn"
icotool -x -o "$work/drawn" "$PACKAGING/windows/segmentor.ico"
[[ $(images "$PACKAGING/windows/segmentor.ico") == "$(expected_images)" ]] ||
    fail "segmentor.ico holds $(images "$PACKAGING/windows/segmentor.ico" | tr '\n' ' ')"
differences=$(compare -metric AE "$work"/drawn/*_32x32x32.png "$PACKAGING/segmentor.png" null: 2>&1) ||
    true
[[ $differences == 0 ]] ||
    fail "the 32-pixel image differs from the Linux icon in $differences pixels"
echo "segmentor.ico: $(expected_images | tr '\n' ' ')the 32-pixel one the Linux icon's pixels"

for program in "$@"; do
    name=$(basename "$program")
    icon=$work/$name.ico
    wrestool -x --type=group_icon --name=MAINICON "$program" >"$icon" ||
        fail "$name carries no icon MAINICON"
    [[ $(images "$icon") == "$(expected_images)" ]] ||
        fail "$name's icon holds $(images "$icon" | tr '\n' ' ')"
    mkdir "$work/$name"
    icotool -x -o "$work/$name" "$icon"
    for drawn in "$work"/drawn/*.png; do
        size=${drawn##*_}
        cmp -s "$drawn" "$work/$name/"*"_$size" || fail "$name's ${size%.png} image is not the drawn one"
    done
    echo "$name: the drawn image at every size"
done
echo PASS
