#!/usr/bin/env bash
# "Config.ini" in a bad state, or no sound device: the game starts, nothing of the file is lost,
# and it plays with what it could read. Usage: bad_config.sh GAME X11 DATA CASE
#   directory, unreadable, unwritable, device: the default keys are in force;
#   empty, no-equals: no button is mapped to a key; the arrows and Escape, never mapped, act;
#   binary, long-lines: whatever the lines give; the game goes on and Escape ends it;
#   beyond-32-bits: DECISION stays 30, the numbers too big for 32 bits map to no key;
#   no-sound: an output driver that does not exist, the default file.
set -u
GAME=$1 X11=$2 DATA=$3 CASE=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/e2e_lib.sh"
. "$here/e2e_screens.sh"

config="$Work/Config.ini"
long_line() { printf "$1"; head -c 10000 /dev/zero | tr '\0' 7; printf '\n'; }
case "$CASE" in
  directory) mkdir "$config" ;;
  unreadable)
    [ "$(id -u)" -eq 0 ] && { echo "root reads every file"; exit 77; }
    printf 'DECISION=31\n' >"$config"; chmod 000 "$config" ;;
  unwritable) ln -s "$Work/no such folder/Config.ini" "$config" ;;
  device) ln -s /dev/zero "$config" ;;
  empty) : >"$config" ;;
  no-equals) for _ in $(seq 23); do echo "DECISION 30"; done >"$config" ;;
  binary) head -c 4096 /dev/urandom >"$config" ;;
  long-lines) { echo "[KeyBoard]"; for _ in $(seq 22); do long_line "DECISION="; done; } >"$config" ;;
  beyond-32-bits)
    printf '%s\n' "[KeyBoard]" DECISION=30 CANCEL=99999999999 HELP1=-99999999999 HELP2=4294967326 \
      HELP3=18446744073709551646 HELP4=2147483648 HELP5=-2147483649 HELP6=3 HELP7=4 UNDECIDED=28 >"$config" ;;
  no-sound) export ALSOFT_DRIVERS=no-such-driver ;;
esac
# What the file is: its listing and, for a regular file, its bytes.
file_state() {
  ls -ld "$config" 2>/dev/null
  [ -f "$config" ] && [ -r "$config" ] && md5sum <"$config"
}
before=$(file_state)

# A short visit with the default keys: every scene once, back to the title, END.
visit() {
  press_for a "the options page" options_show 3 1 1 0
  press_for a "the clock page" clock_marker_is 0 0 red
  press_for a "the match" match_shown
  press_for 3 "the judgment" judgment_shown
  press_for a "the title again" title_arrow_at START
  press_for Down "END" title_arrow_at END
  tap a
}
# A key that must do nothing: the title is still there a second later.
ignored() {  # key
  tap "$1"
  sleep 1
  title_arrow_at START || fail "$1 acted although no button is mapped to it"
}

e2e_start
expect 60 "the title" title_arrow_at START
case "$CASE" in
  directory|unreadable|unwritable|device|no-sound) visit ;;
  empty|no-equals)
    ignored a
    press_for Down "END: the arrows are not in the file" title_arrow_at END
    tap Escape ;;
  binary|long-lines) sleep 1; tap Escape ;;
  beyond-32-bits)
    press_for a "the options page" options_show 3 1 1 0
    tap s; sleep 1
    options_show 3 1 1 0 || fail "CANCEL, mapped to a number beyond 32 bits, acted"
    tap Escape ;;
esac
expect_exit 20
case "$CASE" in
  no-sound) grep -q "no sound output" "$Work/stderr" || fail "no word about the missing sound output" ;;
  directory|unreadable|unwritable|device)
    grep -q '"Config.ini" cannot be' "$Work/stderr" || fail "no word about the file that could not be used" ;;
esac
[ "$CASE" = no-sound ] || [ "$(file_state)" = "$before" ] || fail "\"Config.ini\" was changed"
phase "$CASE: exit code 0, \"Config.ini\" as it was"
