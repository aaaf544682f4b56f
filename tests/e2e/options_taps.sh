#!/usr/bin/env bash
# Quick taps on the options page of a game crowded onto two busy cores: 200 taps of 30 to 150 ms
# with 10 to 150 ms between them, in pairs of a level step and a row step, each of which must
# change the page: the level and the row after every pair tell whether each tap was seen once.
# Usage: options_taps.sh GAME X11 DATA [TAPS]
# Prints "taps N, lost or doubled M" and fails unless M is 0.
set -u
GAME=$1 X11=$2 DATA=$3 TAPS=${4:-200}
here=$(cd "$(dirname "$0")" && pwd)
# The last two cores this run may use (or its only one): under a CPU mask they need not be the
# machine's last ones.
allowed_cores() {
  local range
  for range in $(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | tr ',' ' '); do
    seq "${range%-*}" "${range#*-}"
  done
}
CORES=${OPTIONS_TAPS_CORES:-$(allowed_cores | tail -n 2 | paste -sd, -)}
BUSY_PER_CORE=${OPTIONS_TAPS_BUSY:-2}

# The game and two busy loops a core share the two cores, the game at a lower priority, so
# that its frames take as long as on a slow machine (several taps fall between two readings;
# one loop a core left them at about 30 ms); nice and taskset exec, so the game keeps its pid. Not slower still: a 150 ms hold seen held at two
# readings 300 ms after the last reading with nothing held is the button repeat, not a tap
# counted twice.
NICENESS=${OPTIONS_TAPS_NICE:-10}
wrapper=$(mktemp -d)
printf '#!/bin/sh\nexec nice -n %s taskset -c %s %q "$@"\n' "$NICENESS" "$CORES" "$(realpath "$GAME")" >"$wrapper/game"
chmod +x "$wrapper/game"
GAME=$wrapper/game
. "$here/e2e_lib.sh"
. "$here/e2e_screens.sh"
Busy=()
for core in ${CORES//,/ }; do
  for _ in $(seq "$BUSY_PER_CORE"); do
    taskset -c "$core" bash -c 'while :; do :; done' &
    Busy+=($!)
  done
done
trap 'kill "${Busy[@]}" 2>/dev/null; rm -rf "$wrapper"; e2e_cleanup' EXIT

RANDOM=${OPTIONS_TAPS_SEED:-21}
# Seconds from 0.030 to 0.150 and from 0.010 to 0.150.
hold() { printf '0.%03d' $(( 30 + RANDOM % 121 )); }
gap() { printf '0.%03d' $(( 10 + RANDOM % 141 )); }

# How far the page is from "level side views row": one per step a tap made too few or too many.
distance() {  # expected-state actual-state
  awk -v want="$1" -v got="$2" 'BEGIN {
    split(want, w); split(got, g)
    for (i = 1; i <= 4; i++) { if (g[i] == "?") { print 99; exit } d += (w[i] > g[i] ? w[i] - g[i] : g[i] - w[i]) }
    print d
  }'
}

# The next pair from the page's state, two taps that each change it when seen once, in order:
# on the level row a level step (towards the middle) then DOWN, on the second row UP then a
# level step, on the third UP twice. Sets First, Second and Want.
next_pair() {  # level side views row
  local level=$1 side=$2 views=$3 row=$4 step=1 key=Right
  [ "$level" -gt 3 ] && step=-1 key=Left
  case "$row" in
    0) First=$key Second=Down Want="$(( level + step )) $side $views 1" ;;
    1) First=Up Second=$key Want="$(( level + step )) $side $views 0" ;;
    *) First=Up Second=Up Want="$level $side $views 0" ;;
  esac
}

phase "title"
e2e_start
expect 60 "the title with the arrow at START" title_arrow_at START
press_for a "the options page with its defaults" options_show 3 1 1 0

phase "$TAPS taps in pairs"
lost=0
state="3 1 1 0"
for pair in $(seq $(( TAPS / 2 ))); do
  next_pair $state
  xdotool keydown $First sleep "$(hold)" keyup $First sleep "$(gap)" \
          keydown $Second sleep "$(hold)" keyup $Second
  # Frames may take a second on a loaded machine: a pair has long to show.
  if wait_for 20 eval '[ "$(options_state)" = "$Want" ]'; then
    state=$Want
  else
    # Settled on something else: read until two readings two seconds apart agree.
    state=$(options_state)
    for _ in $(seq 10); do
      sleep 2
      [ "$(options_state)" = "$state" ] && break
      state=$(options_state)
    done
    off=$(distance "$Want" "$state")
    echo "pair $pair ($First $Second): expected '$Want', the page shows '$state'"
    lost=$(( lost + off ))
    case "$state" in *'?'*) fail "the options page does not show one state" ;; esac
  fi
  sleep "$(gap)"
done
phase "taps $TAPS, lost or doubled $lost"
[ "$lost" -eq 0 ] || fail "$lost taps were lost or counted twice"
tap Escape
expect_exit 20
