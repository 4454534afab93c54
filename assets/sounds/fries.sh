#!/bin/sh
# Fries: the basket drops into the fryer (a metal clank) and the oil bubbles up.
# Usage: fries.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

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
sox -R -m -v 0.4 "$tmp/clank.wav" -v 0.6 "$tmp/oil.wav" -t ogg "$out" gain -n -10
