#!/bin/sh
# Magic: a sparkling run up a major chord with an echo, for coins that are picked up.
# Usage: magic.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

i=0
for note in C6 E6 G6 C7 E7; do
    sox -R -r 44100 -n "$tmp/n$i.wav" synth 0.06 sine "$note" \
        fade h 0.002 0.06 0.04
    i=$((i + 1))
done
sox -R "$tmp/n0.wav" "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav" "$tmp/n4.wav" "$tmp/run.wav" \
    pad 0 0.6 gain -9 echos 0.8 0.7 90 0.45 180 0.3
sox -R "$tmp/run.wav" -t ogg "$out" fade q 0 0 0.3 gain -n -10
