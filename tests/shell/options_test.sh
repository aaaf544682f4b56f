#!/usr/bin/env bash
# The game's options as a player meets them, with no X display at all, so any attempt to
# open a window would fail: --help and --version print one text each on standard output and
# exit 0; an unknown option prints the help on standard error and exits 2.
# Usage: options_test.sh GAME VERSION
set -u
game=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "$*" >&2; exit 1; }

# arguments | exit code | what standard output starts with | what standard error starts with
cases=(
  "--help|0|Usage: marrowgate|"
  "--version|0|marrowgate $version|"
  "--fullscreen --nonsense|2||marrowgate: unknown option '--nonsense'"
  "extra|2||marrowgate: unknown option 'extra'"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r arguments code out err <<<"$entry"
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY "$game" $arguments >stdout 2>stderr
  got=$?
  [ "$got" -eq "$code" ] || fail "'$arguments': exit code $got, expected $code: $(cat stderr)"
  if [ -n "$out" ]; then
    [[ "$(cat stdout)" == "$out"* ]] || fail "'$arguments' printed: $(cat stdout)"
  else
    [ ! -s stdout ] || fail "'$arguments' printed on standard output: $(cat stdout)"
  fi
  if [ -n "$err" ]; then
    [[ "$(head -n1 stderr)" == "$err" ]] || fail "'$arguments' said: $(cat stderr)"
    grep -q "^Usage: marrowgate" stderr || fail "'$arguments' did not show the help on standard error"
  else
    [ ! -s stderr ] || fail "'$arguments' wrote on standard error: $(cat stderr)"
  fi
done
[ -z "$(ls -A "$work" | grep -v '^std')" ] || fail "the options wrote files: $(ls -A "$work")"
echo "options: help, version and unknown options as expected"
