#!/bin/sh
# Bin: an item lands in the dustbin: a dull thud and the lid rattling shut.
# Usage: bin.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n "$tmp/thud.wav" synth 0.25 sine 140-45 fade l 0.002 0.25 0.22
sox -R -r 44100 -n "$tmp/lid.wav" \
    synth 0.35 sine 620 sine 1010 sine 1530 remix - synth 0.35 square amod 28 \
    fade l 0.001 0.35 0.33 pad 0.04
sox -R -r 44100 -n "$tmp/knock.wav" synth 0.05 brownnoise lowpass 1500 fade l 0.001 0.05 0.045
sox -R -m -v 0.45 "$tmp/thud.wav" -v 0.2 "$tmp/lid.wav" -v 0.35 "$tmp/knock.wav" -t ogg "$out" gain -n -9
