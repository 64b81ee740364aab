#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Data-file benchmark: the median time of each data-file operation on the largest files the
# formats allow (the 400-entry word list, 50 current and 120 previous spellings, 40 names,
# both high-score tables), in a temporary program folder, each beside the bare QSaveFile write
# (or QFile read) of the same bytes, timed the same way, with the ratio. The targets are under
# 2 ms each, and a save within 1.2 times the bare write.
#   bench/datafile-benchmark.sh [repetitions]    (default 200)
# Needs: cmake, g++, Qt 6 development packages (all Debian packages).
set -euo pipefail
cd "$(dirname "$0")/.."
reps=${1:-200}
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target tw_datafile_bench >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/tw_datafile_bench" "$reps"
