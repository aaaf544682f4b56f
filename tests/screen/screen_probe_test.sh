#!/usr/bin/env bash
# Full screen through the game's shell, with real keys: Alt+Enter and F11 switch between the
# 800x600 window and the whole screen, where the picture fills the largest centred area of
# its 4:3 shape on black; the scene sees neither key, while Enter alone still reaches it.
# Usage: screen_probe_test.sh PROBE PICTURE_AREA BAR_AREA BAR_AREA  (areas as WxH+X+Y)
set -u
probe=$1 picture=$2 bar1=$3 bar2=$4
. "$(dirname "$0")/screen_support.sh"
colour="#2080C0" black="#000000"
screen=$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')

cd "$work"
"$probe" >out.txt 2>stderr &
pid=$!
# Waits until the probe has printed the line.
expect_line() {
  for _ in $(seq 200); do
    grep -qxF "$1" out.txt && return 0
    sleep 0.05
  done
  fail "the probe never printed '$1' ($2); it printed: $(tr '\n' '|' <out.txt)"
}

window=$(find_window) || exit 1
expect_line "screen 800x600 window" "the window at start"
xdotool windowfocus --sync "$window"
sleep 0.3  # the first event polls after the focus change
expect_window_size "$window" "at start"
expect_screen "the whole picture in the window" "$(geometry "$window")=$colour"

xdotool key alt+Return
expect_line "screen $screen full" "Alt+Enter"
expect_geometry "$window" "$screen+0+0" "Alt+Enter covers the screen"
expect_screen "the picture centred in $picture" "$picture=$colour" "$bar1=$black" "$bar2=$black"

# Alt let go before Enter: Enter stays hidden from the scene until it is released.
xdotool keydown alt keydown Return keyup alt keyup Return
expect_line "screen 800x600 window" "Alt+Enter again"
expect_window_size "$window" "back in the window"

xdotool key F11
expect_geometry "$window" "$screen+0+0" "F11 covers the screen"
expect_screen "the picture centred in $picture after F11" "$picture=$colour" "$bar1=$black" "$bar2=$black"
xdotool key F11
expect_line "screen 800x600 window" "F11 again"
[ "$(grep -c '^screen' out.txt)" -ge 4 ] || fail "the probe did not see four switches: $(tr '\n' '|' <out.txt)"

xdotool keydown Return
expect_line "held 0x2000 pressed 0x2000" "Enter alone is UNDECIDED"
xdotool keyup Return
for _ in $(seq 200); do [ "$(tail -n1 out.txt)" = "held 0x0000 pressed 0x0000" ] && break; sleep 0.05; done
xdotool key Escape
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
wait "$pid" || fail "the probe did not end with exit code 0 on Escape"

# The only press the scene saw is that of Enter alone, at the end.
presses=$(grep '^held' out.txt | grep -v ' pressed 0x0000$')
[ "$presses" = "held 0x2000 pressed 0x2000" ] ||
  fail "the scene saw other presses than Enter alone: $(tr '\n' '|' <<<"$presses")"
echo "full screen on $screen: picture in $picture, bars black, no screen-mode key seen by the scene"
