#!/bin/sh
# Fail: a sad falling 'wah wah wah waah' for a level lost; the last note wobbles.
# Usage: fail.sh OUT.ogg
set -eu
if [ "$#" -ne 1 ]; then
    echo "usage: fail.sh OUT.ogg" >&2
    exit 2
fi
out=$1
# sox reads a leading '-' as an option or stdout.
case "$out" in -*) out=./$out ;; esac
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
trap 'exit 1' HUP INT TERM

i=0
for note in G4 F#4 F4; do
    sox -R -r 44100 -n "$tmp/n$i.wav" synth 0.32 sawtooth "$note" \
        fade q 0.03 0.32 0.08
    i=$((i + 1))
done
sox -R -r 44100 -n "$tmp/last.wav" synth 0.9 sawtooth E4 synth 0.9 sine fmod 5 \
    fade q 0.03 0.9 0.4
sox -R "$tmp/n0.wav" "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/last.wav" -t ogg "$out" \
    gain -9 lowpass 1400 reverb 20 gain -n -4
