#!/bin/sh
# Installs MicroPython compiled to WebAssembly from the npm registry into FOLDER, once, for the
# export test to import the generated Python modules under it as well as under CPython. Debian
# packages no MicroPython; this one runs on Node.js.
# Usage: micropython_setup.sh FOLDER
set -eu
folder=$1
package=@micropython/micropython-webassembly-pyscript
version=1.27.0
installed=$folder/node_modules/$package/package.json
if [ -f "$installed" ] && grep -q "\"version\": \"$version\"" "$installed"; then
    exit 0
fi
mkdir -p "$folder"
npm install --prefix "$folder" --no-audit --no-fund --no-save "$package@$version"
