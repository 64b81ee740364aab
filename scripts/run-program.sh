#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from its program folder
# (build/bin, which holds the executable and its data files). Without a display it runs
# under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tarnwick
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" build/bin/tarnwick
fi
exec build/bin/tarnwick
