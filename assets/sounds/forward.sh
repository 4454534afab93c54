#!/bin/sh
# Forward: two quick rising notes (E6 to A6) for a button that moves on.
# Usage: forward.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n "$tmp/a.wav" synth 0.07 triangle E6 fade h 0.002 0.07 0.03
sox -R -r 44100 -n "$tmp/b.wav" synth 0.12 triangle A6 fade h 0.002 0.12 0.1
sox -R "$tmp/a.wav" "$tmp/b.wav" -t ogg "$out" lowpass 6000 gain -n -14
