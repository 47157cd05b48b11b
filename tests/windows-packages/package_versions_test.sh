#!/usr/bin/env bash
# One version everywhere, the project's: the installer's product version, the version resources
# of the programs in the zip and in the installer as Windows reads them, what segcode.exe prints,
# and, when its build is named, the Debian package's version.
# Usage: package_versions_test.sh VERSION MSI ZIP FILE_VERSION_EXE WORK_DIR [DEB_BUILD]
set -euo pipefail
VERSION=$1
MSI=$2
ZIP=$3
FILE_VERSION=$4
WORK=$5/versions
DEB_BUILD=${6:-}
# shellcheck source=package_session.sh
source "$(dirname "$0")/package_session.sh"

for package in "$MSI" "$ZIP"; do
    [[ -f $package ]] || fail "no package at $package; make windows-packages builds it"
done
rm -rf "$WORK"
mkdir -p "$WORK"
trap wine_prefix_stop EXIT

msi_version=$(msiinfo export "$MSI" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }')
[[ $msi_version == "$VERSION" ]] || fail "the installer's product version is $msi_version"

# Windows shows the fixed version as four numbers, the missing ones 0.
IFS=. read -r -a parts <<<"$VERSION.0.0.0"
quad="${parts[0]}.${parts[1]}.${parts[2]}.${parts[3]}"
expected_resource="FixedFileVersion $quad
FixedProductVersion $quad
FileVersion $VERSION
ProductVersion $VERSION"

unzip -q "$ZIP" -d "$WORK/zip"
msiextract -C "$WORK/msi" "$MSI" >/dev/null
wine_prefix_start "$WORK"
for folder in "$WORK/zip" "$WORK/msi/Segmentor"; do
    for program in segmentor.exe segcode.exe; do
        resource=$(wine "$FILE_VERSION" "$folder/$program" 2>/dev/null | tr -d '\r') ||
            fail "${folder#"$WORK/"}/$program has no version resource"
        [[ $resource == "$expected_resource" ]] ||
            fail "the version resource of ${folder#"$WORK/"}/$program reads: $resource"
    done
    printed=$(wine "$folder/segcode.exe" --version | tr -d '\r')
    [[ $printed == "segcode $VERSION" ]] || fail "${folder#"$WORK/"}/segcode.exe printed '$printed'"
done

if [[ -n $DEB_BUILD ]]; then
    [[ -f $DEB_BUILD/package-path.txt ]] || fail "no Debian package in $DEB_BUILD; make deb builds it"
    deb=$(cat "$DEB_BUILD/package-path.txt")
    deb_version=$(dpkg-deb -f "$deb" Version)
    [[ $deb_version == "$VERSION" ]] || fail "the Debian package is version $deb_version"
fi

echo "version $VERSION in the installer, the programs' resources, segcode and the Debian package"
