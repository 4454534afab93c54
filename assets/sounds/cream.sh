#!/bin/sh
# Cream: a soft, squishy spreading loop for the in-game loop source. Muffled noise
# that swells three times a second; 2 s hold exactly six swells.
# Noise cut at an arbitrary point clicks, so the loop's last quarter second is
# crossfaded into the sound that leads up to its start: the end flows into the top.
# Usage: cream.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

# Half a second for the filters to settle, then 2.25 s of material: the loop (2 s) and the
# crossfade (0.25 s). The swells repeat every 1/3 s, so both ends of the fade are in step.
sox -R -r 44100 -n "$tmp/all.wav" \
    synth 2.75 pinknoise synth 2.75 sine amod 3 \
    gain -6 lowpass 900 lowpass 1400 tremolo 9 25 \
    trim 0.5
sox -R "$tmp/all.wav" "$tmp/head.wav" trim 0.25 1.75
sox -R "$tmp/all.wav" "$tmp/out.wav" trim 2 0.25 fade q 0 0.25 0.25
sox -R "$tmp/all.wav" "$tmp/in.wav" trim 0 0.25 fade q 0.25
sox -R -m -v 1 "$tmp/out.wav" -v 1 "$tmp/in.wav" "$tmp/seam.wav"
sox -R "$tmp/head.wav" "$tmp/seam.wav" -t ogg "$out" gain -n -16
