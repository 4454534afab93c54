#!/bin/sh
# Music: a cheerful kitchen loop, 12 bars at 120 beats a minute (24 s). A bouncy
# bass, off-beat guitar stabs, a marimba-like tune and a light kit over
# C Am F G | C Am F G | F G C G; the last G leads back into the first C.
# Every note is cut to whole eighths so the parts line up to the sample, and the
# reverb tail is folded back onto the start, so the end joins the start without a seam.
# Usage: music.sh OUT.ogg
# Each kitchen's tune is this one varied (music_<kitchen>.sh), through four settings:
#   TUNE_STEP   samples of one eighth (11025: 120 bpm; 1323000 / bpm, a whole number)
#   TUNE_KEY    semitones the whole tune is moved by (0: C major)
#   TUNE_LEAD   the tune's instrument: mallet (triangle and its octave), pluck, organ, bells
#   TUNE_KIT    full (kick, snare, hats) or soft (kick and hats only)
. "$(dirname "$0")/common/start.sh"
cd "$tmp"

rate=44100
step_samples=${TUNE_STEP:-11025}
key=${TUNE_KEY:-0}
lead_voice=${TUNE_LEAD:-mallet}
kit=${TUNE_KIT:-full}
bars=12
loop_samples=$((bars * 8 * step_samples))

# Semitones from A4 (440 Hz), the unit sox's '%n' frequencies use: C4 is -9.
semitones() {
    name=${1%?}
    octave=${1#"$name"}
    case "$name" in
        C) pc=0 ;; C#) pc=1 ;; D) pc=2 ;; D#) pc=3 ;; E) pc=4 ;; F) pc=5 ;;
        F#) pc=6 ;; G) pc=7 ;; G#) pc=8 ;; A) pc=9 ;; A#) pc=10 ;; B) pc=11 ;;
        *) echo "music.sh: bad note '$1'" >&2; exit 1 ;;
    esac
    echo $((pc + 12 * (octave - 4) - 9 + key))
}

seconds() {
    awk -v n="$1" -v s="$step_samples" -v r="$rate" 'BEGIN { printf "%.6f", n * s / r }'
}

# One note of a part, STEPS eighths long, rendered once and reused: prints its file name.
# A rest is silence of the same length.
note() {
    part=$1 pitch=$2 steps=$3
    file=${part}_${pitch}_${steps}.wav
    if [ ! -f "$file" ]; then
        len=$(seconds "$steps")
        if [ "$pitch" = r ]; then
            sox -R -r "$rate" -n "$file" trim 0 "$((steps * step_samples))s"
        else
            n=$(semitones "$pitch")
            case "$part" in
                lead)
                    fade_out=$(seconds "$steps" | awk '{ print $1 * 0.8 }')
                    case "$lead_voice" in
                        # Triangle with its octave: wooden and bright, dying away like a mallet.
                        mallet) sox -R -r "$rate" -n "$file" synth "$len" triangle "%$n" sine "%$((n + 12))" remix - fade h 0.004 "$len" "$fade_out" ;;
                        # A plucked string, like a small guitar on a beach.
                        pluck) sox -R -r "$rate" -n "$file" synth "$len" pluck "%$n" pluck "%$((n + 12))" remix - fade h 0.002 "$len" "$fade_out" ;;
                        # Square and sine, low-passed: a diner's organ.
                        organ) sox -R -r "$rate" -n "$file" synth "$len" square "%$n" sine "%$((n + 12))" remix - gain -10 lowpass 2200 fade h 0.01 "$len" "$fade_out" ;;
                        # Three sine partials ringing long: sleigh bells and a music box.
                        bells) sox -R -r "$rate" -n "$file" synth "$len" sine "%$n" sine "%$((n + 12))" sine "%$((n + 19))" remix - fade h 0.002 "$len" "$len" ;;
                        *) echo "music.sh: unknown TUNE_LEAD '$lead_voice'" >&2; exit 1 ;;
                    esac ;;
                bass)
                    # Filtered sawtooth: keeps enough overtones to be heard on a phone speaker.
                    sox -R -r "$rate" -n "$file" synth "$len" sawtooth "%$n" lowpass 800 \
                        fade h 0.004 "$len" "$(seconds "$steps" | awk '{ print $1 * 0.6 }')" ;;
            esac
        fi
    fi
    echo "$file"
}

# A part written as PITCH:STEPS tokens, bar after bar: prints its note files in order.
part_files() {
    part=$1
    shift
    for token in "$@"; do
        note "$part" "${token%:*}" "${token#*:}"
    done
}

# An off-beat stab of the chord: three plucked strings, one eighth long.
stab() {
    file=stab_$1.wav
    if [ ! -f "$file" ]; then
        sox -R -r "$rate" -n "$file" synth "$(seconds 1)" \
            pluck "%$(semitones "$2")" pluck "%$(semitones "$3")" pluck "%$(semitones "$4")" \
            remix - gain -4 highpass 200 fade h 0.002 "$(seconds 1)" 0.12
    fi
    echo "$file"
}

