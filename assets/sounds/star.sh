#!/bin/sh
# Star: one bell chime, for a level finished with one star.
# Usage: star.sh OUT.ogg
set -eu
if [ "$#" -ne 1 ]; then
    echo "usage: star.sh OUT.ogg" >&2
    exit 2
fi
out=$1
# sox reads a leading '-' as an option or stdout.
case "$out" in -*) out=./$out ;; esac

# A bell: fundamental, octave and a slightly sharp twelfth, ringing out slowly.
sox -R -r 44100 -n -t ogg "$out" \
    synth 1.0 sine G5 sine 1568 sine 2370 remix - \
    fade l 0.002 1.0 0.98 reverb 30 gain -n -4
