#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test, headless, with a private
# sound server so the sound tests play and record for real, and a CUPS PDF printer so one test
# prints through the real spooler. Then the Debian package, built in build-release and checked
# (scripts/check-package.sh). Then the same suite again, built
# with clang under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan), and each
# fuzz target of fuzz/ for a short while (TW_FUZZ_SECONDS, default 30). Any finding fails.
# TW_SANITIZERS=0 stops after the package check.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh tests
jobs=$(nproc)

echo "== formatting (.clang-format)"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# The suite runs with a private sound server and a CUPS PDF printer as its default printer.
run_suite() {
    ../scripts/with-pdf-printer.sh ../scripts/with-test-sound-server.sh \
        ctest --output-on-failure "$@"
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build -j"$jobs"
(cd build && run_suite)

echo "== the Debian package (build-release)"
scripts/check-package.sh

[ "${TW_SANITIZERS:-1}" = 0 ] && exit 0

echo "== the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTW_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizer-suppressions.txt:print_suppressions=0"
# The soak (TestMonkey) plays the screens for a minute here; it prints its seed first.
(cd build-asan && export TW_MONKEY_SECONDS="${TW_MONKEY_SECONDS:-60}" && run_suite)

echo "== fuzzing"
TW_FUZZ_BUILD=build-asan scripts/run-fuzz.sh "${TW_FUZZ_SECONDS:-30}"
