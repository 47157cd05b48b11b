#!/bin/sh
# Installs the browser driver and the accessibility checker, as pinned in this folder's lockfile,
# into FOLDER, once. The driver is pointed at the system chromium; it downloads no browser.
# Usage: browser_setup.sh FOLDER
set -eu
here=$(cd "$(dirname "$0")" && pwd)
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
exec sh "$here/../../tools/npm_pinned.sh" "$here" "$1"
