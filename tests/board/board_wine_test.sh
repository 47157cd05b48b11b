#!/bin/bash
# segcode.exe under Wine against the simulated Uno, through the COM port COM7 that a link in the
# Wine prefix makes of the board's pseudo-terminal: segcode_board_test.py with --wine, in a Wine
# prefix of the test's own.
# Usage: board_wine_test.sh WINE_RUN SEGCODE_EXE LINUX_SEGCODE SIMULATED_BOARD FIRMWARE.elf
set -euo pipefail

WINE_RUN=$1
segcode=$2
linux=$3
harness=$4
firmware=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for file in "$linux" "$harness" "$firmware"; do
    [[ -e $file ]] || { echo "$file is missing: build the Linux build first" >&2; exit 1; }
done

work=$(mktemp -d)
# shellcheck source=../windows/wine_session.sh
source "$here/../windows/wine_session.sh"
trap 'wine_stop; rm -rf "$work"' EXIT
wine_prefix_make "$work/wine"
export WINEPREFIX=$WINE_TEST_PREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's server and services start with the first program and outlive it; started here, they hold
# none of the output of the programs under test.
wineserver -p >"$work/wine.log" 2>&1
wine cmd /c exit >>"$work/wine.log" 2>&1
python3 "$here/segcode_board_test.py" --wine "$WINE_RUN" --linux "$linux" "$segcode" "$harness" \
    "$firmware" 2,3,4,5,6,7,8,9
