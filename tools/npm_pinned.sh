#!/bin/sh
# Installs the node modules pinned by PACKAGE_DIR's package.json and package-lock.json into
# FOLDER, once: a folder that holds the same lockfile already is left as it is.
# Usage: npm_pinned.sh PACKAGE_DIR FOLDER
set -eu
here=$(cd "$1" && pwd)
folder=$2
mkdir -p "$folder"
if [ -d "$folder/node_modules" ] && cmp -s "$here/package-lock.json" "$folder/package-lock.json"; then
    exit 0
fi
cp "$here/package.json" "$here/package-lock.json" "$folder/"
npm ci --prefix "$folder" --no-audit --no-fund
