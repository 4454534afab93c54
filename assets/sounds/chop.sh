#!/bin/sh
# Chop: a knife slicing a tomato on the board, twice.
# Usage: chop.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n "$tmp/thunk.wav" synth 0.07 sine 200-80 fade l 0.001 0.07 0.065
sox -R -r 44100 -n "$tmp/edge.wav" synth 0.04 whitenoise gain -9 sinc 2000-8000 fade l 0.001 0.04 0.035
sox -R -m -v 0.65 "$tmp/thunk.wav" -v 0.35 "$tmp/edge.wav" "$tmp/hit.wav"
sox -R "$tmp/hit.wav" "$tmp/first.wav" pad 0 0.09
sox -R "$tmp/first.wav" "$tmp/hit.wav" -t ogg "$out" gain -n -10
