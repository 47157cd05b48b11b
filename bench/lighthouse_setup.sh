#!/bin/sh
# Installs Lighthouse, as pinned in bench/lighthouse's lockfile, into FOLDER, once. It runs on the
# system chromium and downloads no browser.
# Usage: lighthouse_setup.sh FOLDER
set -eu
here=$(cd "$(dirname "$0")" && pwd)
exec sh "$here/../tools/npm_pinned.sh" "$here/lighthouse" "$1"
