#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, headless, with a private
# sound server so the sound tests play and record for real.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
cd build
if [ -x ../scripts/with-test-sound-server.sh ]; then
    ../scripts/with-test-sound-server.sh ctest --output-on-failure
else
    ctest --output-on-failure
fi
