#!/bin/sh
# Serve: a tray slides across the counter and lands with a bright ding.
# Usage: serve.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n "$tmp/slide.wav" \
    synth 0.18 pinknoise sinc 800-4000 fade q 0.05 0.18 0.1
sox -R -r 44100 -n "$tmp/ding.wav" \
    synth 0.6 sine 1319 sine 2637 sine 3950 remix - fade l 0.002 0.6 0.58 pad 0.14
sox -R -m -v 0.35 "$tmp/slide.wav" -v 0.65 "$tmp/ding.wav" -t ogg "$out" gain -n -10
