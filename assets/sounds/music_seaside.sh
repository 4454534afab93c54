#!/bin/sh
# Music of the seaside shack: 108 bpm in D, a plucked tune over brushes (music.sh varied).
# Usage: music_seaside.sh OUT.ogg
TUNE_STEP=12250 TUNE_KEY=2 TUNE_LEAD=pluck TUNE_KIT=soft exec sh "$(dirname "$0")/music.sh" "$@"
