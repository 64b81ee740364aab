#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the program's sound effects, data/<name>.wav, by synthesis with sox (Debian: sox).
# Every effect is mono, 16-bit, 22050 samples/s, shorter than 2.5 s and peak-normalised to
# -1 dBFS, so they all sound equally loud. Repeatable: the same sox gives the same files.
#   scripts/make-sound-effects.sh [output folder]     (default: data/ of this repository)
set -euo pipefail
command -v sox >/dev/null || { echo "$0: sox is needed (Debian: sox)" >&2; exit 2; }

out=${1:-"$(cd "$(dirname "$0")/.." && pwd)/data"}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# sox, repeatable (-R: fixed noise seed) and undithered (-D), 22050 samples/s mono 16-bit.
s() { sox -V1 -R -D "$@"; }
fmt=(-r 22050 -c 1 -b 16)

# calc EXPRESSION: arithmetic on decimals.
calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# tone FILE SECONDS WAVE FREQ [EFFECT...]: one note, a short attack and a decay to silence.
tone() {
    local file=$1 len=$2 wave=$3 freq=$4
    shift 4
    s -n "${fmt[@]}" "$work/$file.wav" synth "$len" "$wave" "$freq" \
        fade q 0.005 "$len" "$(calc "$len * 0.7")" "$@"
}

# bell FILE SECONDS FREQ: a note with its octave and twelfth, for a bright struck sound.
bell() {
    local file=$1 len=$2 freq=$3
    s -n "${fmt[@]}" "$work/$file.wav" synth "$len" sine "$freq" sine "$(calc "$freq * 2")" \
        sine "$(calc "$freq * 3")" channels 1 \
        fade q 0.003 "$len" "$(calc "$len * 0.9")"
}

# join PART PARTS...: the parts one after the other, as a new part.
join() {
    local name=$1
    shift
    local parts=()
    for p in "$@"; do parts+=("$work/$p.wav"); done
    s "${parts[@]}" "${fmt[@]}" "$work/$name.wav"
}

# mix PART PARTS...: the parts played together, as a new part.
mix() {
    local name=$1
    shift
    local parts=()
    for p in "$@"; do parts+=("$work/$p.wav"); done
    s -m "${parts[@]}" "${fmt[@]}" "$work/$name.wav"
}

# effect NAME PART: the part, peak-normalised, as the effect data/NAME.wav.
effect() { s "$work/$2.wav" "${fmt[@]}" "$out/$1.wav" gain -n -1; }

# Note frequencies (Hz).
C4=261.63 E4=329.63 G4=392.00 A4=440.00 B3=246.94 AS3=233.08 A3=220.00 GS3=207.65 G3=196.00
C5=523.25 D5=587.33 E5=659.25 G5=783.99 A5=880.00 C6=1046.50 E6=1318.51 A6=1760.00

# "2": the click of a button or choice, a short tick.
s -n "${fmt[@]}" "$work/click.wav" synth 0.035 sine 1800 sine 3400 channels 1 fade q 0.001 0.035 0.03
effect 2 click

# "r": a right answer, two rising bell notes.
bell r1 0.09 $E6
bell r2 0.24 $A6
join r r1 r2
effect r r

# "w": a wrong answer, a soft low falling note.
s -n "${fmt[@]}" "$work/w.wav" synth 0.45 triangle 311:196 fade q 0.01 0.45 0.3 lowpass 1200
effect w w

# "s": before a word is said, one gentle chime.
bell s 0.45 $A5
effect s s

# "5": a cheer, a quick rising arpeggio with a sparkle on top.
bell c1 0.09 $C5
bell c2 0.09 $E5
bell c3 0.09 $G5
bell c4 0.40 $C6
join c-arp c1 c2 c3 c4
s -n "${fmt[@]}" "$work/c-sparkle.wav" synth 0.67 sine 2637 tremolo 14 90 fade q 0.2 0.67 0.3 vol 0.25
mix cheer c-arp c-sparkle
effect 5 cheer

