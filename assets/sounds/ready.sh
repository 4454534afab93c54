#!/bin/sh
# Ready: the kitchen-timer ding of a patty or sausage that has finished cooking.
# Usage: ready.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n -t ogg "$out" \
    synth 0.9 sine A6 sine 3520 sine 5270 remix - \
    fade l 0.001 0.9 0.88 tremolo 7 10 gain -n -11
