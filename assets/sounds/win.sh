#!/bin/sh
# Win: a short brass fanfare, up a C major arpeggio to a held chord, for a level won.
# Usage: win.sh OUT.ogg
. "$(dirname "$0")/common/start.sh"

# Brass: a sawtooth with its fizz filtered off; each note its own file so the run
# is sample-exact.
i=0
for note in C5 E5 G5; do
    sox -R -r 44100 -n "$tmp/n$i.wav" synth 0.14 sawtooth "$note" \
        fade h 0.005 0.14 0.03
    i=$((i + 1))
done
sox -R -r 44100 -n "$tmp/chord.wav" \
    synth 1.2 sawtooth C5 sawtooth E5 sawtooth G5 sawtooth C6 remix - \
    tremolo 5.5 12 fade q 0.01 1.2 0.6
sox -R "$tmp/n0.wav" "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/chord.wav" -t ogg "$out" \
    gain -9 lowpass 3000 reverb 25 gain -n -10
