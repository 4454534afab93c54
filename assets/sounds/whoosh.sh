#!/bin/sh
# Whoosh: airy noise that swells and fades as the main menu slides in.
# Usage: whoosh.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n -t ogg "$out" \
    synth 0.6 pinknoise \
    sinc 400-3500 phaser 0.8 0.74 3 0.4 0.9 -t \
    fade q 0.3 0.6 0.3 gain -n -12
