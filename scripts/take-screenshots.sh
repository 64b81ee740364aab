#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the software-centre screenshots (data/screenshots/*.png, named in the metainfo) of
# the program as a new user first sees it: installed into a temporary prefix, started with an
# empty data folder under Xvfb at 1024x768, driven with xdotool.
#   scripts/take-screenshots.sh [build folder]     (default build; it must be configured)
# Needs: xvfb, xdotool, x11-apps (xwd), imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in Xvfb:xvfb xdotool:xdotool xwd:x11-apps /usr/bin/convert:imagemagick; do
    command -v "${tool%%:*}" >/dev/null || { echo "needs the package ${tool#*:}" >&2; exit 1; }
done
build=${1:-build}
out=data/screenshots
work=$(mktemp -d)
xvfb=""
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cmake --build "$build" --target tarnwick >/dev/null
cmake --install "$build" --prefix "$work/prefix" --component tarnwick >/dev/null
# Settings already saved, so the options screen of a first start does not cover the chooser.
mkdir -p "$work/home" "$work/data/tarnwick"
printf ' 1 \r\n 0 \r\n\r\n 0 \r\n 0 \r\n 0 \r\n' >"$work/data/tarnwick/spelopt.dat"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
HOME="$work/home" XDG_DATA_HOME="$work/data" "$work/prefix/bin/tarnwick" >/dev/null 2>&1 &
program=$!

window() { xdotool search --sync --onlyvisible --name "$1" | tail -1; }
shoot() { xwd -id "$1" -out "$work/shot.xwd" && /usr/bin/convert "$work/shot.xwd" "$out/$2"; }
press() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.2 mouseup 1; }  # drawn buttons
mkdir -p "$out"

chooser=$(window '^Tarnwick.s Spelling and Word Games v[0-9.]*$')
sleep 1
shoot "$chooser" chooser.png

# Find the Word, on the list "easy"
xdotool mousemove 510 345 click 1 sleep 0.5
press 515 465
lists=$(window '^Tarnwick.s Spelling and Word Games v[0-9.]* *$' | tail -1)
sleep 1
press 286 645
picker=$(window '^Click on your choice$')
eval "$(xdotool getwindowgeometry --shell "$picker")"
xdotool mousemove $((X + 35)) $((Y + 30)) click 1 sleep 0.3 mousemove $((X + 273)) $((Y + 344)) click 1
lists=$(window ':  easy$')
sleep 1
shoot "$lists" word-lists.png
press 744 643
game=$(window '^Find the Word')
sleep 2
xdotool type --delay 1200 "eaot"
sleep 2
shoot "$game" find-the-word.png
echo "screenshots in $out: $(cd "$out" && echo *.png)"
