#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test the trainer, if any is missing
# (appstream validates the desktop metadata in the tests).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libsdl2-mixer-dev libjpeg62-turbo-dev libtomlplusplus-dev
    fonts-liberation
    libgtest-dev libbenchmark-dev appstream libxtst-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null; then
    sudo apt-get update
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
else
    echo "Please install these Debian packages as root: ${missing[*]}" >&2
    exit 1
fi
