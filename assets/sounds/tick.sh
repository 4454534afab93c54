#!/bin/sh
# Tick: a dry wooden clock tick for each of a level's last ten seconds, short and bright so it
# cuts through the music without masking a voice.
# Usage: tick.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n "$tmp/knock.wav" synth 0.05 sine 1800-900 sine 3600-1900 remix - \
    fade h 0.001 0.05 0.045
sox -R -r 44100 -n "$tmp/click.wav" synth 0.012 whitenoise gain -8 highpass 3000 fade h 0.0005 0.012 0.011
sox -R -m "$tmp/knock.wav" "$tmp/click.wav" -t ogg "$out" gain -n -12
