#!/bin/sh
# Star 3: three rising bell chimes and a shimmer, for a level finished with three stars.
# Usage: star_3.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n "$tmp/a.wav" synth 0.9 sine G5 sine 1568 sine 2370 remix - fade l 0.002 0.9 0.88
sox -R -r 44100 -n "$tmp/b.wav" synth 0.9 sine B5 sine 1976 sine 2985 remix - fade l 0.002 0.9 0.88 pad 0.22
sox -R -r 44100 -n "$tmp/c.wav" synth 1.3 sine D6 sine 2349 sine 3550 remix - fade l 0.002 1.3 1.28 pad 0.44
sox -R -r 44100 -n "$tmp/s.wav" synth 1.0 sine 4200 synth 1.0 sine amod 11 fade q 0.2 1.0 0.6 pad 0.44 gain -16
sox -R -m "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav" "$tmp/s.wav" -t ogg "$out" reverb 35 gain -n -10
