#!/bin/sh
# Pour: a drink runs into a cup. A gurgling tone that climbs as the cup fills,
# over a soft splash of noise.
# Usage: pour.sh OUT.ogg
set -eu
if [ "$#" -ne 1 ]; then
    echo "usage: pour.sh OUT.ogg" >&2
    exit 2
fi
out=$1
# sox reads a leading '-' as an option or stdout.
case "$out" in -*) out=./$out ;; esac
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
trap 'exit 1' HUP INT TERM

sox -R -r 44100 -n "$tmp/gurgle.wav" \
    synth 1.5 sine 320-820 synth 1.5 pinknoise amod \
    tremolo 14 55 lowpass 2500
sox -R -r 44100 -n "$tmp/splash.wav" \
    synth 1.5 pinknoise sinc 600-5000 tremolo 9 40 gain -14
sox -R -m "$tmp/gurgle.wav" "$tmp/splash.wav" -t ogg "$out" \
    fade q 0.06 1.5 0.35 gain -n -5
