#!/usr/bin/env bash
# The installer in a fresh Wine prefix, as an administrator and a user would meet it: a silent
# install puts the files into Program Files\Segmentor, the Start-menu entry, the entry in Apps &
# features and segcode.exe on the PATH; the window started from the Start menu keeps its wiring
# in %APPDATA%\Segmentor and writes nothing beside itself; a silent uninstall takes everything
# away again but the user's wiring. The installed programs are those of the build that packed the
# installer (signed there, for a release) and the documents its own.
# Usage: msi_install_test.sh MSI VERSION MSI_BUILD_DIR WORK_DIR
set -euo pipefail
MSI=$(realpath "$1")
VERSION=$2
MSI_BUILD=$3
WORK=$4/msi-install
# shellcheck source=package_session.sh
source "$(dirname "$0")/package_session.sh"

# The names in a folder and its subfolders, sorted, on one line.
listing() {
    (cd "$1" && find . -mindepth 1 -printf '%P\n' | sort | tr '\n' ' ')
}

work_start "$MSI" "$WORK"
mkdir "$WORK/elsewhere"
trap 'wine_prefix_stop; x_session_stop' EXIT
# The X server comes first: Wine's first process in a prefix chooses the display for every later
# one, the window's too.
x_session_start "$WORK/x"
wine_prefix_start "$WORK"

[[ -f $MSI_BUILD/segmentor.exe ]] || fail "no build at $MSI_BUILD; make windows-packages makes it"
files=(LICENSE.txt README.txt segcode.exe segmentor.exe)

[[ -z $(run_in_cmd "$WORK/elsewhere" segcode --version) ]] ||
    fail "segcode ran by its bare name before the install"

wine msiexec /i "$MSI" /qn /l*v "$WORK/install.log" ||
    fail "msiexec /i exited with $? (log in $WORK/install.log)"

# The files, and nothing else, in Program Files\Segmentor.
install_dir=$(unix_path "$(windows_env ProgramW6432)\\Segmentor")
[[ $(listing "$install_dir") == "${files[*]} " ]] ||
    fail "Program Files\\Segmentor holds '$(listing "$install_dir")', not '${files[*]}'"
for program in segcode.exe segmentor.exe; do
    same_program "$install_dir/$program" "$MSI_BUILD/$program" ||
        fail "the installed $program is not the build's"
done
for document in LICENSE.txt README.txt; do
    cmp -s "$install_dir/$document" "$MSI_BUILD/packaging/windows/documents/$document" ||
        fail "the installed $document is not the build's"
done

# The Start-menu entry.
mapfile -t entries < <(start_menu_entries)
((${#entries[@]} == 1)) || fail "the Start menu has ${#entries[@]} entries named Segmentor"

# Apps & features: one entry with the name, version, publisher, help link and icon.
mapfile -t products < <(segmentor_entries)
((${#products[@]} == 1)) || fail "Apps & features lists ${#products[@]} Segmentor entries"
read -r key shown_version <<<"${products[0]}"
[[ $shown_version == "$VERSION" ]] || fail "Apps & features shows version $shown_version"
[[ $(reg_value "$key" Publisher) == "The Segmentor developers" ]] ||
    fail "the publisher is '$(reg_value "$key" Publisher)'"
[[ $(reg_value "$key" HelpLink) == https://segmentor.example.org/ ]] ||
    fail "the help link is '$(reg_value "$key" HelpLink)'"
product_code=${key##*\\}
# Windows Installer keeps a product's registration under its code with each of the GUID's groups
# reversed (the last two in pairs of digits); Apps & features takes the product's icon from there.
packed=$(sed -E 's/[{}]//g' <<<"$product_code" | awk -F- '{
    s = ""; for (i = 1; i <= 3; i++) { for (j = length($i); j > 0; j--) s = s substr($i, j, 1) }
    rest = $4 $5; for (j = 1; j < length(rest); j += 2) s = s substr(rest, j + 1, 1) substr(rest, j, 1)
    print s }')
icon=$(reg_value "$PRODUCTS_KEY\\$packed" ProductIcon)
[[ -n $icon && -s $(unix_path "$icon") ]] || fail "Apps & features has no icon ('$icon')"

# segcode.exe by its bare name, in a new command prompt in another folder.
((($(path_entries_with_segmentor)) == 1)) ||
    fail "PATH is '$(reg_value "$ENVIRONMENT_KEY" PATH)'"
version_line=$(run_in_cmd "$WORK/elsewhere" segcode --version)
[[ $version_line == "segcode $VERSION" ]] ||
    fail "segcode --version by its bare name printed '$version_line'"

# The window, started from the Start menu: a press, Invert, and the close box.
wine start /unix "${entries[0]}"
window_wait
press_segment_invert_and_close
sav=$(unix_path "$(windows_env APPDATA)\\Segmentor\\segmentor.sav")
[[ -f $sav ]] || fail "the window wrote no %APPDATA%\\Segmentor\\segmentor.sav"
cmp -s "$sav" <(expected_sav) || fail "segmentor.sav holds $(od -c "$sav")"
[[ $(listing "$install_dir") == "${files[*]} " ]] ||
    fail "the window wrote into Program Files\\Segmentor: '$(listing "$install_dir")'"

# The silent uninstall.
wine msiexec /x "$MSI" /qn /l*v "$WORK/uninstall.log" ||
    fail "msiexec /x exited with $? (log in $WORK/uninstall.log)"
[[ ! -e $install_dir ]] || fail "Program Files\\Segmentor is still there: '$(listing "$install_dir")'"
mapfile -t entries < <(start_menu_entries)
((${#entries[@]} == 0)) || fail "the Start-menu entry is still there: ${entries[*]}"
mapfile -t products < <(segmentor_entries)
((${#products[@]} == 0)) || fail "Apps & features still lists ${products[*]}"
((($(path_entries_with_segmentor)) == 0)) ||
    fail "PATH still names Segmentor: '$(reg_value "$ENVIRONMENT_KEY" PATH)'"
[[ -z $(run_in_cmd "$WORK/elsewhere" segcode --version) ]] ||
    fail "segcode still runs by its bare name after the uninstall"
cmp -s "$sav" <(expected_sav) || fail "the uninstall changed or removed the user's segmentor.sav"

echo "the installer installs, the installed window keeps its wiring in %APPDATA%, and the uninstall leaves only that"
