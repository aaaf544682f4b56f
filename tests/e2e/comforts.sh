#!/usr/bin/env bash
# The player's comforts through real key presses, the game started with --save-games: a move
# and the computer's reply taken back, a hint followed, the game saved with F5, resigned (and so
# saved again), and both files read by pgn-extract with the moves that were played.
# Usage: comforts.sh GAME X11 DATA PGN-EXTRACT
set -u
GAME=$1 X11=$2 DATA=$3 PGN_EXTRACT=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_lib.sh"
. "$here/e2e_screens.sh"
. "$here/e2e_play.sh"
DECISION=a HELP2=q HELP7=3

shot() {  # name
  [ -n "${E2E_SHOTS:-}" ] && "$X11" pixels "$Window" -o "$E2E_SHOTS/$1.ppm" >/dev/null 2>&1
  return 0
}
games() { ls "$Work/Games" 2>/dev/null | grep -c '\.pgn$'; }
# The moves pgn-extract reads from the file in coordinate form, one line; fails on a complaint.
read_back() {  # file
  "$PGN_EXTRACT" -s -C -Wuci -l "$Work/read.log" -o "$Work/read.out" "$1" || return 1
  [ ! -s "$Work/read.log" ] || { cat "$Work/read.log"; return 1; }
  # the movetext's last word is the result
  awk 'f { printf "%s ", $0 } /^$/ { f = 1 }' "$Work/read.out" | xargs | sed 's/ *[^ ]*$//'
}

phase "to a match without the move clock"
e2e_start --save-games
expect 60 "the title" title_arrow_at START
press_for "$DECISION" "the options page" options_show 3 1 1 0
press_for "$DECISION" "the clock page" clock_marker_is 0 0 red
press_for Down "the move clock's row" clock_marker_is 1 0 red
for _ in $(seq 8); do
  digit=$(clock_digit 1 red)
  [ "$digit" = 5 ] && break
  press_for Right "the next digit" eval '[ "$(clock_digit 1 red)" != "$digit" ]'
done
step_move_clock_to 0
press_for "$DECISION" "the match" match_shown
expect 30 "the start position" mini_board_is "$START_BOARD"

phase "a move and its reply taken back"
play_move 2 5 4 5
press_for BackSpace "the start position again" mini_board_is "$START_BOARD"
expect 10 "the cursor on the pawn's square" square_lit 2 5 yellow
shot taken-back

phase "a hint followed"
# From an empty square, so that the hint is seen to move the cursor whichever piece it names.
cursor_to 4 4
press_for h "the cursor on a piece of the player" eval 'at=$(cursor_square); [ -n "$at" ] && mini_square_is $at w'
from=$(cursor_square)
shot hint-piece
press_for F3 "the cursor on the hinted destination" eval 'at=$(cursor_square); [ -n "$at" ] && [ "$at" != "$from" ]'
to=$(cursor_square)
shot hint-destination
before=$(board_word)
press_for "$DECISION" "the hinted move on the 2D board" mini_square_is $to w
mini_square_is $from . || fail "the hinted piece is still on $from"
expect 60 "the computer's reply" eval 'new_square_of b "$before" || judgment_shown'

phase "saving with F5, then resigning"
press_for F5 "a saved game under Games/" eval '[ "$(games)" -eq 1 ]'
shot saved
first=$(ls "$Work"/Games/*.pgn)
press_for "$HELP7" "the judgment after resigning" judgment_shown
expect 20 "the resigned game saved too" eval '[ "$(games)" -eq 2 ]'
shot judgment-saved
press_for "$DECISION" "the title after the judgment" title_arrow_at START
press_for Down "the arrow at END" title_arrow_at END
tap "$DECISION"
expect_exit 20
[ "$(games)" -eq 2 ] || fail "leaving the game saved it once more"

phase "the files read back"
moves=$(read_back "$first") || fail "pgn-extract complained about $first"
set -- $moves
[ $# -eq 2 ] || fail "the F5 file holds '$moves', not the hinted move and the reply"
[ "$1" = "$(printf '%s' "$from" | awk '{ printf "%c%d", 96 + $2, $1 }')$(printf '%s' "$to" | awk '{ printf "%c%d", 96 + $2, $1 }')" ] ||
  fail "the F5 file starts with $1, not the hinted move $from to $to"
second=$(ls "$Work"/Games/*.pgn | grep -v "^$first\$")
read_back "$second" >/dev/null || fail "pgn-extract complained about $second"
grep -q '^\[Termination "resigned"\]' "$second" || fail "the resigned game's file says: $(cat "$second")"
grep -q '^\[Result "0-1"\]' "$second" || fail "the resigned game's result is not 0-1"
phase "comforts: take-back, hint and the saved games as expected"
