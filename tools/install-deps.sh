#!/usr/bin/env bash
# Installs the Debian packages that building, testing and benchmarking need, and only those missing.
set -euo pipefail
packages=(
    cmake make g++ pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb openbox xdotool wmctrl x11-utils imagemagick
    fonts-liberation2 fonts-dejavu-core
    hyperfine time desktop-file-utils libxcb-damage0-dev
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
