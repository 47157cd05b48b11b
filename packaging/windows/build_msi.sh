#!/bin/sh
# Builds the Windows installer from segmentor.wxs with wixl, then adds with msibuild what this
# wixl cannot express: segcode.exe's folder on the system PATH. Given sign.sh's arguments, it signs
# the installer last.
# Usage: build_msi.sh VERSION FILES OUTPUT [SIGN_ARGUMENTS...]
#   VERSION  the product version, two or three numbers (1.0, 1.2.3); a newer one replaces an
#            older one, an older one is refused
#   FILES    the folder with segmentor.exe, segcode.exe, README.txt and LICENSE.txt, and
#            shortcut-icon.exe, a program file holding the window's icon alone; a signed
#            installer holds the programs as they are there, so sign them first
#   OUTPUT   the .msi to write; it appears only when it is complete, and signed when it is to be
#   SIGN_ARGUMENTS   sign.sh's arguments before the files: [-t TIMESTAMP_URL] CERT KEY
set -eu
[ $# -ge 3 ] || { echo "usage: $0 VERSION FILES OUTPUT [SIGN_ARGUMENTS...]" >&2; exit 2; }
version=$1 files=$2 output=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)

# Windows Installer compares major.minor.build, each field at most 255, 255 and 65535; a version
# outside that would install, but would upgrade and refuse the wrong packages.
if ! printf '%s\n' "$version" | grep -Eq '^[0-9]+\.[0-9]+(\.[0-9]+)?$' ||
    ! printf '%s\n' "$version" | awk -F. '$1 > 255 || $2 > 255 || $3 > 65535 { exit 1 }'; then
    echo "$0: '$version' is no Windows Installer version (MAJOR.MINOR[.BUILD])" >&2
    exit 2
fi

case $output in /*) ;; *) output=$PWD/$output ;; esac
partial=$output.partial
trap 'rm -f "$partial"' EXIT
rm -f "$partial"
# wixl looks for the files named in the source relative to the folder it runs in.
(cd "$files" && wixl --arch x64 -D Version="$version" -o "$partial" "$here/segmentor.wxs")

# The PATH entry belongs to segcode.exe's component, so it comes and goes with that file. In the
# name, '=' sets the variable at install, '-' takes the entry out again at uninstall and '*' makes
# it the system's variable, not the user's; in the value, "[~];" appends to what is there. The
# two actions take their standard places in the execute sequence, between removing and installing
# files.
# shellcheck disable=SC2016 # the backquotes quote SQL names, for msibuild, not the shell
msibuild "$partial" \
    -q 'CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL,
        `Name` CHAR(255) NOT NULL LOCALIZABLE, `Value` CHAR(255) LOCALIZABLE,
        `Component_` CHAR(72) NOT NULL PRIMARY KEY `Environment`)' \
    -q "INSERT INTO \`Environment\` (\`Environment\`, \`Name\`, \`Value\`, \`Component_\`)
        VALUES ('SegcodeOnPath', '=-*PATH', '[~];[INSTALLDIR]', 'Segcode')" \
    -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`)
        VALUES ('RemoveEnvironmentStrings', 3300)" \
    -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`)
        VALUES ('WriteEnvironmentStrings', 5200)"
if [ $# -gt 0 ]; then
    sh "$here/sign.sh" "$@" "$partial"
fi
mv "$partial" "$output"
trap - EXIT
