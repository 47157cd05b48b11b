#!/usr/bin/env bash
# The portable zip as a user meets it: it unpacks to the two programs of the default build and
# the two documents with Windows line ends; its window, started from the unpacked folder, keeps
# its wiring beside itself and nothing in %APPDATA%, and its segcode.exe reads that wiring.
# Usage: zip_test.sh ZIP VERSION SEGMENTOR_EXE SEGCODE_EXE WORK_DIR
set -euo pipefail
ZIP=$(realpath "$1")
VERSION=$2
SEGMENTOR_EXE=$3
SEGCODE_EXE=$4
WORK=$5/zip
# shellcheck source=package_session.sh
source "$(dirname "$0")/package_session.sh"

work_start "$ZIP" "$WORK"
trap 'wine_prefix_stop; x_session_stop' EXIT

names=$(unzip -Z1 "$ZIP" | sort | tr '\n' ' ')
[[ $names == "LICENSE.txt README.txt segcode.exe segmentor.exe " ]] ||
    fail "the zip holds '$names'"
# Unpacked into a folder of a user's own choosing, with a space and a dot in its name.
folder="$WORK/My Tools/Segmentor $VERSION"
mkdir -p "$folder"
unzip -q "$ZIP" -d "$folder"
same_program "$folder/segmentor.exe" "$SEGMENTOR_EXE" || fail "the zip's segmentor.exe is not the build's"
same_program "$folder/segcode.exe" "$SEGCODE_EXE" || fail "the zip's segcode.exe is not the build's"
for document in README.txt LICENSE.txt; do
    [[ -s $folder/$document ]] || fail "$document is empty"
    # Every line ends in CR LF, the last one too, and no CR stands alone.
    [[ $(tail -c 2 "$folder/$document" | od -An -c | tr -d ' ') == '\r\n' ]] ||
        fail "$document does not end with CR LF"
    lf=$(tr -cd '\n' <"$folder/$document" | wc -c)
    crlf=$(grep -c $'\r$' "$folder/$document" || true)
    cr=$(tr -cd '\r' <"$folder/$document" | wc -c)
    ((lf == crlf && cr == crlf)) || fail "$document has $lf LF, $cr CR and $crlf CR LF"
done
grep -q "version $VERSION" "$folder/README.txt" || fail "README.txt does not name version $VERSION"

x_session_start "$WORK/x"
wine_prefix_start "$WORK"
wine "$folder/segmentor.exe" >"$WORK/segmentor.log" 2>&1 &
window_wait
press_segment_invert_and_close
wait $! || fail "segmentor.exe exited with $?"

[[ -f $folder/segmentor.sav ]] || fail "the window wrote no segmentor.sav beside itself"
cmp -s "$folder/segmentor.sav" <(expected_sav) ||
    fail "segmentor.sav holds $(od -c "$folder/segmentor.sav")"
appdata=$(unix_path "$(windows_env APPDATA)\\Segmentor")
[[ ! -e $appdata ]] || fail "the portable window wrote into %APPDATA%\\Segmentor"

# segcode.exe, started from elsewhere, takes the wiring from the file beside it.
mkdir -p "$WORK/elsewhere"
(cd "$WORK/elsewhere" && wine "$folder/segcode.exe" wiring --format sav) >"$WORK/segcode.sav" ||
    fail "segcode.exe wiring exited with $?"
cmp -s "$WORK/segcode.sav" <(expected_sav) ||
    fail "segcode.exe read the wiring as $(od -c "$WORK/segcode.sav")"

echo "the zip unpacks to its four files, and its window keeps its wiring beside itself"
