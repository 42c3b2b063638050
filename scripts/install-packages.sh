#!/usr/bin/env bash
# Installs the Debian 12 packages of the named sets that are missing, as root or through sudo.
#   scripts/install-packages.sh program tests
# Sets:
#   program   build and run the trainer (qt6-wayland: Wayland sessions without an X server)
#   tests     GoogleTest, the benchmark library, appstream to validate the desktop metadata, and
#             XTest and XDamage for what the tests and benchmarks do on a real X server
#   x-server  Xvfb, to run the window tests on a real X server
#   fuzzing   clang and its libFuzzer runtime
set -euo pipefail
sets="program tests x-server fuzzing"
if [ $# -eq 0 ]; then
    echo "usage: $0 <set>...; the sets are: $sets" >&2
    exit 2
fi

packages=()
for set in "$@"; do
    case "$set" in
        program) packages+=(cmake ninja-build g++ pkg-config
                            qt6-base-dev qt6-svg-dev qt6-wayland libxcb1-dev libwayland-dev
                            libsdl2-mixer-dev libjpeg62-turbo-dev libtomlplusplus-dev fonts-liberation) ;;
        tests) packages+=(libgtest-dev libbenchmark-dev appstream libxtst-dev libxdamage-dev) ;;
        x-server) packages+=(xvfb xauth openbox) ;;
        fuzzing) packages+=(clang libclang-rt-14-dev) ;;
        *)
            echo "Unknown package set \"$set\"; the sets are: $sets" >&2
            exit 2
            ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Please install these Debian packages as root: ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
