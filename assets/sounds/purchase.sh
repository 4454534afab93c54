#!/bin/sh
# Purchase: a cash register 'ka-ching' for a completed purchase.
# Usage: purchase.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n "$tmp/ka.wav" synth 0.06 brownnoise lowpass 2500 fade l 0.001 0.06 0.05
sox -R -r 44100 -n "$tmp/ching.wav" \
    synth 1.0 sine 2093 sine 2637 sine 3136 sine 4186 remix - \
    tremolo 22 30 fade l 0.002 1.0 0.98 pad 0.07
sox -R -m -v 0.45 "$tmp/ka.wav" -v 0.55 "$tmp/ching.wav" -t ogg "$out" reverb 20 gain -n -10
