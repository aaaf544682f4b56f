#!/usr/bin/env bash
# Real key events through the window system into the input service of the probe window:
# keys reach Held, losing the focus empties it, and a key still down on return is pressed.
set -euo pipefail
probe=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
"$probe" >out.txt 2>err.txt &
pid=$!

lines=0
# Waits until the probe has printed the next line and checks it.
expect() {
  for _ in $(seq 300); do
    [ "$(wc -l < out.txt)" -gt "$lines" ] && break
    sleep 0.01
  done
  lines=$((lines + 1))
  got=$(sed -n "${lines}p" out.txt)
  if [ "$got" != "$1" ]; then
    echo "line $lines: expected '$1', got '$got' ($2)" >&2
    cat out.txt err.txt >&2
    exit 1
  fi
}

expect "mode keyboard" "no joystick here"
expect "held 0x0000 pressed 0x0000" "start"
window=$(timeout 10 xdotool search --sync --name "Marrowgate input probe" | head -n1)
root=$(xwininfo -root | awk '/Window id/ {print $4}')
xdotool windowfocus --sync "$window"

xdotool keydown a; sleep 0.1; xdotool keyup a
expect "held 0x0010 pressed 0x0010" "A is DECISION"
expect "held 0x0000 pressed 0x0000" "A released"

xdotool keydown Up;     expect "held 0x0001 pressed 0x0001" "cursor up"
xdotool keydown Return; expect "held 0x2001 pressed 0x2000" "Enter is UNDECIDED, up still held"
xdotool keyup Up;       expect "held 0x2000 pressed 0x0000" "up released"
xdotool keyup Return;   expect "held 0x0000 pressed 0x0000" "Enter released"

xdotool keydown a;              expect "held 0x0010 pressed 0x0010" "A down again"
xdotool windowfocus "$root";    expect "held 0x0000 pressed 0x0000" "focus lost with A down"
xdotool windowfocus "$window";  expect "held 0x0010 pressed 0x0010" "focus back, A still down"
xdotool keyup a;                expect "held 0x0000 pressed 0x0000" "A released"

[ "$(wc -l < Config.ini)" -eq 23 ] || { echo "Config.ini was not written with 23 lines" >&2; exit 1; }
kill -TERM "$pid"
wait "$pid"
sleep 0.1
[ "$(wc -l < out.txt)" -eq "$lines" ] || { echo "unexpected lines:" >&2; cat out.txt >&2; exit 1; }
echo "probe transcript as expected ($lines lines)"
