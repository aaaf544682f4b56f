#!/usr/bin/env bash
# The real game and full screen: Alt+Enter and F11 switch between the 800x600 window (which
# stays fixed in size) and the whole screen, with nothing but black outside the centred 4:3
# picture; --fullscreen starts that way; Escape still ends it with exit code 0.
# Usage: game_screen_test.sh GAME DATA_DIR PICTURE_AREA BAR_AREA BAR_AREA  (areas as WxH+X+Y)
set -u
game=$1 data=$2 picture=$3 bar1=$4 bar2=$5
. "$(dirname "$0")/screen_support.sh"
screen=$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
mkdir -p "$work/play"
ln -s "$data" "$work/play/Data"
cd "$work/play"

# start_game [OPTION]: starts the game and sets window once it has the focus.
start_game() {
  "$game" "$@" >"$work/stdout" 2>"$work/stderr" &
  pid=$!
  window=$(find_window) || exit 1
  xdotool windowfocus --sync "$window"
  sleep 0.3  # the first event polls after the focus change
}

end_game() {
  xdotool key Escape
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && fail "the game did not end on Escape ($1)"
  wait "$pid" || fail "the game did not end with exit code 0 ($1)"
}

start_game
geometry "$window" | grep -q '^800x600+' || fail "the window is $(geometry "$window"), not 800x600"
for key in alt+Return F11; do
  xdotool key "$key"
  expect_geometry "$window" "$screen+0+0" "$key covers the screen"
  expect_screen "black outside $picture after $key" "$bar1=#000000" "$bar2=#000000"
  xdotool key "$key"
  for _ in $(seq 100); do geometry "$window" | grep -q '^800x600+' && break; sleep 0.05; done
  geometry "$window" | grep -q '^800x600+' || fail "$key again leaves the window at $(geometry "$window")"
done
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: 800 by 600" <<<"$hints" && grep -q "maximum size: 800 by 600" <<<"$hints" ||
  fail "the window can be resized after full screen: $hints"
end_game "in the window"

start_game --fullscreen
expect_geometry "$window" "$screen+0+0" "--fullscreen covers the screen"
expect_screen "black outside $picture with --fullscreen" "$bar1=#000000" "$bar2=#000000"
end_game "in full screen"
[ -f Config.ini ] || fail "Config.ini was not written in the working folder"
echo "the game switches to full screen on $screen and back, and ends on Escape"
