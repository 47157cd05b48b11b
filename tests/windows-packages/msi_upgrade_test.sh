#!/usr/bin/env bash
# Upgrades and downgrades in a fresh Wine prefix. The package's own files are built into an older
# and a newer package by the same script that built it; then a newer package installed over an
# older one replaces it, leaving one entry in Apps & features, one PATH entry and every file, and
# an older package over a newer one is refused with a message.
# The package's files come from the package; its icon file, which is not installed, from the build.
# Usage: msi_upgrade_test.sh MSI VERSION BUILD_MSI_SCRIPT SHORTCUT_ICON MSI_MESSAGES_EXE WORK_DIR
set -euo pipefail
MSI=$(realpath "$1")
VERSION=$2
BUILD_MSI=$3
SHORTCUT_ICON=$4
MSI_MESSAGES=$5
WORK=$6/msi-upgrade
# shellcheck source=package_session.sh
source "$(dirname "$0")/package_session.sh"

work_start "$MSI" "$WORK"
trap 'wine_prefix_stop; x_session_stop' EXIT

msiextract -C "$WORK/content" "$MSI" >/dev/null
content=$WORK/content/Segmentor
cp "$SHORTCUT_ICON" "$content/shortcut-icon.exe"
IFS=. read -r major _ <<<"$VERSION"
older=0.0.1
newer=$((major + 1)).0
for version in "$older" "$newer"; do
    sh "$BUILD_MSI" "$version" "$content" "$WORK/Segmentor-$version-x64.msi"
done

# The installer's message box needs a display, and Wine's first process chooses it for all.
x_session_start "$WORK/x"
wine_prefix_start "$WORK"
install_dir=$(unix_path "$(windows_env ProgramW6432)\\Segmentor")

# Installs a package and checks the one entry and the files it leaves.
install_and_check() {
    local package=$1 version=$2 log=$WORK/install-$2.log
    wine msiexec /i "$package" /qn /l*v "$log" ||
        fail "installing version $version exited with $? (log in $log)"
    check_installed "$version"
}

check_installed() {
    local version=$1 file
    mapfile -t products < <(segmentor_entries)
    [[ ${#products[@]} == 1 && ${products[0]##* } == "$version" ]] ||
        fail "with $version installed Apps & features lists: ${products[*]:-nothing}"
    for file in LICENSE.txt README.txt segcode.exe segmentor.exe; do
        cmp -s "$content/$file" "$install_dir/$file" || fail "with $version installed $file is missing"
    done
    (($(path_entries_with_segmentor) == 1)) ||
        fail "with $version installed PATH is '$(reg_value "$ENVIRONMENT_KEY" PATH)'"
}

install_and_check "$WORK/Segmentor-$older-x64.msi" "$older"
install_and_check "$MSI" "$VERSION"

# The downgrade: msiexec refuses it, and an installer's user interface would say why.
wine msiexec /i "$WORK/Segmentor-$older-x64.msi" /qn /l*v "$WORK/downgrade.log" &&
    fail "msiexec installed version $older over $VERSION"
check_installed "$VERSION"
messages=$(wine "$MSI_MESSAGES" "$WORK/Segmentor-$older-x64.msi" | tr -d '\r')
[[ $messages == *"A newer version of Segmentor is already installed."* ]] ||
    fail "the refused downgrade said: $messages"
[[ $messages == *"result 1603" ]] || fail "the refused downgrade ended with: $messages"
check_installed "$VERSION"

install_and_check "$WORK/Segmentor-$newer-x64.msi" "$newer"

echo "a newer package replaces an older one, and an older one is refused with a message"