chord_files() {
    for chord in "$@"; do
        case "$chord" in
            C) set -- C4 E4 G4 ;;
            Am) set -- A3 C4 E4 ;;
            F) set -- A3 C4 F4 ;;
            G) set -- B3 D4 G4 ;;
        esac
        s=$(stab "$chord" "$@")
        r=$(note stab r 1)
        echo "$r $s $r $s $r $s $r $s"
    done
}

bass_files() {
    for chord in "$@"; do
        case "$chord" in
            C) part_files bass C3:2 G2:2 C3:2 G2:2 ;;
            Am) part_files bass A2:2 E2:2 A2:2 E2:2 ;;
            F) part_files bass F2:2 C3:2 F2:2 C3:2 ;;
            G) part_files bass G2:2 D3:2 G2:2 D3:2 ;;
        esac
    done
}

# The kit, one eighth per hit: kick on the beats 1 and 3, snare on 2 and 4, hats throughout.
eighth="${step_samples}s"
sox -R -r "$rate" -n kick.wav synth 0.18 sine 150:45 fade l 0.001 0.18 0.17 pad 0 1 trim 0 "$eighth"
sox -R -r "$rate" -n hat.wav synth 0.04 whitenoise gain -6 highpass 7000 fade l 0 0.04 0.038 pad 0 1 trim 0 "$eighth"
if [ "$kit" = soft ]; then
    # Brushes only: the hats carry the beat.
    sox -R -r "$rate" -n snare_noise.wav trim 0 "$eighth"
    cp snare_noise.wav snare_body.wav
else
    sox -R -r "$rate" -n snare_noise.wav synth 0.15 whitenoise gain -6 sinc 1200-7000 fade l 0.001 0.15 0.14 pad 0 1 trim 0 "$eighth"
    sox -R -r "$rate" -n snare_body.wav synth 0.08 sine 190 fade l 0.001 0.08 0.075 pad 0 1 trim 0 "$eighth"
fi
sox -R -m -v 0.6 kick.wav -v 0.25 hat.wav drum_kh.wav
sox -R -v 0.3 hat.wav drum_h.wav
sox -R -m -v 0.35 snare_noise.wav -v 0.3 snare_body.wav -v 0.2 hat.wav drum_sh.wav
sox -R -m -v 0.35 snare_noise.wav -v 0.3 snare_body.wav drum_s.wav

drum_files() {
    bar=1
    while [ "$bar" -le "$bars" ]; do
        if [ "$bar" -eq "$bars" ]; then
            # A little fill to lead back into the top.
            echo drum_kh.wav drum_h.wav drum_sh.wav drum_h.wav drum_kh.wav drum_s.wav drum_s.wav drum_s.wav
        else
            echo drum_kh.wav drum_h.wav drum_sh.wav drum_h.wav drum_kh.wav drum_h.wav drum_sh.wav drum_h.wav
        fi
        bar=$((bar + 1))
    done
}

set -- C Am F G C Am F G F G C G
# shellcheck disable=SC2046 # file names are plain words made above
sox -R $(chord_files "$@") chords.wav
# shellcheck disable=SC2046
sox -R $(bass_files "$@") bass.wav
# shellcheck disable=SC2046
sox -R $(drum_files) drums.wav
# shellcheck disable=SC2046
sox -R $(part_files lead \
    E5:2 G5:1 A5:1 G5:2 E5:2 \
    A5:2 C6:1 A5:1 G5:2 E5:2 \
    F5:1 A5:1 C6:2 A5:2 F5:2 \
    G5:2 B5:1 D6:1 B5:2 G5:1 r:1 \
    E5:1 G5:1 C6:2 B5:1 C6:1 G5:2 \
    A5:1 C6:1 E6:2 D6:1 C6:1 A5:2 \
    C6:1 A5:1 F5:1 A5:1 C6:2 D6:2 \
    B5:2 G5:2 D5:2 r:2 \
    A5:2 F5:1 A5:1 C6:2 A5:2 \
    B5:2 G5:1 B5:1 D6:2 B5:2 \
    C6:1 B5:1 A5:1 G5:1 E5:2 G5:2 \
    D5:1 E5:1 G5:1 A5:1 B5:2 D6:1 r:1) lead.wav

for part in chords bass drums lead; do
    samples=$(sox --i -s "$part.wav")
    if [ "$samples" -ne "$loop_samples" ]; then
        echo "music.sh: the $part part is $samples samples, not $loop_samples" >&2
        exit 1
    fi
done

# Weights add up to 1, so the sum cannot clip; the level is set at the very end.
sox -R -m -v 0.24 lead.wav -v 0.26 bass.wav -v 0.18 chords.wav -v 0.32 drums.wav mix.wav
sox -R mix.wav wet.wav gain -3 pad 0 2 reverb 20 50 40
sox -R wet.wav body.wav trim 0 "${loop_samples}s"
sox -R wet.wav tail.wav trim "${loop_samples}s"
sox -R -m -v 0.5 body.wav -v 0.5 tail.wav -C 5 -t ogg "$out" gain -n -13
