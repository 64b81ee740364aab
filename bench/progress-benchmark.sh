#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Progress-history benchmark: the median time of recording a run, opening the Progress model
# over five years of weekly tests (260 tests of 20 words and two practice runs a week) and
# computing the due words, each beside bare SQLite doing the same inserts and selects.
# Targets: under 5 ms, 100 ms and 5 ms.
#   bench/progress-benchmark.sh [repetitions]    (default 30)
# Needs: cmake, g++, Qt 6 development packages with the SQLite driver (all Debian packages).
set -euo pipefail
cd "$(dirname "$0")/.."
reps=${1:-30}
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target tw_progress_bench >/dev/null
"$build/bench/tw_progress_bench" "$reps"
