# shellcheck shell=bash disable=SC2034 # the variables set here are read by the sourcing script
# Helpers for the Windows package tests: a Wine prefix of the test's own, made fresh, what Windows
# shows in it (registry values, folders, the Start menu, PATH), and the window program driven in
# a private X server as a person would. Source this file from a bash script that runs with
# `set -euo pipefail`.

# shellcheck source=../e2e/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/x_session.sh"
# shellcheck source=../e2e/segmentor_screen.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/segmentor_screen.sh"

readonly UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
readonly ENVIRONMENT_KEY='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
readonly PRODUCTS_KEY='HKLM\Software\Classes\Installer\Products'
readonly WINDOW_CAPTION='Сегментор'

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Checks that the package a test needs is there, and makes the test's work folder anew.
work_start() {
    local package=$1 work=$2
    [[ -f $package ]] || fail "no package at $package; make windows-packages builds it"
    rm -rf "$work"
    mkdir -p "$work"
}

# Whether a program in a package is the build's: the same bytes, or the same once the signature
# that a release adds to it (packaging/windows/sign.sh) is taken off again.
same_program() {
    local packaged=$1 built=$2 unsigned same=0
    cmp -s "$packaged" "$built" && return 0
    unsigned=$(mktemp -d)
    osslsigncode remove-signature -in "$packaged" -out "$unsigned/program.exe" >/dev/null 2>&1 &&
        cmp -s "$unsigned/program.exe" "$built" || same=1
    rm -rf "$unsigned"
    return $same
}

# Makes a fresh Wine prefix in DIR/wine with its own home folder DIR/home. Wine's menu builder is
# off, so that no Start-menu entry reaches the real desktop's menus, and .NET and the HTML engine
# are off, whose installers would ask for a download.
wine_prefix_start() {
    local dir=$1
    export WINEPREFIX=$dir/wine HOME=$dir/home WINEDEBUG=-all
    export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
    wine_prefix_stop
    rm -rf "$WINEPREFIX" "$HOME"
    mkdir -p "$HOME"
    wineboot -i >"$dir/wineboot.log" 2>&1 || { cat "$dir/wineboot.log" >&2; fail "wineboot failed"; }
}

# Ends every process of the test's prefix, its Wine server among them.
wine_prefix_stop() {
    if [[ -d ${WINEPREFIX:-} ]]; then
        wineserver -k 2>/dev/null || true
    fi
}

# Waits until every program started in the prefix has ended.
wine_wait_idle() {
    timeout 30 wineserver -w || fail "programs in the Wine prefix did not end"
}

# The Unix path of a Windows path in the prefix.
unix_path() {
    winepath -u "$1" 2>/dev/null
}

# An environment variable as a new Windows program sees it (PATH, APPDATA, ProgramData…).
windows_env() {
    wine cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'
}

# The data of one registry value, or nothing when the key or the value is missing.
reg_value() {
    local key=$1 name=$2
    wine reg query "$key" /v "$name" 2>/dev/null | tr -d '\r' |
        awk -v name="$name" 'BEGIN { FS = "    " } $2 == name { print $4 }'
}

# The uninstall entries (Apps & features) named Segmentor, one "KEY VERSION" a line.
segmentor_entries() {
    wine reg query "$UNINSTALL_KEY" /s 2>/dev/null | tr -d '\r' | awk 'BEGIN { FS = "    " }
        /^HKEY_/ { key = $0; name = ""; version = "" }
        $2 == "DisplayName" { name = $4 }
        $2 == "DisplayVersion" { version = $4 }
        name == "Segmentor" && version != "" { print key, version; name = "" }'
}

# The entries of the system PATH, as the registry keeps it, that hold segcode.exe's folder.
path_entries_with_segmentor() {
    reg_value "$ENVIRONMENT_KEY" PATH | tr ';' '\n' | grep -ci 'segmentor' || true
}

# Every Start-menu entry named Segmentor: Windows shows the all-users Programs folder and the
# user's together as one menu.
start_menu_entries() {
    local folder
    for folder in "$(windows_env ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs" \
        "$(windows_env APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"; do
        folder=$(unix_path "$folder")
        [[ -e $folder/Segmentor.lnk ]] && echo "$folder/Segmentor.lnk"
    done
    return 0
}

# Runs a command line in a new command prompt in FOLDER, as typed there, and prints its standard
# output. The prompt's status does not tell whether the command was found.
run_in_cmd() {
    local folder=$1
    shift
    (cd "$folder" && wine cmd /c "$*" 2>/dev/null) | tr -d '\r'
}

# The window: found among the visible windows by its caption. Wine's X window is the client area,
# so its corner is the origin of the design's places.
find_window() {
    APP_WINDOW=$(xdotool search --onlyvisible --name "^$WINDOW_CAPTION\$" 2>/dev/null | head -n 1)
    [[ -n $APP_WINDOW ]]
}

window_wait() {
    poll_until 30 find_window || { screenshot "$SESSION_DIR/no-window.png"; fail "no window appeared"; }
    locate_client
}

segment_b_lit() {
    local left top width height
    read -r left top width height <<<"${SEGMENTS[b]}"
    take_screenshot
    [[ $(client_colours $((left + 1)) $((top + 1)) $((width - 2)) $((height - 2))) == "#FF0000" ]]
}

# A left press on segment b lights it; a press on the Invert box (155, 260, 56 × 26) checks it.
# Then the window is closed with its close box, and the program ends.
press_segment_invert_and_close() {
    local left top width height
    read -r left top width height <<<"${SEGMENTS[b]}"
    click_at $((CLIENT_X + left + width / 2)) $((CLIENT_Y + top + height / 2)) 1
    poll_until 10 segment_b_lit || fail "segment b did not light after a press (see $SHOT)"
    click_at $((CLIENT_X + 155 + 28)) $((CLIENT_Y + 260 + 13)) 1
    wmctrl -i -c "$APP_WINDOW"
    wine_wait_idle
}

# What the window writes for the default wiring with Invert checked.
expected_sav() {
    printf '  16  64   1   8   2  32 128   4\r\nTRUE\r\n'
}
