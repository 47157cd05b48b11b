# shellcheck shell=bash
# The Segmentor window as it appears on the screen: where its controls lie, reading their colours
# from a screenshot, and pointing at them with the mouse. Source it after x_session.sh; call
# locate_client once the window has settled before using the rest.

# Places in client coordinates: left top width height.
declare -rA SEGMENTS=(
    [a]="50 15 91 21" [b]="145 30 21 71" [c]="145 120 21 71" [d]="50 190 91 21"
    [e]="25 120 21 71" [f]="25 30 21 71" [g]="50 95 91 21" [h]="180 190 21 21"
)
readonly SETT_PLACE=(260 15 66 181)
readonly LABEL1_PLACE=(10 255 131 36)

# The outer frame's designed place and size: "x y width height".
readonly FRAME_GEOMETRY="124 142 339 343"

CLIENT_X=0
CLIENT_Y=0
SHOT=""
SHOT_COUNT=0

frame_in_place() {
    [[ $(window_geometry "$(frame_window_id "$APP_WINDOW")") == "$FRAME_GEOMETRY" ]]
}

# Takes the screen position of the client area from the program's window.
locate_client() {
    read -r CLIENT_X CLIENT_Y _ _ <<<"$(window_geometry "$APP_WINDOW")"
}

# Takes a new screenshot into SHOT; the files are numbered in the session folder.
take_screenshot() {
    SHOT_COUNT=$((SHOT_COUNT + 1))
    SHOT=$SESSION_DIR/shot-$SHOT_COUNT.png
    screenshot "$SHOT"
}

# Crops a rectangle of SHOT given in client coordinates, then applies further convert options.
crop_client() {
    local left=$1 top=$2 width=$3 height=$4
    shift 4
    convert "$SHOT" -crop "${width}x${height}+$((CLIENT_X + left))+$((CLIENT_Y + top))" +repage "$@"
}

# The distinct colours (#RRGGBB, one per line) in a rectangle of SHOT.
client_colours() {
    crop_client "$@" -depth 8 -unique-colors txt:- | awk 'NR > 1 {print $3}'
}

# The colours of a rectangle's one-pixel outline, found by painting over its inside.
outline_colours() {
    local left=$1 top=$2 width=$3 height=$4
    crop_client "$@" -fill black -draw "rectangle 1,1 $((width - 2)),$((height - 2))" \
        -alpha off -depth 8 -unique-colors txt:- | awk 'NR > 1 {print $3}'
}

# A checksum of a rectangle of SHOT, to tell whether it has changed.
client_signature() {
    crop_client "$@" -format '%#' info:
}

# Empty when every segment in SHOT shows as expected (the lit ones red inside a black one-pixel
# outline, the others solid black), otherwise a line for each one that does not.
segment_mismatches() {
    local lit=$1 segment left top width height inside outline
    for segment in a b c d e f g h; do
        read -r left top width height <<<"${SEGMENTS[$segment]}"
        if [[ $lit == *$segment* ]]; then
            inside=$(client_colours $((left + 1)) $((top + 1)) $((width - 2)) $((height - 2)))
            outline=$(outline_colours "$left" "$top" "$width" "$height")
            [[ $inside == "#FF0000" && $outline == "#000000" ]] ||
                echo "$segment should be red inside a black outline; inside: ${inside//$'\n'/ }," \
                    "outline: ${outline//$'\n'/ }"
        else
            inside=$(client_colours "$left" "$top" "$width" "$height")
            [[ $inside == "#000000" ]] ||
                echo "$segment should be solid black; seen: ${inside//$'\n'/ }"
        fi
    done
}

# Whether a new screenshot shows exactly the given segments lit, e.g. "ab", or "" for none.
segments_show() {
    take_screenshot
    [[ -z $(segment_mismatches "$1") ]]
}

# Whether a new screenshot shows the Settings group: its place is plain background when hidden.
sett_shown() {
    take_screenshot
    [[ $(client_colours "${SETT_PLACE[@]}" | wc -l) -gt 1 ]]
}

sett_hidden() {
    ! sett_shown
}

# Whether a new screenshot shows a readout other than the one with the given signature.
readout_differs_from() {
    take_screenshot
    [[ $(client_signature "${LABEL1_PLACE[@]}") != "$1" ]]
}

# Clicks a point given in client coordinates with a mouse button (1 left, 2 middle, 3 right).
click_client() {
    local x=$1 y=$2 button=$3
    click_at $((CLIENT_X + x)) $((CLIENT_Y + y)) "$button"
}

# Clicks the middle of a segment.
click_segment() {
    local segment=$1 button=$2 left top width height
    read -r left top width height <<<"${SEGMENTS[$segment]}"
    click_client $((left + width / 2)) $((top + height / 2)) "$button"
}

# Presses the middle of a segment with the left button count times, 10 ms apart, far faster than
# a person clicks. (Synthetic clicks 1 ms apart are not all delivered as presses by the X server
# and Qt.)
burst_segment() {
    local segment=$1 count=$2 left top width height x y
    read -r left top width height <<<"${SEGMENTS[$segment]}"
    x=$((CLIENT_X + left + width / 2))
    y=$((CLIENT_Y + top + height / 2))
    xdotool mousemove "$x" "$y"
    poll_until 5 pointer_at "$x" "$y" || fail "the pointer did not reach $segment"
    xdotool click --repeat "$count" --delay 10 1
}

# Clicks the middle of item k of the Settings group with the left button; the items are 56 x 20,
# 8 pixels from the group's left edge and 15 + 20 k from its top.
click_sett_item() {
    local k=$1 left=${SETT_PLACE[0]} top=${SETT_PLACE[1]}
    click_client $((left + 8 + 28)) $((top + 15 + 20 * k + 10)) 1
}
