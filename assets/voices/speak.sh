#!/bin/sh
# Speaks one customer line with espeak-ng and turns it into a game-ready OGG clip.
# Usage: speak.sh VOICE TEXT [LANGUAGE] OUT.ogg
#   VOICE     0 = the lady customer (female), 1 = every other customer (male)
#   TEXT      the line, one argument; it reaches espeak-ng through a file,
#             so nothing in it is read as an option
#   LANGUAGE  the catalogue's code of the line's language (en, es, pt_BR, fr, de, id);
#             English when left out
set -eu

if [ "$#" -ne 3 ] && [ "$#" -ne 4 ]; then
    echo "usage: speak.sh VOICE TEXT [LANGUAGE] OUT.ogg" >&2
    exit 2
fi
voice_number=$1
text=$2
language=en
if [ "$#" -eq 4 ]; then
    language=$3
    shift
fi
out=$3

# espeak-ng's voice for each language the game speaks.
case "$language" in
    en) base=en-us ;;
    es) base=es ;;
    pt_BR) base=pt-br ;;
    fr) base=fr-fr ;;
    de) base=de ;;
    id) base=id ;;
    *) echo "speak.sh: no voice for language '$language'" >&2; exit 2 ;;
esac

# Speed in words per minute, pitch 0-99: a touch slower than espeak's 175 wpm so
# short orders stay clear on a phone speaker; the lady a little higher and brighter.
case "$voice_number" in
    0) voice=$base+f3; speed=145; pitch=60 ;;
    1) voice=$base+m3; speed=145; pitch=45 ;;
    *) echo "speak.sh: voice must be 0 or 1, got '$voice_number'" >&2; exit 2 ;;
esac
if [ -z "$text" ]; then
    echo "speak.sh: empty text" >&2
    exit 2
fi
# sox reads a leading '-' as an option or stdout.
case "$out" in -*) out=./$out ;; esac

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
trap 'exit 1' HUP INT TERM

printf '%s\n' "$text" > "$tmp/line.txt"
espeak-ng -v "$voice" -s "$speed" -p "$pitch" -f "$tmp/line.txt" -w "$tmp/raw.wav"

# Trim leading and trailing silence (below 0.5 % for 20 ms), keep a short breath of
# room so the onset is not clipped, cut rumble, even out loud and soft syllables,
# then peak-normalise so every line plays at the same level against the music.
sox -R "$tmp/raw.wav" "$tmp/trim.wav" \
    silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse \
    highpass 90 \
    compand 0.01,0.2 -60,-60,-30,-18,-10,-8,0,-4 -3 -60 0.02 \
    pad 0.03 0.08
sox -R "$tmp/trim.wav" -C 4 -t ogg "$out" norm -6
