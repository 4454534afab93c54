#!/bin/sh
# Fries: the basket drops into the fryer (a metal clank) and the oil bubbles up.
# Usage: fries.sh OUT.ogg
set -eu
if [ "$#" -ne 1 ]; then
    echo "usage: fries.sh OUT.ogg" >&2
    exit 2
fi
out=$1
# sox reads a leading '-' as an option or stdout.
case "$out" in -*) out=./$out ;; esac
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
trap 'exit 1' HUP INT TERM

# Clank: inharmonic partials with a fast decay, like a wire basket on steel.
sox -R -r 44100 -n "$tmp/clank.wav" \
    synth 0.3 sine 880 sine 1390 sine 2310 sine 3170 remix - \
    fade l 0.001 0.3 0.29
# Bubbling: band-limited noise gated by a bumpy low noise, ringing in a small
# band so the bursts sound like oil rather than hiss.
sox -R -r 44100 -n "$tmp/oil.wav" \
    synth 1.8 whitenoise synth 1.8 brownnoise amod \
    sinc 1200-6000 tremolo 23 60 \
    fade q 0.08 1.8 0.7 pad 0.05
sox -R -m -v 0.4 "$tmp/clank.wav" -v 0.6 "$tmp/oil.wav" -t ogg "$out" gain -n -4
