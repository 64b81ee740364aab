#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speech benchmark: the time from the call to the first sound handed to the sound server for a
# spoken 10-letter word against a recording of the same word, and how long speaking holds the
# user-interface thread while a game clock runs. Uses a private PulseAudio server.
#   bench/speech-benchmark.sh [repetitions]    (default 30)
# Needs: cmake, g++, Qt 6, libpulse, libsndfile, libespeak-ng-dev, espeak-ng-data, pulseaudio.
set -euo pipefail
cd "$(dirname "$0")/.."
reps=${1:-30}
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target tw_speech_bench >/dev/null
scripts/with-test-sound-server.sh "$build/bench/tw_speech_bench" "$reps"
