#!/bin/sh
# In-game button: a round upward pop, softer than the menu tap.
# Usage: click.sh OUT.ogg
set -eu
if [ "$#" -ne 1 ]; then
    echo "usage: click.sh OUT.ogg" >&2
    exit 2
fi
out=$1
# sox reads a leading '-' as an option or stdout.
case "$out" in -*) out=./$out ;; esac

sox -R -r 44100 -n -t ogg "$out" \
    synth 0.09 sine 520-1250 sine 1040-2500 remix - \
    fade h 0.003 0.09 0.07 gain -n -8
