#!/bin/sh
# Back: two quick falling notes (A6 to E6), the mirror of the forward sound.
# Usage: back.sh OUT.ogg
set -eu
if [ "$#" -ne 1 ]; then
    echo "usage: back.sh OUT.ogg" >&2
    exit 2
fi
out=$1
# sox reads a leading '-' as an option or stdout.
case "$out" in -*) out=./$out ;; esac
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
trap 'exit 1' HUP INT TERM

sox -R -r 44100 -n "$tmp/a.wav" synth 0.07 triangle A6 fade h 0.002 0.07 0.03
sox -R -r 44100 -n "$tmp/b.wav" synth 0.12 triangle E6 fade h 0.002 0.12 0.1
sox -R "$tmp/a.wav" "$tmp/b.wav" -t ogg "$out" lowpass 6000 gain -n -8
