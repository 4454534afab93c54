#!/bin/sh
# Squirt: a squeeze of ketchup: a wet squelch that rises, then a little splat.
# Usage: squirt.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n "$tmp/squelch.wav" \
    synth 0.3 sine 180-520 synth 0.3 pinknoise amod lowpass 1800 fade q 0.02 0.3 0.06
sox -R -r 44100 -n "$tmp/splat.wav" \
    synth 0.1 brownnoise lowpass 1200 fade l 0.002 0.1 0.09
sox -R "$tmp/squelch.wav" "$tmp/splat.wav" -t ogg "$out" gain -n -10
