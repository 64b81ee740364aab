#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screens benchmark: starts the program under Xvfb, opens each screen as a person would and
# times it, alternating with a minimal Qt Widgets program that opens a second window:
#   - start-up: process start to the title screen's first paint;
#   - chooser OK -> spelling screen, Select name + Begin -> the exercise, chooser OK -> the word
#     lists (Find the Word and Word Jumble), Begin -> each game: the click to the new window's
#     first paint (the program's first-paint probe reports it), against the baseline's click
#     to its second window's first paint;
#   - key -> last repaint in the exercise and in Find the Word: an XTest key press to the last
#     XDamage report on the window within 300 ms, against a key in the baseline's text box (a
#     report no wider than a text cursor is its blink, not the key's, in both programs);
#   - resident memory in each screen, against the bare window's.
# Prints the median of each figure over the runs, with its ratio to the baseline.
#   bench/screens-benchmark.sh [runs] [WIDTHxHEIGHT]    (default 3 runs at 1024x768)
# The goals are set for a two-core machine: on a larger one the programs and the display server
# are held to two cores (TW_BENCH_ALL_CORES=1 lets them use every core).
# Needs: cmake, g++, Qt 6 development packages, xvfb, python3-xlib (all Debian packages).
# The bonus game opens only once a game has earned it, so it is not timed here.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
size=${2:-1024x768}
if [ -z "${TW_BENCH_ALL_CORES:-}" ] && [ -z "${TW_SCREENS_PINNED:-}" ] && [ "$(nproc)" -gt 2 ]; then
    export TW_SCREENS_PINNED=1
    exec taskset -c 0,1 "$0" "$runs" "$size"
fi
if [ -z "${TW_SCREENS_DISPLAY:-}" ]; then
    export TW_SCREENS_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" "$0" "$runs" "$size"
fi
# TW_BENCH_BUILD names another build folder to measure (one already configured is kept as it is).
build=${TW_BENCH_BUILD:-build-bench}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target tarnwick tw_baseline >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$(pwd)/bench/screens_benchmark.py" "$runs" "$build" "$work"
