#!/bin/sh
# The icons kept in the repository are the ones packaging/draw_icon.py draws from its one design:
# the Linux menu icon (PNG and SVG) and the Windows icon at every size. A changed design or a hand
# edit to one of the files shows here; run the script again to draw them all anew.
# Usage: icons_drawn_test.sh PACKAGING_DIR
set -eu
packaging=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$packaging/draw_icon.py" "$work"
status=0
for icon in segmentor.png segmentor.svg windows/segmentor.ico; do
    if cmp -s "$work/$icon" "$packaging/$icon"; then
        echo "$icon: as drawn"
    else
        echo "FAIL: packaging/$icon is not what draw_icon.py draws" >&2
        status=1
    fi
done
exit $status
