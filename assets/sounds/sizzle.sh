#!/bin/sh
# Sizzle: a raw patty or sausage hits the hot pan. Hiss whose level wobbles at random
# (noise times slow noise) with a fast flutter on top reads as fat crackling.
# Usage: sizzle.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n -t ogg "$out" \
    synth 1.6 whitenoise synth 1.6 brownnoise amod \
    gain -9 highpass 2200 lowpass 10000 tremolo 17 45 \
    fade l 0.01 1.6 1.1 gain -n -10
