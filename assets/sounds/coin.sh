#!/bin/sh
# Coin: the classic two-note coin (B5 then E6) as a customer puts the money down.
# Usage: coin.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n "$tmp/a.wav" synth 0.08 square B5 fade h 0.001 0.08 0.005
sox -R -r 44100 -n "$tmp/b.wav" synth 0.4 square E6 fade l 0.001 0.4 0.38
sox -R "$tmp/a.wav" "$tmp/b.wav" -t ogg "$out" gain -9 lowpass 5000 gain -n -12
