#!/bin/sh
# Pour: a drink runs into a cup. A gurgling tone that climbs as the cup fills,
# over a soft splash of noise.
# Usage: pour.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n "$tmp/gurgle.wav" \
    synth 1.5 sine 320-820 synth 1.5 pinknoise amod \
    tremolo 14 55 lowpass 2500
sox -R -r 44100 -n "$tmp/splash.wav" \
    synth 1.5 pinknoise sinc 600-5000 tremolo 9 40 gain -14
sox -R -m "$tmp/gurgle.wav" "$tmp/splash.wav" -t ogg "$out" \
    fade q 0.06 1.5 0.35 gain -n -11
