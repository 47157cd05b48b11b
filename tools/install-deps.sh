#!/usr/bin/env bash
# Installs the Debian packages of the named groups (tools/deps/GROUP.txt, one package a line, '#'
# starts a comment), and only those missing. Groups: build (compiler, CMake, Qt, the window's
# fonts), test, bench, deb. Without arguments it installs the build group.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(build)
packages=()
for group in "${groups[@]}"; do
    list="$here/deps/$group.txt"
    [ -f "$list" ] || { echo "install-deps: no package group '$group'" >&2; exit 2; }
    while read -r p _; do
        [ -n "$p" ] && packages+=("$p")
    done < <(sed 's/#.*//' "$list")
done
# A package that an installed one provides counts as installed: Node.js from another archive
# brings its own npm, and asking apt for Debian's npm beside it would fail.
provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null |
    awk -F'|' '$1 ~ /^ii/ { print $2 }' | tr ',' '\n' | sed 's/(.*//; s/ //g')
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
        grep -qx -- "$p" <<<"$provided" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
# Another install may hold dpkg's lock for a while; wait for it rather than fail.
$sudo apt-get -o DPkg::Lock::Timeout=600 update
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y "${missing[@]}"
