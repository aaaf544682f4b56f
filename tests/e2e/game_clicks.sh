#!/usr/bin/env bash
# A whole visit with animated moves (full_game.sh, plain) recorded by OpenAL Soft's wave writer:
# wherever a sound stops or the music ends at a scene change, no sample may step further than
# the music itself ever does.
# Usage: game_clicks.sh GAME X11 DATA CAPTURE_STEPS
set -u
GAME=$1 X11=$2 DATA=$3 STEPS=$4
here=$(cd "$(dirname "$0")" && pwd)
record=$(mktemp -d)
trap 'rm -rf "$record"' EXIT
printf '[general]\ndrivers=wave\nchannels=stereo\nfrequency=44100\nsample-type=float32\nhrtf=false\n[wave]\nfile=%s\n' \
  "$record/capture.wav" >"$record/alsoft.conf"
unset ALSOFT_DRIVERS
export ALSOFT_CONF=$record/alsoft.conf
bash "$here/full_game.sh" "$GAME" "$X11" "$DATA" plain || exit 1
[ -s "$record/capture.wav" ] || { echo "FAIL: nothing was recorded"; exit 1; }
"$STEPS" "$record/capture.wav" "$DATA/Sound/title.wav" "$DATA/Sound/setting.wav" | head -12
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || { echo "FAIL: a sound stopped with a click"; exit 1; }
