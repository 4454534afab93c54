#!/bin/sh
# Star 2: two rising bell chimes, for a level finished with two stars.
# Usage: star_2.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n "$tmp/a.wav" synth 0.9 sine G5 sine 1568 sine 2370 remix - fade l 0.002 0.9 0.88
sox -R -r 44100 -n "$tmp/b.wav" synth 1.0 sine B5 sine 1976 sine 2985 remix - fade l 0.002 1.0 0.98 pad 0.22
sox -R -m "$tmp/a.wav" "$tmp/b.wav" -t ogg "$out" reverb 30 gain -n -10
