#!/bin/sh
# Music of the fairground: 140 bpm in G, the mallets quick (music.sh varied).
# Usage: music_fairground.sh OUT.ogg
TUNE_STEP=9450 TUNE_KEY=7 TUNE_LEAD=mallet TUNE_KIT=full exec sh "$(dirname "$0")/music.sh" "$@"
