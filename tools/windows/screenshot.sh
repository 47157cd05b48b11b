#!/usr/bin/env bash
# Makes the README's picture of the Windows edition from the real segmentor.exe under Wine, in
# Xvfb with openbox: docs/segmentor-windows.png, the window with the digit 2 composed and segment
# h being rewired.
#
# Usage: tools/windows/screenshot.sh [BUILD_WIN_FOLDER]   (default: build-win, after make windows)
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
readonly ROOT
readonly WIN_BUILD=${1:-$ROOT/build-win}
readonly BINARY=$WIN_BUILD/segmentor.exe
WINE_RUN=$WIN_BUILD/wine-run

source "$ROOT/tests/e2e/x_session.sh"
source "$ROOT/tests/e2e/segmentor_screen.sh"
source "$ROOT/tests/windows/wine_session.sh"

WORK_DIR=$(mktemp -d)

cleanup() {
    wine_stop
    x_session_stop
    rm -rf "$WORK_DIR"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

die() {
    echo "screenshot.sh: $*" >&2
    exit 1
}

# Saves the window with the frame openbox gives it, cut out of a new screenshot.
save_window() {
    local frame x y width height
    frame=$(frame_window_id "$APP_WINDOW")
    read -r x y width height <<<"$(window_geometry "$frame")"
    take_screenshot
    convert "$SHOT" -crop "${width}x${height}+$x+$y" +repage "$1"
    echo "wrote $1 (${width}x$height)"
}

main() {
    [[ -f $BINARY ]] || die "no program at $BINARY; build it first (make windows)"
    mkdir -p "$WORK_DIR/app" "$ROOT/docs"
    cp "$BINARY" "$WORK_DIR/app/segmentor.exe"
    wine_prefix_make "$WORK_DIR/wine"
    x_session_start "$WORK_DIR/session"
    cd "$WORK_DIR/app"
    wine_app_start segmentor.exe ||
        die "the program did not open its window:"$'\n'"$(cat "$WORK_DIR/session/app.log")"
    locate_client
    poll_until 10 segments_show "" || die "the window did not show a dark digit"
    local segment
    for segment in a b g e d; do
        click_segment "$segment" 1
    done
    poll_until 10 segments_show "abdeg" || die "the digit 2 did not light"
    click_segment h 3
    poll_until 10 sett_shown || die "the Settings group did not open"
    save_window "$ROOT/docs/segmentor-windows.png"
}

main
