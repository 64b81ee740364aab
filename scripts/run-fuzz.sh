#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a while from a corpus of the shipped data files,
# the seeds in fuzz/seeds/ and what earlier runs found. Any crash, leak, sanitizer finding or
# input taking over a second fails the run; the input is kept in <build>/fuzz/findings/.
#   scripts/run-fuzz.sh [seconds-per-target]     (default 60)
# TW_FUZZ_BUILD names the build folder (default build-fuzz); TW_FUZZ_TARGETS limits the targets.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${TW_FUZZ_BUILD:-build-fuzz}
targets=${TW_FUZZ_TARGETS:-"fields names spelling_list word_list high_scores settings help_file wave_file import misspellings text_list kvtml"}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTW_FUZZ=ON "${launcher[@]}" >/dev/null
for t in $targets; do
    cmake --build "$build" -j"$(nproc)" --target "fuzz_$t"
done

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizer-suppressions.txt:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
# Every input gets a fresh program folder and saves sync to disk: keep them in memory.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

# The shipped files each target reads, as starting points.
seeds_of() {
    case "$1" in
    fields) ls data/*.wor data/*.lst data/*.hyp ;;
    names) ls data/wornames.lst ;;
    word_list) ls data/*.wor ;;
    misspellings) ls data/q.dat ;;
    help_file) ls data/*.hyp ;;
    wave_file) ls data/*.wav ;;
    kvtml) ls /usr/share/apps/kvtml/en/*.kvtml 2>/dev/null ;; # when the desktop's package is installed
    esac
}

failed=()
for t in $targets; do
    corpus="$build/fuzz/corpus/$t"
    findings="$build/fuzz/findings/$t"
    mkdir -p "$corpus" "$findings"
    [ -d "fuzz/seeds/$t" ] && cp -n fuzz/seeds/"$t"/* "$corpus"/ 2>/dev/null || true
    for f in $(seeds_of "$t"); do cp -n "$f" "$corpus"/ 2>/dev/null || true; done
    echo "== fuzz_$t: $seconds s"
    if ! "$build/fuzz/fuzz_$t" "$corpus" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
        -max_len=16384 -print_final_stats=1 -artifact_prefix="$findings/" \
        >"$build/fuzz/$t.log" 2>&1; then
        tail -n 40 "$build/fuzz/$t.log"
        failed+=("$t")
    else
        grep -E "^stat::number_of_executed_units|^Done" "$build/fuzz/$t.log" | tr '\n' ' '
        echo
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found faults in: ${failed[*]} (inputs in $build/fuzz/findings/)"
    exit 1
fi
echo "fuzzing: no findings"
