#!/bin/sh
# Star: one bell chime, for a level finished with one star.
# Usage: star.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

# A bell: fundamental, octave and a slightly sharp twelfth, ringing out slowly.
sox -R -r 44100 -n -t ogg "$out" \
    synth 1.0 sine G5 sine 1568 sine 2370 remix - \
    fade l 0.002 1.0 0.98 reverb 30 gain -n -10
