#!/usr/bin/env bash
# The window at other sizes, given by the window manager as a player's drag or maximise would:
# the shell's probe picture fills exactly the largest centred 4:3 area, black on either side,
# and the real game's picture is its 800x600 frame scaled into that area, at twice the size in
# sharp 2x2 blocks; the window's class is the one the menu entry names, so a dock groups the two.
# Usage: window_resize_test.sh PROBE GAME DATA_DIR DESKTOP_FILE
set -u
probe=$1 game=$2 data=$3 desktop=$4
. "$(dirname "$0")/screen_support.sh"
colour="#2080C0" black="#000000"

# Where the window is on the screen, as X Y.
origin() { geometry "$1" | sed 's/^[0-9]*x[0-9]*+\([0-9]*\)+\([0-9]*\)$/\1 \2/'; }
# An area WxH+X+Y given relative to the window, as a screen area.
on_screen() {
  local x y
  read -r x y <<<"$(origin "$1")"
  awk -v a="$2" -v x="$x" -v y="$y" 'BEGIN { split(a, p, /[x+]/); printf "%dx%d+%d+%d", p[1], p[2], p[3] + x, p[4] + y }'
}
resize() {
  xdotool windowsize "$1" "${2%x*}" "${2#*x}"
  expect_geometry "$1" "$2+$(origin "$1" | tr ' ' '+')" "resized to $2"
}

# Gives the window the focus, presses Escape and waits for the program to end with exit code 0.
end_with_escape() {
  xdotool windowfocus --sync "$window"
  xdotool key Escape
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && fail "$1 did not end on Escape"
  wait "$pid" || fail "$1 did not end with exit code 0"
}

# size | picture in the window | the bars in the window (none at 4:3)
cases=(
  "1000x700|933x700+33+0|33x700+0+0 34x700+966+0"
  "640x480|640x480+0+0|"
  "800x600|800x600+0+0|"
)

cd "$work"
"$probe" >out.txt 2>stderr &
pid=$!
window=$(find_window) || exit 1
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"$/\2/p')
wmclass=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$class" ] && [ "$class" = "$wmclass" ] ||
  fail "the window's class '$class' is not the menu entry's StartupWMClass '$wmclass'"
xprop -id "$window" WM_NORMAL_HINTS | grep -q "maximum size" && fail "the window has a maximum size"
for entry in "${cases[@]}"; do
  IFS='|' read -r size picture bars <<<"$entry"
  resize "$window" "$size"
  checks=("$(on_screen "$window" "$picture")=$colour")
  for bar in $bars; do checks+=("$(on_screen "$window" "$bar")=$black"); done
  expect_screen "the probe's picture in $picture of $size" "${checks[@]}"
done
end_with_escape "the probe"

# The real game at the title: its picture at 800x600, then scaled into 1000x700.
mkdir -p play
ln -s "$data" play/Data
(cd play && exec "$game" 2>"$work/stderr") &
pid=$!
window=$(find_window) || exit 1
for _ in $(seq 400); do
  import -window "$window" title.ppm 2>/dev/null &&
    awk -v m="$(convert title.ppm -format '%[fx:mean]' info:)" 'BEGIN {exit !(m > 0.1)}' && break
  sleep 0.05
done
sleep 0.5
import -window "$window" title.ppm

# expect_game_picture SIZE PICTURE_AREA HOW MAX_RMSE: resizes the window and waits until that
# area of it shows the 800x600 title scaled by ImageMagick's HOW ("-resize" filters, "-scale"
# repeats whole pixels). The blinking arrow before START (x 260 to 295, y 310 to 330 of
# 800x600, wherever the picture's scale puts it) is covered in both.
expect_game_picture() {
  local size=$1 area=$2 how=$3 limit=$4 picture=${2%%+*} rmse="" arrow
  arrow=$(awk -v w="${picture%x*}" 'BEGIN { f = w / 800; printf "rectangle %d,%d %d,%d", 253*f, 303*f, 302*f, 338*f }')
  convert title.ppm "$how" "$picture!" -fill black -draw "$arrow" scaled.ppm
  resize "$window" "$size"
  for _ in $(seq 200); do
    import -window "$window" shown.ppm
    convert shown.ppm -crop "$area" +repage -fill black -draw "$arrow" picture.ppm
    rmse=$(compare -metric RMSE scaled.ppm picture.ppm null: 2>&1 | sed 's/.*(\(.*\))/\1/')
    awk -v r="$rmse" -v l="$limit" 'BEGIN {exit !(r <= l)}' && return 0
    sleep 0.05
  done
  convert shown.ppm /tmp/marrowgate-resize-failure.png
  fail "the game's picture at $size is not its frame scaled into $area (RMSE $rmse, kept as /tmp/marrowgate-resize-failure.png)"
}
# Filters differ a little between GL and ImageMagick; a picture one pixel off gives 0.02 or more.
expect_game_picture 1000x700 933x700+33+0 -resize 0.02
expect_screen "black beside the game's picture" "$(on_screen "$window" 33x700+0+0)=$black" \
  "$(on_screen "$window" 34x700+966+0)=$black"
# Twice the size, as a high-density screen draws it: every pixel a sharp 2x2 block. The window
# goes to the screen's corner first, since a part beyond the screen's edge has no pixels to read.
xdotool windowmove "$window" 0 0
expect_geometry "$window" "1000x700+0+0" "moved to the corner"
expect_game_picture 1600x1200 1600x1200+0+0 -scale 0
end_with_escape "the game"
echo "the window resizes; the picture keeps the largest centred 4:3 area with black beside it"
