# Sourced by tests that start the game: finds its window on the X display.
# The caption is a UTF-8 name, which xdotool's name search does not read; xwininfo does.

# Prints the id of the window titled Marrowgate once it is mapped; returns 1 after 20 s,
# or sooner when the process given as $1 has ended.
find_game_window() {
  local window=""
  for _ in $(seq 200); do
    window=$(xwininfo -name Marrowgate 2>/dev/null | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$window" ] && { echo "$window"; return 0; }
    [ -n "${1:-}" ] && ! kill -0 "$1" 2>/dev/null && return 1
    sleep 0.1
  done
  return 1
}
