#!/usr/bin/env bash
# Escape ends the program with exit code 0 from the scene named, reached by key presses.
# Usage: escape.sh GAME X11 DATA title|options|clocks|match|computer-turn|judgment
set -u
GAME=$1 X11=$2 DATA=$3 SCENE=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_lib.sh"
. "$here/e2e_screens.sh"

e2e_start
expect 60 "the title" title_arrow_at START
reach() {
  press_for a "the options page" options_show 3 1 1 0
  [ "$SCENE" = options ] && return
  if [ "$SCENE" = computer-turn ]; then
    set_option 1 2
  fi
  press_for a "the clock page" clock_marker_is 0 0 red
  [ "$SCENE" = clocks ] && return
  press_for a "the match" match_shown
  [ "$SCENE" = judgment ] && press_for 3 "the judgment" judgment_shown
}
[ "$SCENE" = title ] || reach
tap Escape
expect_exit 20
[ -f "$Work/Config.ini" ] || fail "Config.ini is missing"
echo "Escape in the $SCENE scene: exit code 0"
