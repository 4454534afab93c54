#!/bin/sh
# Music of the mountain lodge: 98 bpm in F, bells over brushes (music.sh varied).
# Usage: music_lodge.sh OUT.ogg
TUNE_STEP=13500 TUNE_KEY=5 TUNE_LEAD=bells TUNE_KIT=soft exec sh "$(dirname "$0")/music.sh" "$@"
