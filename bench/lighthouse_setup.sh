#!/bin/sh
# Installs Lighthouse, as pinned in bench/lighthouse's lockfile, into FOLDER, once. It runs on the
# system chromium and downloads no browser.
# Usage: lighthouse_setup.sh FOLDER
set -eu
here=$(cd "$(dirname "$0")/lighthouse" && pwd)
folder=$1
mkdir -p "$folder"
if [ -d "$folder/node_modules" ] && cmp -s "$here/package-lock.json" "$folder/package-lock.json"; then
    exit 0
fi
cp "$here/package.json" "$here/package-lock.json" "$folder/"
npm ci --prefix "$folder" --no-audit --no-fund
