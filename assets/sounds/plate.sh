#!/bin/sh
# Plate: a bun set down on a plate: a soft thump with a short china clink.
# Usage: plate.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n "$tmp/thump.wav" synth 0.12 sine 220-90 fade l 0.002 0.12 0.1
sox -R -r 44100 -n "$tmp/clink.wav" synth 0.2 sine 2650 sine 4020 remix - fade l 0.001 0.2 0.19
sox -R -m -v 0.7 "$tmp/thump.wav" -v 0.3 "$tmp/clink.wav" -t ogg "$out" gain -n -10
