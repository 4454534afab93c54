#!/bin/sh
# Whoosh: airy noise that swells and fades as the main menu slides in.
# Usage: whoosh.sh OUT.ogg
set -eu
if [ "$#" -ne 1 ]; then
    echo "usage: whoosh.sh OUT.ogg" >&2
    exit 2
fi
out=$1
# sox reads a leading '-' as an option or stdout.
case "$out" in -*) out=./$out ;; esac

sox -R -r 44100 -n -t ogg "$out" \
    synth 0.6 pinknoise \
    sinc 400-3500 phaser 0.8 0.74 3 0.4 0.9 -t \
    fade q 0.3 0.6 0.3 gain -n -6
