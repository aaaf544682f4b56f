#!/usr/bin/env bash
# A player's whole visit, through real key presses only: the title, the options page (every
# value changed, CANCEL, the defaults again), the clock page, a match whose moves the move
# clock makes, resigning, the judgment, the title, a second match played with the cursor, and
# END. Usage: full_game.sh GAME XSHOT DATA plain|four-views|no-animation|remapped
set -u
GAME=$1 XSHOT=$2 DATA=$3 VARIANT=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_lib.sh"
. "$here/e2e_screens.sh"
started=$(date +%s)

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

# ---- The options page: the row is kept for the whole run ----------------------------------
Row=0
go_to_row() {  # row level side views: the values shown on the way
  while [ "$Row" -gt "$1" ]; do Row=$((Row - 1)); press_for Up "row $Row" options_show "$2" "$3" "$4" "$Row"; done
  while [ "$Row" -lt "$1" ]; do Row=$((Row + 1)); press_for Down "row $Row" options_show "$2" "$3" "$4" "$Row"; done
}
# From the defaults to level 1 and the variant's four views.
choose_match_options() {
  go_to_row 0 3 1 1
  press_for Left "level 2" options_show 2 1 1 0
  press_for Left "level 1" options_show 1 1 1 0
  if [ "$Views" -eq 0 ]; then
    go_to_row 2 1 1 1
    press_for Right "four views off" options_show 1 1 0 2
  fi
}

# ---- The clock page: the move clock's last digit stepped down in the edit mode ---------------
step_move_clock_down() {  # steps
  local before
  press_for "$HELP2" "the edit mode (blue markers)" clock_marker_is 1 5 blue
  for _ in $(seq "$1"); do
    before=$(move_clock_units)
    press_for Down "the move clock's last digit changes" eval '[ "$(move_clock_units)" != "$before" ]'
  done
  press_for "$HELP2" "the choosing mode again (red markers)" clock_marker_is 1 5 red
}

# ---- The title -----------------------------------------------------------------------------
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
press_for "$DECISION" "the options page with its defaults" options_show 3 1 1 0
press_for Right "level 4" options_show 4 1 1 0
press_for Right "level 5" options_show 5 1 1 0
go_to_row 1 5 1 1
press_for Right "the computer moves first" options_show 5 2 1 1
go_to_row 2 5 2 1
press_for Right "four views off" options_show 5 2 0 2
press_for "$CANCEL" "the title after CANCEL" title_arrow_at START
press_for "$DECISION" "the defaults again" options_show 3 1 1 2
choose_match_options

# ---- The clock page: the move clock set to one second ---------------------------------------
press_for "$DECISION" "the clock page" clock_marker_is 0 0 red
move_clock_units_is 0 && fail "the move clock's default is not 5 s"
press_for Down "the move clock's row" clock_marker_is 1 0 red
for digit in 1 2 3 4 5; do press_for Right "digit $digit" clock_marker_is 1 "$digit" red; done
step_move_clock_down 4
move_clock_units_is 1 || fail "the move clock does not show 00:00:01"

# ---- The first match: the move clock moves for the player -------------------------------------
press_for "$DECISION" "the match" match_shown
expect 30 "the start position on the 2D board" mini_board_is "$START_BOARD"
[ "$VARIANT" = no-animation ] && tap "$HELP6"
for move in 1 2; do
  before=$(board_word)
  expect 60 "move $move made by the move clock" new_square_of w "$before"
  before=$(board_word)
  expect 60 "the computer's reply $move" eval 'new_square_of b "$before" || judgment_shown'
  judgment_shown && break
done
press_for "$HELP7" "the judgment after resigning" judgment_shown
resigned=$(board_word)
press_for "$DECISION" "the title after the judgment" title_arrow_at START

# ---- The second match, played with the cursor; the move clock off -------------------------------
press_for "$DECISION" "the options page with its defaults" options_show 3 1 1 "$Row"
choose_match_options
press_for "$DECISION" "the clock page as it was left" clock_marker_is 1 5 red
step_move_clock_down 5
move_clock_units_is 0 || fail "the move clock does not show 00:00:00"
press_for "$DECISION" "the match" match_shown
expect 30 "a new game on the 2D board" mini_board_is "$START_BOARD"
[ "$(board_word)" != "$resigned" ] || fail "the old game is still shown"
expect 10 "the cursor on square 1,1" square_lit 1 1 yellow
[ "$VARIANT" = no-animation ] && tap "$HELP6"

# Moves the cursor to the square, one verified step at a time.
Cursor="1 1"
cursor_to() {  # row column
  local row column
  read -r row column <<<"$Cursor"
  while [ "$row" -ne "$1" ] || [ "$column" -ne "$2" ]; do
    if [ "$row" -lt "$1" ]; then row=$((row + 1)); key=Up
    elif [ "$row" -gt "$1" ]; then row=$((row - 1)); key=Down
    elif [ "$column" -lt "$2" ]; then column=$((column + 1)); key=Right
    else column=$((column - 1)); key=Left; fi
    press_for "$key" "the cursor on $row,$column" square_lit "$row" "$column" yellow
  done
  Cursor="$1 $2"
}
# Selects the piece, shows it selected once the cursor has left it, and moves it.
play_move() {  # from-row from-column to-row to-column
  local before
  cursor_to "$1" "$2"
  tap "$DECISION"
  sleep 0.3
  cursor_to $(( $1 + 1 )) "$2"
  square_lit "$1" "$2" green || { tap "$DECISION"; fail "the piece on $1,$2 is not shown selected"; }
  cursor_to "$3" "$4"
  before=$(board_word)
  press_for "$DECISION" "the move to $3,$4 on the 2D board" mini_square_is "$3" "$4" w
  mini_square_is "$1" "$2" . || fail "the piece is still on $1,$2"
  expect 60 "the computer's reply" eval 'new_square_of b "$before" || judgment_shown'
  # The frame that landed the reply may still show the four views.
  expect 20 "the cursor on the computer's piece" cursor_on_computer_piece
  Cursor=$(cursor_square)
}
# The cursor stands on a computer's piece, the same in two readings half a second apart.
cursor_on_computer_piece() {
  local first
  first=$(cursor_square)
  [ -n "$first" ] || return 1
  sleep 0.5
  [ "$(cursor_square)" = "$first" ] && mini_square_is $first b
}
play_move 2 5 4 5
play_move 1 7 3 6
press_for "$HELP7" "the judgment after resigning" judgment_shown
press_for "$DECISION" "the title after the judgment" title_arrow_at START
press_for Down "the arrow at END" title_arrow_at END
tap "$DECISION"
expect_exit 20
[ -f "$Work/Config.ini" ] || fail "Config.ini is missing"
echo "$VARIANT: the whole visit ended with exit code 0 in $(( $(date +%s) - started )) s"
