#!/bin/sh
# Fail: a sad falling 'wah wah wah waah' for a level lost; the last note wobbles.
# Usage: fail.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

i=0
for note in G4 F#4 F4; do
    sox -R -r 44100 -n "$tmp/n$i.wav" synth 0.32 sawtooth "$note" \
        fade q 0.03 0.32 0.08
    i=$((i + 1))
done
sox -R -r 44100 -n "$tmp/last.wav" synth 0.9 sawtooth E4 synth 0.9 sine fmod 5 \
    fade q 0.03 0.9 0.4
sox -R "$tmp/n0.wav" "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/last.wav" -t ogg "$out" \
    gain -9 lowpass 1400 reverb 20 gain -n -10
