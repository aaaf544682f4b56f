#!/usr/bin/env bash
# Installs into a scratch DESTDIR and prefix, moves the tree, and starts the installed launcher
# from an unrelated working folder with a fresh HOME: the window opens, Escape ends it with
# exit code 0, "Config.ini" lands in the per-user folder and nothing in the working folder.
# Usage: launcher_test.sh BUILD_DIR SOURCE_DIR
set -u
build=$1 source=$2
. "$(dirname "$0")/install_support.sh"
. "$(dirname "$0")/../support/game_window.sh"

install_into "$work/stage" /opt/marrowgate
leaks=$(grep -rlF -e "$build" -e "$source" "$work/stage")
[ -z "$leaks" ] || fail "the install holds a path of the build machine: $leaks"
mkdir -p "$work/moved"
mv "$work/stage/opt/marrowgate" "$work/moved/mg"
launcher=$work/moved/mg/bin/marrowgate
data=$work/moved/mg/share/marrowgate/Data
mkdir -p "$work/home" "$work/elsewhere"
export HOME=$work/home XDG_DATA_HOME=$work/xdg
user=$XDG_DATA_HOME/marrowgate

pid=""
trap 'kill "$pid" 2>/dev/null; cleanup' EXIT
# Starts the launcher in the working folder, waits for its window, presses Escape and
# checks that the game ended with exit code 0.
play_once() {
  (cd "$work/elsewhere" && exec "$launcher" 2>"$work/stderr") &
  pid=$!
  find_game_window "$pid" >/dev/null || { cat "$work/stderr" >&2; fail "no window titled Marrowgate"; }
  sleep 0.5  # the window takes the input focus after its first event poll
  xdotool keydown Escape; sleep 0.1; xdotool keyup Escape
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "the game did not end on Escape"
  wait "$pid"
  local code=$?
  [ "$code" -eq 0 ] || { cat "$work/stderr" >&2; fail "exit code $code"; }
}

play_once
[ "$(wc -l <"$user/Config.ini")" -eq 23 ] || fail "Config.ini was not written in $user"
[ "$(readlink "$user/Data")" = "$data" ] || fail "Data in $user does not point at $data"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the working folder was written: $(ls -A "$work/elsewhere")"
[ -z "$(ls -A "$work/home")" ] || fail "HOME was written although XDG_DATA_HOME is set"

# Moved again: the link follows the tree, and the player's Config.ini is kept as it is.
echo "# kept" >>"$user/Config.ini"
cp "$user/Config.ini" "$work/config.before"
mv "$work/moved/mg" "$work/moved/mg2"
launcher=$work/moved/mg2/bin/marrowgate
data=$work/moved/mg2/share/marrowgate/Data
play_once
[ "$(readlink "$user/Data")" = "$data" ] || fail "the Data link was not refreshed after the move"
cmp -s "$user/Config.ini" "$work/config.before" || fail "the player's Config.ini was rewritten"
echo "installed launcher: window, Escape, exit code 0, Config.ini in $user"
