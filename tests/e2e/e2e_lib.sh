# Shared by the end-to-end runs: the real game in a fresh working folder on this X server,
# driven by real key events and watched through screenshots of its window, its standard
# error and its exit code. Sourced with GAME, X11 (the X11 helper) and DATA set.
# Every wait is bounded and polls the screen: frames cost a lot on a software renderer, so
# no fixed time is assumed for anything the game does.

. "$(dirname "${BASH_SOURCE[0]}")/../support/game_window.sh"
GAME=$(realpath "$GAME") X11=$(realpath "$X11") DATA=$(realpath "$DATA")
Work=$(mktemp -d)
Pid=""
Window=""
Shots=0
trap 'e2e_cleanup' EXIT

e2e_cleanup() {
  [ -n "$Pid" ] && kill "$Pid" 2>/dev/null
  if [ -n "${E2E_KEEP:-}" ]; then echo "kept $Work"; else rm -rf "$Work"; fi
}

Started=$(date +%s%N)
# Marks a stage of the run with the seconds since the start, for the run's log.
phase() {
  local tenths=$(( ($(date +%s%N) - Started) / 100000000 ))
  echo "[$(( tenths / 10 )).$(( tenths % 10 )) s] $*"
}

fail() {
  echo "FAIL: $*"
  if [ -n "$Window" ] && kill -0 "$Pid" 2>/dev/null; then
    "$X11" pixels "$Window" -o "$Work/failure.ppm" >/dev/null 2>&1 && echo "last screen: $Work/failure.ppm"
    E2E_KEEP=1
  fi
  echo "--- standard error:"; head -c 4000 "$Work/stderr" 2>/dev/null
  exit 1
}

# The working folder holds a link to the Data tree unless the caller laid one out there.
e2e_folder() {
  cd "$Work" || exit 1
  [ -e Data ] || ln -s "$DATA" Data
}

# Starts the game in the working folder, with the options given, and waits for its window.
e2e_start() {
  e2e_folder
  "$X11" no-autorepeat || fail "no X server"
  "$GAME" "$@" 2>"$Work/stderr" &
  Pid=$!
  Window=$(wait_for_window Marrowgate 300 "$Pid") && return 0
  kill -0 "$Pid" 2>/dev/null || fail "the game ended before its window opened"
  fail "no window titled Marrowgate"
}

# Prints "r g b" for each x,y of one screenshot.
pixels() { "$X11" pixels "$Window" "$@"; }

# True when the pixel's colour is within 40 of r g b on each channel.
near() {  # x y r g b
  local got
  got=$(pixels "$1,$2") || return 1
  set -- $got "$3" "$4" "$5"
  [ $(( ($1-$4)*($1-$4) < 1600 && ($2-$5)*($2-$5) < 1600 && ($3-$6)*($3-$6) < 1600 )) -eq 1 ]
}

# True when any of the listed pixels is within 40 of r g b on each channel.
any_near() {  # r g b x,y...
  local r=$1 g=$2 b=$3; shift 3
  pixels "$@" | awk -v r="$r" -v g="$g" -v b="$b" '
    function d(x) { return x * x < 1600 }
    d($1 - r) && d($2 - g) && d($3 - b) { found = 1 } END { exit !found }'
}

# Polls the check (a command with its arguments) until it holds, for at most seconds.
wait_for() {  # seconds command...
  local seconds=$1; shift
  local until=$(( $(date +%s%N) / 1000000 + seconds * 1000 ))
  while [ $(( $(date +%s%N) / 1000000 )) -lt "$until" ]; do
    "$@" && return 0
    kill -0 "$Pid" 2>/dev/null || fail "the game ended while waiting for: $*"
    sleep 0.05
  done
  return 1
}

expect() {  # seconds description command...
  local seconds=$1 what=$2; shift 2
  wait_for "$seconds" "$@" || fail "$what"
}

# One short tap. The game keeps a key that went down between two frames for the next frame's
# reading, so a tap is never lost, however slow the frames are; a short one also stays well
# inside the 300 ms after which a held direction repeats, even when the X server is slow.
tap() {
  xdotool keydown "$1" sleep 0.03 keyup "$1"
}

# Taps the key once and waits for the check. A tap is not repeated when the check is slow to
# hold: on a loaded machine a second tap would step past the state looked for.
press_for() {  # key description command...
  local key=$1 what=$2; shift 2
  tap "$key"
  wait_for 30 "$@" || fail "$key did not lead to: $what"
}

# Ends the run: the game must end by itself with exit code 0 and no fault on standard error.
expect_exit() {  # seconds
  for _ in $(seq $(( $1 * 10 ))); do
    kill -0 "$Pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$Pid" 2>/dev/null && fail "the game did not end"
  wait "$Pid"
  local code=$?
  Pid=""
  [ "$code" -eq 0 ] || fail "exit code $code"
  if grep -qiE 'sanitizer|segmentation|assert|abort' "$Work/stderr"; then fail "a fault on standard error"; fi
}
