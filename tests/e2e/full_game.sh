#!/usr/bin/env bash
# A player's whole visit, through real key presses only: the title, the options page (every
# value changed, CANCEL, the defaults again), the clock page, a match whose moves the move
# clock makes, resigning, the judgment, the title, a second match played with the cursor, and
# END. Usage: full_game.sh GAME X11 DATA plain|four-views|no-animation|remapped
set -u
GAME=$1 X11=$2 DATA=$3 VARIANT=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_lib.sh"
. "$here/e2e_screens.sh"
. "$here/e2e_play.sh"

# The keys of the default "Config.ini", or of one that maps the buttons elsewhere.
DECISION=a CANCEL=s HELP2=q HELP6=2 HELP7=3
if [ "$VARIANT" = remapped ]; then
  DECISION=space CANCEL=BackSpace HELP2=z HELP6=x HELP7=c
  printf '%s\n' "[KeyBoard]" DECISION=57 CANCEL=14 HELP1=32 HELP2=44 HELP3=17 HELP4=18 HELP5=2 \
    HELP6=45 HELP7=46 UNDECIDED=28 "" "[JoyStick]" BUTTON0=64 BUTTON1=128 BUTTON2=32 BUTTON3=16 \
    BUTTON4=256 BUTTON5=1024 BUTTON6=512 BUTTON7=2048 BUTTON8=4096 BUTTON9=8192 >"$Work/Config.ini"
fi
Views=0
[ "$VARIANT" = four-views ] && Views=1

# From the defaults to level 1 and the variant's four views.
choose_match_options() {
  set_option 0 1
  [ "$Views" -eq 0 ] && set_option 2 0
  return 0
}

# ---- The title -----------------------------------------------------------------------------
phase "title"
e2e_start
expect 60 "the title with the arrow at START" title_arrow_at START
if [ "$VARIANT" = remapped ]; then
  # The default DECISION key does nothing now.
  tap a
  sleep 1
  title_arrow_at START || fail "the default DECISION key still acts"
fi
press_for Down "the arrow at END" title_arrow_at END
press_for Up "the arrow at START" title_arrow_at START

# ---- Options: every value changed, CANCEL, and START shows the defaults again -------------
phase "options"
press_for "$DECISION" "the options page with its defaults" options_show 3 1 1 0
set_option 0 5
set_option 1 2
set_option 2 0
options_show 5 2 0 2 || fail "the options page does not show every value changed"
press_for "$CANCEL" "the title after CANCEL" title_arrow_at START
press_for "$DECISION" "the defaults again" options_show 3 1 1 2
choose_match_options

# ---- The clock page: the move clock set to one second ---------------------------------------
phase "clock page"
press_for "$DECISION" "the clock page" clock_marker_is 0 0 red
move_clock_units_is 0 && fail "the move clock's default is not 5 s"
press_for Down "the move clock's row" clock_marker_is 1 0 red
for _ in $(seq 8); do
  digit=$(clock_digit 1 red)
  [ "$digit" = 5 ] && break
  press_for Right "the next digit" eval '[ "$(clock_digit 1 red)" != "$digit" ]'
done
clock_marker_is 1 5 red || fail "the last digit of the move clock is not chosen"
step_move_clock_to 1

# ---- The first match: the move clock moves for the player -------------------------------------
phase "first match"
press_for "$DECISION" "the match" match_shown
[ "$VARIANT" = no-animation ] && tap "$HELP6"
# The clock may move before the first screenshot: the start position is the board before.
before=$(tr -d '\n' <<<"$START_BOARD")
for move in 1 2; do
  expect 60 "move $move made by the move clock" new_square_of w "$before"
  if [ "$VARIANT" = four-views ] && [ "$move" -eq 1 ]; then
    expect 30 "four views while the computer thinks" eval 'four_views_shown || judgment_shown'
  fi
  before=$(board_word)
  expect 60 "the computer's reply $move" eval 'new_square_of b "$before" || judgment_shown'
  judgment_shown && break
  before=$(board_word)
done
phase "resigning"
press_for "$HELP7" "the judgment after resigning" judgment_shown
resigned=$(board_word)
press_for "$DECISION" "the title after the judgment" title_arrow_at START

# ---- The second match, played with the cursor; the move clock off -------------------------------
phase "second match"
press_for "$DECISION" "the options page with its defaults" eval 'options_state | grep -q "^3 1 1 "' 
choose_match_options
press_for "$DECISION" "the clock page as it was left" clock_marker_is 1 5 red
step_move_clock_to 0
press_for "$DECISION" "the match" match_shown
expect 30 "a new game on the 2D board" mini_board_is "$START_BOARD"
[ "$(board_word)" != "$resigned" ] || fail "the old game is still shown"
expect 10 "the cursor on square 1,1" square_lit 1 1 yellow
[ "$VARIANT" = no-animation ] && tap "$HELP6"

phase "moves with the cursor"
play_move 2 5 4 5
play_move 1 7 3 6
press_for "$HELP7" "the judgment after resigning" judgment_shown
press_for "$DECISION" "the title after the judgment" title_arrow_at START
press_for Down "the arrow at END" title_arrow_at END
tap "$DECISION"
expect_exit 20
[ -f "$Work/Config.ini" ] || fail "Config.ini is missing"
phase "$VARIANT: the whole visit ended with exit code 0"
