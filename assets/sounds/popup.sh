#!/bin/sh
# Popup: a springy two-step rise for a panel that opens over the game.
# Usage: popup.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

sox -R -r 44100 -n "$tmp/a.wav" synth 0.07 sine 420-700 fade h 0.003 0.07 0.02
sox -R -r 44100 -n "$tmp/b.wav" synth 0.14 sine 640-1150 sine 1280-2300 remix - fade h 0.003 0.14 0.11
sox -R "$tmp/a.wav" "$tmp/b.wav" -t ogg "$out" gain -n -14
