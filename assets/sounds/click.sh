#!/bin/sh
# In-game button: a round upward pop, softer than the menu tap.
# Usage: click.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n -t ogg "$out" \
    synth 0.09 sine 520-1250 sine 1040-2500 remix - \
    fade h 0.003 0.09 0.07 gain -n -14
