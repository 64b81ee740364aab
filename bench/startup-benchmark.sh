#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: the median time from process start to the title screen's first paint,
# and the resident memory shortly after, for the program and for a minimal Qt Widgets window
# built beside it. Runs under Xvfb when no display is set.
#   bench/startup-benchmark.sh [repetitions]    (default 15)
# Needs: cmake, g++, Qt 6 development packages, xvfb, python3 (all Debian packages).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
reps=${1:-15}
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target tarnwick tw_baseline >/dev/null

python3 - "$reps" "$build/bin/tarnwick" "$build/bench/tw_baseline" <<'PY'
import os, statistics, subprocess, sys, time
reps = int(sys.argv[1])
programs = {"tarnwick": sys.argv[2], "baseline (minimal Qt Widgets window)": sys.argv[3]}
env = dict(os.environ, TW_FIRST_PAINT_PROBE="1")
env.pop("QT_QPA_PLATFORM", None)

def once(path):
    start = time.time_ns()
    p = subprocess.Popen([path], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
    try:
        line = p.stdout.readline().split()
        if len(line) != 2 or line[0] != "first-paint":
            raise RuntimeError(f"{path} did not report its first paint")
        ms = (int(line[1]) - start) / 1e6
        time.sleep(0.5)
        rss = 0
        with open(f"/proc/{p.pid}/status") as f:
            for l in f:
                if l.startswith("VmRSS:"):
                    rss = int(l.split()[1]) / 1024
        return ms, rss
    finally:
        p.terminate()
        p.wait()

results = {name: [] for name in programs}
once(programs["tarnwick"]); once(programs["baseline (minimal Qt Widgets window)"])  # warm caches
for _ in range(reps):
    for name, path in programs.items():
        results[name].append(once(path))

print(f"{reps} runs each, median (min-max)")
med = {}
for name, runs in results.items():
    t = [r[0] for r in runs]; m = [r[1] for r in runs]
    med[name] = (statistics.median(t), statistics.median(m))
    print(f"  {name:40s} first paint {med[name][0]:7.1f} ms ({min(t):.1f}-{max(t):.1f})"
          f"   resident {med[name][1]:6.1f} MB ({min(m):.1f}-{max(m):.1f})")
prog, base = med["tarnwick"], med["baseline (minimal Qt Widgets window)"]
ratio = prog[0] / base[0]
print(f"  time ratio program/baseline: {ratio:.2f} (target <= 1.5)   "
      f"program memory: {prog[1]:.1f} MB (target < 50)")
sys.exit(0 if ratio <= 1.5 and prog[1] < 50 else 1)
PY
