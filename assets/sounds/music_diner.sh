#!/bin/sh
# Music of the night diner: 126 bpm in E, an organ tune (music.sh varied).
# Usage: music_diner.sh OUT.ogg
TUNE_STEP=10500 TUNE_KEY=4 TUNE_LEAD=organ TUNE_KIT=full exec sh "$(dirname "$0")/music.sh" "$@"
