#!/usr/bin/env bash
# Makes the README's pictures from the real program under Xvfb and openbox:
#   docs/segmentor.png      the window as first opened, without a settings file;
#   docs/settings-open.png  the window after a left press on segment a and a right press on b.
#
# Usage: tools/screenshots.sh [SEGMENTOR_BINARY]   (default: build/segmentor)
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
readonly ROOT
readonly BINARY=${1:-$ROOT/build/segmentor}

source "$ROOT/tests/e2e/x_session.sh"
source "$ROOT/tests/e2e/segmentor_screen.sh"

WORK_DIR=$(mktemp -d)

cleanup() {
    x_session_stop
    rm -rf "$WORK_DIR"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

die() {
    echo "screenshots.sh: $*" >&2
    exit 1
}

# Saves the window with its frame, cut out of a new screenshot.
save_window() {
    local frame x y width height
    frame=$(frame_window_id "$APP_WINDOW")
    read -r x y width height <<<"$(window_geometry "$frame")"
    take_screenshot
    convert "$SHOT" -crop "${width}x${height}+$x+$y" +repage "$1"
    echo "wrote $1 (${width}x$height)"
}

main() {
    [[ -x $BINARY ]] || die "no program at $BINARY; build it first (make build)"
    mkdir -p "$WORK_DIR/app" "$ROOT/docs"
    cp "$BINARY" "$WORK_DIR/app/segmentor"
    x_session_start "$WORK_DIR/session"
    app_start "$WORK_DIR/app/segmentor" ||
        die "the program did not open its window:"$'\n'"$(cat "$WORK_DIR/session/app.log")"
    poll_until 5 frame_in_place || echo "screenshots.sh: the frame is not at ($FRAME_GEOMETRY)" >&2
    locate_client
    poll_until 10 segments_show "" || die "the window did not show a dark digit"
    save_window "$ROOT/docs/segmentor.png"

    click_segment a 1
    poll_until 10 segments_show "a" || die "segment a did not light"
    click_segment b 3
    poll_until 10 sett_shown || die "the Settings group did not open"
    save_window "$ROOT/docs/settings-open.png"
}

main
