#!/bin/sh
# Bonus: a bright rising run that ends on a ringing chord, for the daily bonus.
# Usage: bonus.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

i=0
for note in C5 E5 G5 C6 E6 G6; do
    sox -R -r 44100 -n "$tmp/n$i.wav" synth 0.08 triangle "$note" fade h 0.002 0.08 0.03
    i=$((i + 1))
done
sox -R -r 44100 -n "$tmp/chord.wav" synth 1.1 pluck C6 pluck E6 pluck G6 remix - \
    fade l 0 1.1 1.0
sox -R "$tmp/n0.wav" "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav" "$tmp/n4.wav" "$tmp/n5.wav" \
    "$tmp/chord.wav" -t ogg "$out" gain -9 reverb 30 gain -n -10
