#!/bin/sh
# Installs the browser driver and the accessibility checker, as pinned in this folder's lockfile,
# into FOLDER, once. The driver is pointed at the system chromium; it downloads no browser.
# Usage: browser_setup.sh FOLDER
set -eu
here=$(cd "$(dirname "$0")" && pwd)
folder=$1
mkdir -p "$folder"
if [ -d "$folder/node_modules" ] && cmp -s "$here/package-lock.json" "$folder/package-lock.json"; then
    exit 0
fi
cp "$here/package.json" "$here/package-lock.json" "$folder/"
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$folder" --no-audit --no-fund
