#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the command given as arguments with a private PulseAudio server of its own: a null sink
# as the loudspeaker and a 440 Hz sine source as the microphone, no system configuration, its
# own runtime folder. PULSE_SERVER points the command at it. The server is stopped afterwards
# and the command's exit code returned.
#   scripts/with-test-sound-server.sh ctest --output-on-failure
set -u
if [ $# -eq 0 ]; then
    echo "usage: $0 command [arguments...]" >&2
    exit 2
fi
if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null; then
    echo "$0: pulseaudio and pactl are needed (Debian: pulseaudio, pulseaudio-utils)" >&2
    exit 2
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/tw-sound.XXXXXX")
mkdir -m 700 "$dir/runtime" "$dir/home"
mkdir -p "$dir/home/.config/pulse"
socket="$dir/native"
server=""
keeper=""
command=""
cleanup() {
    for p in $command $keeper $server; do
        if kill -0 "$p" 2>/dev/null; then
            kill "$p" 2>/dev/null
            wait "$p" 2>/dev/null
        fi
    done
    rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# The server reads this daemon.conf in place of the system's (a desktop's usual format);
# clients: no autospawn and no system client.conf; anonymous access, so no cookie either.
printf 'default-sample-format = s16le\ndefault-sample-rate = 44100\ndefault-sample-channels = 2\n' \
    >"$dir/home/.config/pulse/daemon.conf"
printf 'autospawn = no\n' >"$dir/client.conf"

# -n: no default.pa; every module named here. As root the daemon warns but runs.
HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/home/.config" \
    pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
    --realtime=no --high-priority=no --disable-shm=yes --log-target=file:"$dir/server.log" \
    -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
    -L "module-null-sink sink_name=speaker" \
    -L "module-sine-source source_name=microphone frequency=440" \
    </dev/null >/dev/null 2>&1 &
server=$!

export PULSE_SERVER="unix:$socket"
export PULSE_CLIENTCONFIG="$dir/client.conf"
export XDG_RUNTIME_DIR="$dir/runtime"

ready=0
for _ in $(seq 1 50); do
    if pactl info >/dev/null 2>&1; then
        ready=1
        break
    fi
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if [ $ready -eq 1 ]; then
    pactl set-default-sink speaker >/dev/null 2>&1
    pactl set-default-source microphone >/dev/null 2>&1
    # An idle null sink sleeps up to two seconds before it takes a new stream, which no sound
    # card does; a silent low-latency stream keeps it running at a sound card's pace.
    if command -v pacat >/dev/null; then
        pacat --playback --latency-msec=20 --format=s16le --rate=22050 --channels=1 \
            --stream-name=keep-awake /dev/zero >/dev/null 2>&1 &
        keeper=$!
        sleep 2.5
    fi
else
    echo "$0: the test sound server did not start; see below" >&2
    cat "$dir/server.log" >&2 2>/dev/null
fi

# In the background, so an interrupt stops it and the server at once.
"$@" &
command=$!
wait "$command"
rc=$?
command=""
exit $rc
