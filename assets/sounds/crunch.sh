#!/bin/sh
# Crunch: crisp lettuce leaves: a few short bursts of bright, gritty noise.
# Usage: crunch.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

# Each burst: noise gated by a fast square (the grit), high band only.
i=0
for len in 0.05 0.035 0.06 0.03; do
    sox -R -r 44100 -n "$tmp/b$i.wav" \
        synth "$len" whitenoise synth "$len" square amod 90 \
        gain -9 sinc 1800-9000 fade l 0.001 "$len" 0.02 pad 0 0.025
    i=$((i + 1))
done
sox -R "$tmp/b0.wav" "$tmp/b1.wav" "$tmp/b2.wav" "$tmp/b3.wav" -t ogg "$out" gain -n -10
