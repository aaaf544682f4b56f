#!/usr/bin/env bash
# --reset-keys through the installed launcher, with no display: in the per-user folder a
# damaged "Config.ini" is kept as "Config.ini.bak" and the default file takes its place, from
# any working folder; when the old file cannot be moved aside nothing changes and it says why.
# Usage: reset_keys_test.sh BUILD_DIR
set -u
build=$1
. "$(dirname "$0")/install_support.sh"
install_into "$work/stage" /usr
launcher=$work/stage/usr/games/marrowgate
user=$work/home/.local/share/marrowgate
mkdir -p "$work/home" "$work/elsewhere"
reset_keys() {
  (cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_DATA_HOME= \
     "$launcher" --reset-keys) >"$work/stdout" 2>"$work/stderr"
}

# A first reset in a new folder: the default file, and nothing to keep.
reset_keys || fail "--reset-keys in a new folder failed: $(cat "$work/stderr")"
[ ! -e "$user/Config.ini.bak" ] || fail "a Config.ini.bak was made with no file to keep"
[ "$(wc -l <"$user/Config.ini")" -eq 23 ] && [ "$(sed -n 2p "$user/Config.ini")" = "DECISION=30" ] &&
  [ "$(sed -n 14p "$user/Config.ini")" = "BUTTON0=64" ] || fail "not the default file: $(cat "$user/Config.ini")"
cp "$user/Config.ini" "$work/default.ini"

printf '[KeyBoard]\nDECISION\n\n\n' >"$user/Config.ini"   # emptied lines: nothing would be mapped
cp "$user/Config.ini" "$work/damaged.ini"
reset_keys || fail "--reset-keys on a damaged file failed: $(cat "$work/stderr")"
cmp -s "$user/Config.ini" "$work/default.ini" || fail "the damaged file was not replaced by the default one"
cmp -s "$user/Config.ini.bak" "$work/damaged.ini" || fail "the damaged file was not kept as Config.ini.bak"
grep -qF "Config.ini in $user has the default keys again" "$work/stdout" || fail "it said: $(cat "$work/stdout")"
[ ! -s "$work/stderr" ] && [ -z "$(ls -A "$work/elsewhere")" ] || fail "stderr or the working folder was written"

# The old file cannot be moved aside (a folder with files stands in the backup's place).
cp "$work/damaged.ini" "$user/Config.ini"
rm "$user/Config.ini.bak"
mkdir -p "$user/Config.ini.bak/kept"
reset_keys && fail "--reset-keys succeeded although the old file could not be kept"
code=$?
[ "$code" -eq 1 ] || fail "exit code $code, expected 1"
grep -q 'cannot be moved to "Config.ini.bak"' "$work/stderr" || fail "no clear error: $(cat "$work/stderr")"
cmp -s "$user/Config.ini" "$work/damaged.ini" || fail "the file was changed although it could not be kept"
echo "--reset-keys keeps the damaged file as Config.ini.bak and writes the defaults in $user"
