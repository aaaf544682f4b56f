#!/usr/bin/env bash
# The menus through real mouse clicks and wheel notches only, from the title into a match, with
# right clicks as CANCEL on the way; then the keys panel switched on and off with F1 over the
# match. Usage: mouse_menus.sh GAME X11 DATA
set -u
GAME=$1 X11=$2 DATA=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_lib.sh"
. "$here/e2e_screens.sh"

# Clicks (button 1 left, 3 right) or turns the wheel (4 away, 5 towards) at a window point;
# at 800 by 600 the window shows the back buffer at its own size.
click() {  # x y [button]
  xdotool mousemove --window "$Window" "$1" "$2" click "${3:-1}"
}
click_for() {  # x y button description command...
  local x=$1 y=$2 button=$3 what=$4; shift 4
  click "$x" "$y" "$button"
  wait_for 30 "$@" || fail "the click at $x,$y did not lead to: $what"
}

# The title line of the keys panel, over the black sky of the match's view.
keys_panel_shown() { [ "$(count_bright 300 $(run_of 190 330 92))" -ge 10 ]; }
keys_panel_hidden() { [ "$(count_bright 300 $(run_of 190 330 92))" -eq 0 ]; }

phase "title"
e2e_start
expect 60 "the title with the arrow at START" title_arrow_at START
# A window 400 taller shows the picture 200 down from its top, black above and below: a click
# on the black does nothing, one on END lands on END (stretched, it would land above END).
xdotool windowsize "$Window" 800 1000
click 340 100
click 340 640
xdotool windowsize "$Window" 800 600
expect 30 "the arrow at END after a click in the taller window" title_arrow_at END
click_for 300 310 1 "the arrow back at START" title_arrow_at START
click_for 300 310 1 "the options page" options_show 3 1 1 0

phase "options"
click_for 570 190 1 "level 5" options_show 5 1 1 0
click_for 560 250 1 "the computer first" options_show 5 2 1 1
click_for 550 310 1 "four views off" options_show 5 2 0 2
click_for 400 400 3 "the title after a right click" title_arrow_at START
click_for 300 310 1 "the defaults again" options_show 3 1 1 2
click_for 445 310 1 "the clock page" clock_page_shown

phase "clock page"
click_for 495 335 1 "the move clock's last digit marked" clock_marker_is 1 5 red
for _ in 1 2 3 4; do click 495 335 5; done
expect 30 "the move clock at 1 s after four notches down" move_clock_units_is 1
click_for 495 335 3 "the options page after a right click" options_show 3 1 1 2
click_for 445 310 1 "the clock page as it was left" clock_marker_is 1 5 red
click_for 495 335 1 "the match" match_shown

phase "keys panel"
keys_panel_hidden || fail "a panel before F1"
press_for F1 "the keys panel" keys_panel_shown
press_for F1 "the keys panel gone" keys_panel_hidden
# The skull's forehead, as match_shown reads it (its move clock's hand sweeps fast at 1 s).
[ "$(count_bright 550 $(for x in $(seq 670 4 730); do printf '%s,70 ' "$x"; done))" -ge 14 ] ||
  fail "the match is not shown after the panel"

tap Escape
expect_exit 30
phase "done"
