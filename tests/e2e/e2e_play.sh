# Shared by the end-to-end runs that play: the move clock set on the clock page, and moves
# made with the cursor. Sourced after e2e_lib.sh and e2e_screens.sh, with DECISION and HELP2
# set to the keys of those buttons.

# ---- The clock page: the move clock's last digit stepped in the edit mode ----------------------
# Steps until the digit reads as the game clock's 0 or 1; each step must change it. A key held
# long on a busy machine may step twice, so an overshoot below 1 is stepped back.
# HELP2 toggles on the repeat set, so a hold stretched past the repeat delay toggles again:
# the markers must show the wanted colour in two readings half a second apart.
set_edit_mode() {  # blue|red
  for _ in $(seq 4); do
    if clock_marker_is 1 5 "$1"; then
      sleep 0.5
      clock_marker_is 1 5 "$1" && return 0
      continue
    fi
    tap "$HELP2"
    wait_for 10 clock_marker_is 1 5 "$1"
  done
  fail "the markers did not stay $1"
}
step_move_clock_to() {  # 0|1
  local before
  set_edit_mode blue
  for _ in $(seq 8); do
    move_clock_units_is "$1" && break
    key=Down
    [ "$1" -eq 1 ] && move_clock_units_is 0 && key=Up
    before=$(move_clock_units)
    press_for "$key" "the move clock's last digit changes" eval '[ "$(move_clock_units)" != "$before" ]'
  done
  move_clock_units_is "$1" || fail "the move clock does not end in $1"
  set_edit_mode red
}

# Moves the cursor to the square one key at a time, reading where it stands after each.
cursor_to() {  # row column
  local row column at key
  for _ in $(seq 20); do
    at=$(cursor_square)
    [ -n "$at" ] || fail "no cursor on the board"
    read -r row column <<<"$at"
    if [ "$row" -lt "$1" ]; then key=Up
    elif [ "$row" -gt "$1" ]; then key=Down
    elif [ "$column" -lt "$2" ]; then key=Right
    elif [ "$column" -gt "$2" ]; then key=Left
    else return 0; fi
    press_for "$key" "the cursor leaves $at" eval '[ "$(cursor_square)" != "$at" ]'
  done
  fail "the cursor did not come to $1,$2"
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
}
