#!/bin/sh
# Menu button tap: a short bright tick, quick enough for rapid presses.
# Usage: tap.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n -t ogg "$out" \
    synth 0.06 sine 2400-1100 sine 1200-700 remix - \
    fade q 0.001 0.06 0.055 gain -9 highpass 300 gain -n -14
