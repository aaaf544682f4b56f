#!/usr/bin/env bash
# A game played with real mouse clicks only: into the match with the game clock set to 40 s and
# the move clock off, moves made by clicks on the 3D board (also in resized windows) and on the 2D board (a click on a
# square that is no target changes nothing, a right click drops the piece), the move list shown
# with F2 once, the game clock running out, a click on the judgment back to the title, and END.
# Usage: mouse_game.sh GAME X11 DATA
set -u
GAME=$1 X11=$2 DATA=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_lib.sh"
. "$here/e2e_screens.sh"

click() {  # x y [button]: 1 left, 3 right, 4 and 5 the wheel away and towards
  xdotool mousemove --window "$Window" "$1" "$2" click "${3:-1}"
}
click_for() {  # x y button description command...
  local x=$1 y=$2 button=$3 what=$4; shift 4
  click "$x" "$y" "$button"
  wait_for 30 "$@" || fail "the click at $x,$y did not lead to: $what"
}

# The screen point of a square's centre on the board's plane, through the player's camera as
# square_points sees it.
board_point() {  # row column
  awk -v row="$1" -v column="$2" 'BEGIN {
    ey = 7; ez = -6.5; n = sqrt(6 * 6 + 6.5 * 6.5); fy = -6 / n; fz = 6.5 / n
    s = cos(31 * 3.14159265 / 180) / sin(31 * 3.14159265 / 180)
    x = column - 4.5; qy = -ey; qz = row - 4.5 - ez
    vy = fz * qy - fy * qz; vz = fy * qy + fz * qz
    printf "%d %d\n", (s * x / vz + 1) * 300, (1 - s * vy / vz) * 300
  }'
}
mini_point() { echo "$(( 608 + 22 * $2 )) $(( 564 - 21 * ($1 - 1) ))"; }  # row column
click_square() {  # board|mini row column [button]
  local point
  if [ "$1" = board ]; then point=$(board_point "$2" "$3"); else point=$(mini_point "$2" "$3"); fi
  click $point "${4:-1}"
}
# One move by two clicks, through the 3D board or the 2D board: the piece leaves its square
# and stands on the target, then the computer replies.
click_move() {  # board|mini from-row from-column to-row to-column
  local before
  mini_square_is "$2" "$3" w && mini_square_is "$4" "$5" . || return 1
  click_square "$1" "$2" "$3"
  expect 10 "the cursor on the clicked piece" square_lit "$2" "$3" yellow
  before=$(board_word)
  click_square "$1" "$4" "$5"
  if ! wait_for 10 mini_square_is "$4" "$5" w; then
    click_square "$1" 1 1 3  # not a move after all: a right click drops the piece
    return 1
  fi
  mini_square_is "$2" "$3" . || fail "the piece is still on $2,$3"
  expect 60 "the computer's reply" eval 'new_square_of b "$before" || judgment_shown'
  judgment_shown || expect 20 "the cursor on the computer's piece" cursor_on_computer_piece
}

# The move list's first line, over the black backdrop at the top of the view.
move_list_shown() { [ "$(count_bright 300 $(run_of 20 200 27))" -ge 5 ]; }
move_list_hidden() { [ "$(count_bright 300 $(run_of 20 200 27))" -eq 0 ]; }

phase "into the match by clicks"
e2e_start
expect 60 "the title with the arrow at START" title_arrow_at START
click_for 300 310 1 "the options page" options_show 3 1 1 0
click_for 445 310 1 "the four views' row chosen" options_show 3 1 1 2
click_for 445 310 1 "the clock page" clock_page_shown
# The game clock to 00:00:40: the hours' last digit one notch down, the seconds' first four up.
click_for 315 195 1 "the game clock's hours marked" clock_marker_is 0 1 red
click 315 195 5
click_for 465 195 1 "the game clock's seconds marked" clock_marker_is 0 4 red
for _ in 1 2 3 4; do click 465 195 4; done
# The move clock off: its last digit from 5 down to 0.
click_for 495 335 1 "the move clock's last digit marked" clock_marker_is 1 5 red
for _ in 1 2 3 4 5; do click 495 335 5; done
expect 30 "the move clock at 0" move_clock_units_is 0
click_for 495 335 1 "the match" match_shown
expect 30 "a new game on the 2D board" mini_board_is "$START_BOARD"

phase "moves by clicks"
# A click on a square with no piece of the player's does nothing but move the cursor.
click_square board 5 5
expect 10 "the cursor on 5,5" square_lit 5 5 yellow
mini_board_is "$START_BOARD" || fail "a click on an empty square moved something"
# In a resized window the picture is scaled into its largest centred 4:3 area, and a click at
# a square's centre there still picks that square; the screen is read back at 800 by 600.
click_in_resized_window() {  # width height row column
  local point scaled
  point=$(board_point "$3" "$4")
  scaled=$(echo "$point" | awk -v w="$1" -v h="$2" '{
    pw = int(h * 4 / 3); ph = h; if (pw > w) { pw = w; ph = int(w * 3 / 4) }
    printf "%d %d\n", int((w - pw) / 2) + $1 * pw / 800, int((h - ph) / 2) + $2 * ph / 600 }')
  xdotool windowsize "$Window" "$1" "$2"
  expect 10 "the window at ${1}x$2" window_size_is "$1" "$2"
  click $scaled
  xdotool windowsize "$Window" 800 600
  expect 10 "the window at 800x600 again" window_size_is 800 600
}
window_size_is() {  # width height
  local geometry
  geometry=$(xwininfo -id "$Window" 2>/dev/null | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
  [ "$geometry" = "${1}x$2" ]
}
for size in "1000 700 2 4" "640 480 2 6"; do
  set -- $size
  click_in_resized_window $size
  expect 10 "the cursor on $3,$4 after a click in a ${1}x$2 window" square_lit "$3" "$4" yellow
  click_square board 5 5 3  # the pawn dropped again
done
mini_board_is "$START_BOARD" || fail "the clicks in the resized window moved something"
moves=0
for move in "board 2 5 4 5" "mini 1 7 3 6" "board 2 4 3 4" "mini 1 2 3 3" "board 2 1 3 1" "mini 2 8 3 8"; do
  judgment_shown && break
  click_move $move && moves=$(( moves + 1 ))
  [ "$moves" -ge 3 ] && break
done
[ "$moves" -ge 2 ] || fail "fewer than two moves made by clicks"

phase "the move list"
press_for F2 "the move list" move_list_shown
"$X11" pixels "$Window" -o "$Work/move_list.ppm" >/dev/null 2>&1  # kept with E2E_KEEP=1
press_for F2 "the move list gone" move_list_hidden

phase "the game clock runs out"
expect 120 "the judgment once the game clock is out" judgment_shown
click 100 500
sleep 0.5
judgment_shown || fail "a click beside the judgment left it"
click_for 300 300 1 "the title after a click on the judgment" title_arrow_at START
click_for 340 430 1 "the arrow at END" title_arrow_at END
click 340 430
expect_exit 30
phase "done: $moves moves by clicks"
