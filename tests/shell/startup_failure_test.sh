#!/usr/bin/env bash
# Starts the game where no OpenGL 3.3 context can be had: the device failure message must show,
# and dismissing it must end the game with exit code 0.  Usage: startup_failure_test.sh GAME
set -u
. "$(dirname "$0")/../support/game_window.sh"
game=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
# Mesa then offers no context newer than 3.0.
MESA_GL_VERSION_OVERRIDE=3.0 "$game" 2>"$work/stderr" &
pid=$!

box=$(find_error_box "$pid") || { echo "no message box captioned Error"; cat "$work/stderr"; exit 1; }
sleep 0.3
xdotool key --window "$box" Return

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { echo "the game did not end after the message"; exit 1; }
wait "$pid"
code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
echo "message shown, exit code 0"
