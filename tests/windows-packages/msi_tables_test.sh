#!/usr/bin/env bash
# The installer's tables as msitools read them: the product's name, version, publisher and fixed
# upgrade code, the 64-bit per-machine install into Program Files\Segmentor, the Start-menu
# shortcut with its icon, segcode.exe's PATH entry, and the upgrade rules that replace an older
# package and refuse a newer one's downgrade with a message.
# Usage: msi_tables_test.sh MSI VERSION
set -euo pipefail
MSI=$(realpath "$1")
VERSION=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[[ -f $MSI ]] || fail "no installer at $MSI; make windows-packages builds it"

# Every table as msidump writes it: the column names, their types, the table's name and keys,
# then one tab-separated row a line.
TABLES=$(mktemp -d)
trap 'rm -rf "$TABLES"' EXIT
# msidump writes the binary columns' data into the folder it runs in.
(cd "$TABLES" && msidump -d . "$MSI") >/dev/null

export_table() {
    [[ -f $TABLES/$1.idt ]] || fail "the package has no table $1"
    tr -d '\r' <"$TABLES/$1.idt"
}

# The rows of a table, without the three header lines.
rows() {
    export_table "$1" | tail -n +4
}

# The value of COLUMN in the row of TABLE whose key (first column) is KEY.
cell() {
    local table=$1 key=$2 column=$3
    export_table "$table" | awk -F'\t' -v key="$key" -v column="$column" '
        NR == 1 { for (i = 1; i <= NF; i++) if ($i == column) c = i }
        NR > 3 && $1 == key { print $c }'
}

# table | key | column | expected value
expectations=(
    "Property|ProductName|Value|Segmentor"
    "Property|ProductVersion|Value|$VERSION"
    "Property|Manufacturer|Value|The Segmentor developers"
    "Property|UpgradeCode|Value|{8112E7C4-868B-49E3-ADD8-47CD62B92C72}"
    "Property|ALLUSERS|Value|1"
    "Property|ARPHELPLINK|Value|https://segmentor.example.org/"
    "Directory|INSTALLDIR|Directory_Parent|ProgramFiles64Folder"
    "Directory|INSTALLDIR|DefaultDir|Segmentor"
    "Shortcut|StartMenuEntry|Directory_|ProgramMenuFolder"
    "Shortcut|StartMenuEntry|Name|Segmentor"
    "Environment|SegcodeOnPath|Name|=-*PATH"
    "Environment|SegcodeOnPath|Value|[~];[INSTALLDIR]"
)
for expectation in "${expectations[@]}"; do
    IFS='|' read -r table key column expected <<<"$expectation"
    actual=$(cell "$table" "$key" "$column")
    [[ $actual == "$expected" ]] || fail "$table $key $column is '$actual', not '$expected'"
done

msiinfo suminfo "$MSI" | grep -qx 'Template: x64;1033' || fail "the package is not for x64"

# Every file in a 64-bit component in Program Files\Segmentor.
for file in segmentor.exe segcode.exe README.txt LICENSE.txt; do
    component=$(cell File "$file" Component_)
    [[ -n $component ]] || fail "the package has no $file"
    [[ $(cell Component "$component" Directory_) == INSTALLDIR ]] || fail "$file is not in INSTALLDIR"
    (($(cell Component "$component" Attributes) & 256)) || fail "$file's component is not 64-bit"
done

# The shortcut starts segmentor.exe's feature and shows an icon stored in the package, named with
# the target's extension as advertised shortcuts need.
window_component=$(cell File segmentor.exe Component_)
[[ $(cell Shortcut StartMenuEntry Component_) == "$window_component" ]] ||
    fail "the shortcut does not start segmentor.exe"
[[ -n $(cell Feature "$(cell Shortcut StartMenuEntry Target)" Level) ]] ||
    fail "the shortcut's target is no feature"
icon=$(cell Shortcut StartMenuEntry Icon_)
[[ $icon == *.exe && -n $(rows Icon | awk -F'\t' -v icon="$icon" '$1 == icon') ]] ||
    fail "the shortcut's icon '$icon' is not in the Icon table"
[[ $(cell Property ARPPRODUCTICON Value) == "$icon" ]] || fail "Apps & features shows no icon"
[[ $(msiinfo extract "$MSI" "Icon.$icon" | head -c 2) == MZ ]] || fail "the icon is no program file"

# The PATH entry comes and goes with segcode.exe, within the install's own actions.
[[ $(cell Component "$(cell Environment SegcodeOnPath Component_)" KeyPath) == segcode.exe ]] ||
    fail "the PATH entry does not belong to segcode.exe"
sequence() {
    cell InstallExecuteSequence "$1" Sequence
}
for action in RemoveEnvironmentStrings WriteEnvironmentStrings; do
    step=$(sequence "$action")
    if [[ -z $step ]] || ((step < $(sequence InstallInitialize) || step > $(sequence InstallFinalize))); then
        fail "$action is not within the install (${step:-missing})"
    fi
done

# The upgrade rules: an older package of the same upgrade code is removed before the files go in;
# a newer one sets a property that the launch condition refuses, with its message.
upgrade_code=$(cell Property UpgradeCode Value)
upgrades=$(rows Upgrade | awk -F'\t' -v code="$upgrade_code" 'toupper($1) == toupper(code)')
# Attribute 2 is msidbUpgradeAttributesOnlyDetect.
older_property=$(awk -F'\t' -v v="$VERSION" '$3 == v && int($5 / 2) % 2 == 0 { print $7 }' <<<"$upgrades")
newer_property=$(awk -F'\t' -v v="$VERSION" '$2 == v && int($5 / 2) % 2 == 1 { print $7 }' <<<"$upgrades")
[[ -n $older_property ]] || fail "no Upgrade row removes an older version: $upgrades"
[[ -n $newer_property ]] || fail "no Upgrade row detects a newer version: $upgrades"
[[ $(sequence RemoveExistingProducts) -lt $(sequence InstallFiles) ]] ||
    fail "older versions are not removed before the files are installed"
[[ $(cell LaunchCondition "NOT $newer_property" Description) == \
    "A newer version of Segmentor is already installed." ]] ||
    fail "a newer version is not refused with a message: $(rows LaunchCondition)"

echo "the installer's tables hold the product, its files, shortcut, PATH entry and upgrade rules"
