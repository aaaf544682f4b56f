#!/usr/bin/env bash
# The real game and full screen, at the title with the menu arrow on END and DECISION mapped
# to the switching key, so a switching key that reached the title would end the game:
# Alt+Enter and F11 switch between the 800x600 window (which stays resizable) and the
# whole screen, where the window's picture fills the centred 4:3 area on black; --fullscreen
# starts that way; Enter alone then still chooses END.
# Usage: game_screen_test.sh GAME DATA_DIR PICTURE_AREA BAR_AREA BAR_AREA  (areas as WxH+X+Y)
set -u
game=$1 data=$2 picture=$3 bar1=$4 bar2=$5
. "$(dirname "$0")/screen_support.sh"
screen=$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
mkdir -p "$work/play"
ln -s "$data" "$work/play/Data"
cd "$work/play"

# start_game DECISION_CODE [OPTION]: writes Config.ini with DECISION on the key code given (and
# UNDECIDED on A), starts the game, waits for the title and moves its arrow down to END.
start_game() {
  printf '[KeyBoard]\nDECISION=%s\nCANCEL=31\nHELP1=32\nHELP2=16\nHELP3=17\nHELP4=18\nHELP5=2\nHELP6=3\nHELP7=4\nUNDECIDED=30\n\n[JoyStick]\n' "$1" >Config.ini
  for button in 0 1 2 3 4 5 6 7 8 9; do echo "BUTTON$button=0" >>Config.ini; done
  shift
  "$game" "$@" >"$work/stdout" 2>"$work/stderr" &
  pid=$!
  window=$(find_window) || exit 1
  xdotool windowfocus --sync "$window"
  wait_for_title
  press Down
}

# Waits until the window shows the title's picture, so that the first key is not pressed
# while the title is still loading.
wait_for_title() {
  for _ in $(seq 400); do
    import -window "$window" "$work/title.ppm" 2>/dev/null &&
      awk -v m="$(convert "$work/title.ppm" -format '%[fx:mean]' info:)" 'BEGIN {exit !(m > 0.1)}' &&
      { sleep 0.3; return 0; }
    sleep 0.05
  done
  fail "the title never showed"
}

press() { xdotool keydown "$@"; sleep 0.2; xdotool keyup "$@"; }
still_running() { kill -0 "$pid" 2>/dev/null || fail "the game ended after $1: the title saw the key"; }

# The window's picture (window.ppm, taken at window_area), scaled to the full-screen area,
# against that area of the last screenshot (screen.ppm), and of new ones while it differs.
expect_window_picture() {
  local size=${picture%%+*} rmse=""
  local width=${size%x*}
  # The blinking arrow before END (x 300 to 335, y 430 to 450 of the 800x600 picture) is
  # covered in both pictures, so the two blink phases compare alike.
  local arrow
  arrow=$(awk -v s="$width" 'BEGIN { f = s / 800; printf "rectangle %d,%d %d,%d", 295*f, 425*f, 340*f, 455*f }')
  convert "$work/window.ppm" -crop "$window_area" +repage -resize "$size!" -fill black -draw "$arrow" "$work/scaled.ppm"
  for _ in $(seq 200); do
    convert "$work/screen.ppm" -crop "$picture" +repage -fill black -draw "$arrow" "$work/picture.ppm"
    rmse=$(compare -metric RMSE "$work/scaled.ppm" "$work/picture.ppm" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
    # Scaling filters differ a little at 1.8 times; one screen pixel off gives 0.020 to 0.024,
    # a stretched picture 0.085.
    awk -v r="$rmse" 'BEGIN {exit !(r < 0.02)}' && return 0
    sleep 0.05
    import -window root "$work/screen.ppm"
  done
  convert "$work/screen.ppm" /tmp/marrowgate-screen-failure.png
  fail "$1: the picture in $picture is not the window's picture (RMSE $rmse, kept as /tmp/marrowgate-screen-failure.png)"
}

# Switches with the key, checks the full screen (and with "picture" what it shows), switches
# back and checks the window.
switch_and_back() {
  expect_window_size "$window" "before $1"
  window_area=$(geometry "$window")
  [ "${2:-}" = picture ] && import -window root "$work/window.ppm"
  press "$1"
  expect_geometry "$window" "$screen+0+0" "$1 covers the screen"
  expect_screen "black outside $picture after $1" "$bar1=#000000" "$bar2=#000000"
  still_running "$1"
  [ "${2:-}" = picture ] && expect_window_picture "$1"
  press "$1"
  expect_window_size "$window" "$1 again"
  still_running "$1 twice"
}

start_game 28   # DECISION on Enter
switch_and_back alt+Return picture
switch_and_back F11
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "maximum size" <<<"$hints" && fail "the window cannot be resized after full screen: $hints"
press Return   # Enter alone is DECISION: END ends the game
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "Enter alone did not reach the title"
wait "$pid" || fail "the game did not end with exit code 0 on END"

start_game 87 --fullscreen   # DECISION on F11
expect_geometry "$window" "$screen+0+0" "--fullscreen covers the screen"
expect_screen "black outside $picture with --fullscreen" "$bar1=#000000" "$bar2=#000000"
press F11
expect_window_size "$window" "F11 after --fullscreen"
still_running "F11 with F11 as DECISION"
xdotool key Escape
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "the game did not end on Escape"
wait "$pid" || fail "the game did not end with exit code 0 on Escape"
echo "the game switches to full screen on $screen and back; the title never saw the keys"
