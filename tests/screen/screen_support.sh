# Sourced by the full-screen tests: a window manager on the test's own display (full screen is
# the window manager's to grant), a scratch folder, and reading the screen's pixels.
work=$(mktemp -d)
pid="" wm=""
trap 'kill "$pid" "$wm" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "$*" >&2; [ -f "$work/stderr" ] && cat "$work/stderr" >&2; exit 1; }

evilwm -fn fixed -bw 0 2>"$work/wm.log" &
wm=$!

. "$(dirname "${BASH_SOURCE[0]}")/../support/game_window.sh"
find_window() { find_game_window "$pid" || fail "no window titled Marrowgate"; }

# "WIDTHxHEIGHT+X+Y" of a window as the screen shows it.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}'
}

# Waits until the window has the geometry given.
expect_geometry() {
  for _ in $(seq 400); do
    [ "$(geometry "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  fail "window geometry $(geometry "$1"), expected $2 ($3)"
}

# Waits until the window is back at 800x600 (the window manager resizes it after the switch).
expect_window_size() {
  for _ in $(seq 400); do
    geometry "$1" | grep -q '^800x600+' && return 0
    sleep 0.05
  done
  fail "$2: the window is $(geometry "$1"), not 800x600"
}

# The distinct colours (#RRGGBB) inside an area of a picture, one per line.
colours() {
  convert "$1" -crop "$2" +repage -depth 8 -unique-colors txt:- | sed -n '2,$s/.* \(#[0-9A-F]\{6\}\).*/\1/p'
}

# Takes screenshots of the root window until every "AREA=#RRGGBB" holds (a frame or two may
# still show the old mode), or fails naming the first area that does not.
expect_screen() {
  local what=$1 shot=$work/screen.ppm
  shift
  for _ in $(seq 200); do
    import -window root "$shot"
    local ok=1
    for check in "$@"; do
      [ "$(colours "$shot" "${check%%=*}")" = "${check#*=}" ] || { ok=0; break; }
    done
    [ "$ok" = 1 ] && return 0
    sleep 0.05
  done
  for check in "$@"; do
    echo "area ${check%%=*}: $(colours "$shot" "${check%%=*}" | tr '\n' ' ')(expected ${check#*=})" >&2
  done
  convert "$shot" /tmp/marrowgate-screen-failure.png
  fail "the screen does not show $what (kept as /tmp/marrowgate-screen-failure.png)"
}
