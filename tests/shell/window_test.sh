#!/usr/bin/env bash
# Starts the real game on the X display, ends it the way a player does, and checks the exit code.
# Usage: window_test.sh GAME X11 escape|close DATA (X11: the X11 helper)
# The game runs in a folder with the Data tree: without its sounds the title would stop at a
# message box for each one.
set -u
. "$(dirname "$0")/../support/game_window.sh"
game=$1 x11=$2 how=$3 data=$4
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
ln -s "$data" Data
"$game" 2>"$work/stderr" &
pid=$!

window=$(find_game_window "$pid") || { echo "no window titled Marrowgate"; cat "$work/stderr"; exit 1; }
sleep 0.5  # the window takes the input focus after its first event poll

case "$how" in
  escape) xdotool keydown Escape; sleep 0.1; xdotool keyup Escape ;;
  close) "$x11" close "$window" ;;
esac

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the game did not end after $how"
  exit 1
fi
wait "$pid"
code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; cat "$work/stderr"; exit 1; }
[ -f "$work/Config.ini" ] || { echo "Config.ini was not written in the working folder"; exit 1; }
echo "ended by $how with exit code 0"
