# Sourced by tests that start the game: finds its window and its message boxes on the X display.
# The caption is a UTF-8 name, which xdotool's name search does not read; xwininfo does.

# Prints the id of a mapped window with this name, if there is one now.
window_named() {  # name
  xwininfo -name "$1" 2>/dev/null | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p'
}

# Prints the id of the window with this name once it is mapped; returns 1 after the tenths of
# a second given, or sooner when the process given has ended.
wait_for_window() {  # name tenths [pid]
  local window=""
  for _ in $(seq "$2"); do
    window=$(window_named "$1")
    [ -n "$window" ] && { echo "$window"; return 0; }
    [ -n "${3:-}" ] && ! kill -0 "$3" 2>/dev/null && return 1
    sleep 0.1
  done
  return 1
}

# The game's window titled Marrowgate, within 20 s ($1: the game's process).
find_game_window() { wait_for_window Marrowgate 200 "${1:-}"; }

# A start-up failure's message box, captioned Error, within 20 s ($1: the game's process).
find_error_box() { wait_for_window Error 200 "${1:-}"; }
