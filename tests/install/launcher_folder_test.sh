#!/usr/bin/env bash
# Where the installed launcher keeps the player's folder, without a window (--version):
# $HOME/.local/share/marrowgate unless XDG_DATA_HOME is an absolute path, no folder at all
# for a HOME that is not an absolute path, and a real "Data" folder there is left alone
# with a clear error.
# Usage: launcher_folder_test.sh BUILD_DIR
set -u
build=$1
. "$(dirname "$0")/install_support.sh"
install_into "$work/stage" /usr
launcher=$work/stage/usr/games/marrowgate  # a game of the system's under /usr
data=$work/stage/usr/share/marrowgate/Data

# XDG_DATA_HOME value | folder expected (relative to the scratch folder)
cases=(
  "|home/.local/share/marrowgate"
  "relative/data|home/.local/share/marrowgate"
  "@/xdg|xdg/marrowgate"
)
for entry in "${cases[@]}"; do
  value=${entry%%|*} expected=$work/${entry#*|}
  value=${value/@/$work}
  rm -rf "$work/home" "$work/xdg" "$work/run"
  mkdir -p "$work/home" "$work/run"
  out=$(cd "$work/run" && HOME=$work/home XDG_DATA_HOME=$value "$launcher" --version) ||
    fail "XDG_DATA_HOME='$value': the launcher failed"
  [ "$out" = "marrowgate $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] ||
    fail "XDG_DATA_HOME='$value': --version printed '$out'"
  [ "$(readlink "$expected/Data")" = "$data" ] || fail "XDG_DATA_HOME='$value': no Data link in $expected"
  [ -z "$(ls -A "$work/run")" ] || fail "XDG_DATA_HOME='$value': the working folder was written"
done

# A HOME that is unset, relative or taken for options ("-p") is no place for the folder:
# the launcher stops with a clear error and makes nothing, here or anywhere.
for home in unset "" relative/home -p --help; do
  rm -rf "$work/run"
  mkdir -p "$work/run"
  if [ "$home" = unset ]; then
    (cd "$work/run" && unset HOME && XDG_DATA_HOME= "$launcher" --version) >/dev/null 2>"$work/stderr"
  else
    (cd "$work/run" && HOME=$home XDG_DATA_HOME= "$launcher" --version) >/dev/null 2>"$work/stderr"
  fi && fail "HOME='$home': the launcher ran"
  grep -q "HOME is not set" "$work/stderr" || fail "HOME='$home': no clear error: $(cat "$work/stderr")"
  [ -z "$(ls -A "$work/run")" ] || fail "HOME='$home': the launcher made $(ls -A "$work/run")"
done

# A Data folder of the player's own is not replaced.
user=$work/home/.local/share/marrowgate
rm -f "$user/Data"
mkdir -p "$user/Data"
touch "$user/Data/mine"
if HOME=$work/home XDG_DATA_HOME= "$launcher" --version >/dev/null 2>"$work/stderr"; then
  fail "the launcher ran over a Data folder of the player's own"
fi
grep -q "Data is not the link" "$work/stderr" || fail "no clear error: $(cat "$work/stderr")"
[ -f "$user/Data/mine" ] && [ ! -L "$user/Data" ] || fail "the player's Data folder was changed"
echo "the per-user folder follows XDG_DATA_HOME and HOME"