# "9": the bigger cheer, an arpeggio up and a trill over a crowd's roar.
bell n1 0.08 $G4
bell n2 0.08 $C5
bell n3 0.08 $E5
bell n4 0.08 $G5
bell t1 0.07 $C6
bell t2 0.07 $E6
join n-arp n1 n2 n3 n4 t1 t2 t1 t2 t1 t2 c4
s -n "${fmt[@]}" "$work/crowd.wav" synth 1.3 pinknoise bandpass 1000 1.2q tremolo 7 40 \
    fade q 0.15 1.3 0.6 vol 0.35
mix hooray n-arp crowd
effect 9 hooray

# "6": the title screen's jingle, a short xylophone tune.
bell x1 0.16 $C5
bell x2 0.16 $D5
bell x3 0.16 $E5
bell x4 0.24 $G5
bell x5 0.16 $E5
bell x6 0.60 $C6
join jingle x1 x2 x3 x4 x5 x6
effect 6 jingle

# "v": a drum roll rising to the fanfare that follows it.
s -n "${fmt[@]}" "$work/roll.wav" synth 1.0 whitenoise lowpass 3500 tremolo 22 100 fade q 0.8 1.0 0.05
effect v roll

# "7": the fanfare, brassy notes up to a long high one.
brass() {
    s -n "${fmt[@]}" "$work/$1.wav" synth "$2" sawtooth "$3" sawtooth "$(calc "$3 * 1.003")" \
        channels 1 lowpass 2400 fade q 0.02 "$2" "$(calc "$2 * 0.3")"
}
brass f1 0.14 $G4
brass f2 0.14 $C5
brass f3 0.14 $E5
brass f4 0.30 $G5
brass f5 0.14 $E5
brass f6 0.90 $C6
join fanfare f1 f2 f3 f4 f5 f6
effect 7 fanfare

# "3": the game is lost, a sad falling "wah wah wah waaah".
sad() {
    s -n "${fmt[@]}" "$work/$1.wav" synth "$2" sawtooth "$3" channels 1 lowpass 900 \
        tremolo 5 25 fade q 0.04 "$2" 0.15
}
sad l1 0.40 $B3
sad l2 0.40 $AS3
sad l3 0.40 $A3
sad l4 0.90 $GS3
join lost l1 l2 l3 l4
effect 3 lost

# "4a": "uh-oh", the word was not found.
tone u1 0.18 triangle $G4
tone u2 0.36 triangle $E4
join uhoh u1 u2
effect 4a uhoh

# "4b": the alarm, two high-low beeps.
tone a1 0.1 square $A5 lowpass 3000
tone a2 0.1 square $E5 lowpass 3000
join alarm a1 a2 a1 a2
effect 4b alarm

# "8": time ran out on the word, three falling notes.
tone e1 0.14 triangle $E5
tone e2 0.14 triangle $C5
tone e3 0.32 triangle $A4
join timeup e1 e2 e3
effect 8 timeup

# "b": a new word comes up, a short rising bloop.
s -n "${fmt[@]}" "$work/b.wav" synth 0.16 sine 300:900 fade q 0.005 0.16 0.06
effect b b

# "b1": a balloon bursts, a bang with a low thud.
s -n "${fmt[@]}" "$work/bang.wav" synth 0.6 brownnoise fade q 0 0.6 0.58
s -n "${fmt[@]}" "$work/pop.wav" synth 0.05 whitenoise vol 0.6 highpass 2000 fade q 0 0.05 0.045
s -n "${fmt[@]}" "$work/thud.wav" synth 0.35 sine 90:40 fade q 0 0.35 0.3
mix burst bang pop thud
effect b1 burst

# "beat1" to "beat9": a drum beat for a count, higher with every count.
for n in 1 2 3 4 5 6 7 8 9; do
    f=$(calc "130.81 * exp(log(2) * ($n - 1) / 6)")
    s -n "${fmt[@]}" "$work/beat.wav" synth 0.26 sine "$f:$(calc "$f * 0.6")" \
        fade q 0.002 0.26 0.23
    s -n "${fmt[@]}" "$work/tick.wav" synth 0.015 whitenoise lowpass 4000 fade q 0 0.015 0.014
    mix drum beat tick
    effect "beat$n" drum
done

echo "Sound effects written to $out"
