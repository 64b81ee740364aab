#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing.
#   scripts/install-packages.sh program [more...]   what building and running the program
#                                                   need, and any more packages named
#   scripts/install-packages.sh tests               that, and what the tests, sanitizers,
#                                                   fuzzers and formatting check need
# As root it installs them; otherwise with sudo when there is sudo, else it prints the
# apt-get line to run as root and stops.
set -euo pipefail
program=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite libgl-dev
    fonts-liberation2 fonts-sil-andika
    libpulse-dev libsndfile1-dev libx11-dev
    libespeak-ng-dev espeak-ng-data
)
tests=(
    pulseaudio xvfb xauth
    clang libclang-rt-14-dev clang-format
    cups printer-driver-cups-pdf poppler-utils
    desktop-file-utils appstream
    dpkg-dev lintian
)
case "${1:-tests}" in
program) packages=("${program[@]}" "${@:2}") ;;
tests) packages=("${program[@]}" "${tests[@]}") ;;
*)
    echo "usage: $0 program|tests" >&2
    exit 2
    ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
line="apt-get install --no-install-recommends ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "These Debian packages are missing. Run this as root, then start again:" >&2
        echo "    $line" >&2
        exit 1
    fi
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
