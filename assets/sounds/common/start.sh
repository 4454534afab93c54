# start.sh - the opening every sound recipe shares, sourced as its first step: checks the one
# argument (the .ogg to write), sets $out and a scratch folder $tmp removed on exit.
set -eu
if [ "$#" -ne 1 ]; then
    echo "usage: $(basename "$0") OUT.ogg" >&2
    exit 2
fi
out=$1
# Absolute: sox would read a leading '-' as an option, and some recipes work in $tmp.
case "$out" in /*) ;; *) out=$PWD/$out ;; esac
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
trap 'exit 1' HUP INT TERM
