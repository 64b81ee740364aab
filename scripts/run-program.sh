#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and starts it from its program folder
# (build/bin, which holds the executable and its data files).
#   scripts/run-program.sh [--virtual-display]
# Without a display it stops and says so; --virtual-display (or TW_VIRTUAL_DISPLAY=1) runs
# it under Xvfb on purpose, where nobody sees it (for checks and benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
virtual=${TW_VIRTUAL_DISPLAY:-0}
if [ "${1:-}" = "--virtual-display" ]; then
    virtual=1
    shift
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "$virtual" != 1 ]; then
    echo "run-program.sh: no display (DISPLAY and WAYLAND_DISPLAY are not set), so the program" >&2
    echo "would run where nobody can see it. Start it from a desktop session, or pass" >&2
    echo "--virtual-display to run it under Xvfb on purpose." >&2
    exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    scripts/install-packages.sh program xvfb xauth
else
    scripts/install-packages.sh program
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tarnwick
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" build/bin/tarnwick "$@"
fi
exec build/bin/tarnwick "$@"
