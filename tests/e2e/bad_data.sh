#!/usr/bin/env bash
# One file under "Data" missing, then cut to half its size, then replaced by as many bytes of
# garbage, each in a fresh working folder: the game must start, every scene that loads the file
# must go on (an empty slot draws or plays nothing), a WAV that cannot be opened must show its
# message box and the game go on once it is dismissed, and END must end it with exit code 0.
# The pictures may be the broken file, so the scenes are passed without reading the screen;
# the exit code after END proves that every scene on the way went on.
# Other ways a file can be bad are chosen by name: a FIFO, a device, a folder, a progressive
# JPEG of thousands of scans (written by MANY_SCANS_JPEG), a WAV file of 1 GiB.
# Usage: bad_data.sh GAME X11 DATA FILE [MODE...] (a path under Data; by default the
# modes missing, truncated and garbage)
set -u
GAME=$1 X11=$2 DATA=$3 FILE=$4
shift 4
MODES=("$@")
[ ${#MODES[@]} -gt 0 ] || MODES=(missing truncated garbage)
here=$(cd "$(dirname "$0")" && pwd)

# Which scenes load the file: the title, the settings pages, or the match.
case "$FILE" in
  Image/font.png|Image/arrow.bmp|Image/title.png|Image/background1.jpg|Image/title_help.png|\
  Sound/se00.wav|Sound/se01.wav|Sound/title.wav|Sound/se02.wav) LOADER=title ;;
  Image/timer.png|Image/enclosure.bmp|Image/setting.png|Image/background2.jpg|Image/setting_help.png|\
  Image/alpha1.png|Image/timer_help.png|Sound/setting.wav|Sound/se03.wav) LOADER=settings ;;
  *) LOADER=match ;;
esac

# Replaces the file in the working folder's Data tree (links to the real one elsewhere).
break_file() {  # mode
  local target="$Work/Data/$FILE" size
  size=$(stat -L -c %s "$DATA/$FILE")
  rm -f "$target"
  case "$1" in
    truncated) head -c $(( size / 2 )) "$DATA/$FILE" >"$target" ;;
    garbage) head -c "$size" /dev/urandom >"$target" ;;
    fifo) mkfifo "$target" ;;
    device) ln -s /dev/zero "$target" ;;
    directory) mkdir "$target" ;;
    scans) "$MANY_SCANS_JPEG" "$DATA/$FILE" "$target" 2000 || fail "no JPEG of many scans" ;;
    huge)  # PCM whose "data" chunk declares almost 4 GiB, in a file of 1 GiB
      printf 'RIFF\xf0\xff\xff\xffWAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0data\xcc\xff\xff\xff' >"$target"
      truncate -s 1G "$target" ;;
  esac
}

# Presses Return on every message box that opens, counting them.
dismiss_boxes() {
  local box
  while kill -0 "$Pid" 2>/dev/null; do
    box=$(window_named Error)
    if [ -n "$box" ]; then
      sleep 0.2
      xdotool key --window "$box" Return 2>/dev/null && echo "$box" >>"$Work/boxes"
      sleep 0.3
    fi
    sleep 0.1
  done
}

# Something is drawn: the middle of the window is not black.
drawn() { [ "$(count_bright 60 400,300 200,150 600,450 300,500 700,100)" -ge 1 ]; }
# A key, then time for its scene to load and draw a few frames.
step() { tap "$1"; sleep "${2:-1}"; }
# The checks read these pictures.
uses_broken_picture() {
  case "$2:$FILE" in
    match_shown:Image/face.jpg|match_shown:Image/turntimer.png) return 0 ;;
  esac
  return 1
}
not() { ! "$@"; }

run_mode() {
  . "$here/e2e_lib.sh"
  . "$here/e2e_screens.sh"
  mkdir "$Work/Data"
  cp -rs "$DATA/." "$Work/Data/"
  break_file "$1"
  e2e_start
  dismiss_boxes &
  expect 60 "the title drawn" drawn
  case "$LOADER" in
    title)
      sleep 1
      press_for a "the options page" options_show 3 1 1 0
      press_for s "the title again" not options_show 3 1 1 0
      sleep 1
      step Down ;;
    settings)
      expect 30 "the title" title_arrow_at START
      press_for a "the title left for the settings" not title_arrow_at START
      sleep 1
      step a                               # the clock page
      step s                               # back to the options page
      press_for s "the title again" title_arrow_at START
      press_for Down "END" title_arrow_at END ;;
    match)
      expect 30 "the title" title_arrow_at START
      press_for a "the options page" options_show 3 1 1 0
      set_option 1 2                       # the computer moves first: a move is animated
      press_for a "the clock page" clock_marker_is 0 0 red
      if uses_broken_picture "the match" match_shown; then
        press_for a "the clock page left" not clock_page_shown
        sleep 2.5
      else
        press_for a "the match" match_shown
      fi
      case "$FILE" in
        Image/board*) xdotool keydown w sleep 1.5 keyup w ;;  # HELP3 held: new board pictures
        Image/piece*) xdotool keydown e sleep 1.5 keyup e ;;  # HELP4 held: new piece pictures
        *) sleep 1 ;;
      esac
      # Without its picture the judgment's quad is drawn untextured, plain white.
      if [ "$FILE" = Image/judgment.png ]; then press_for 3 "the judgment's white quad" judgment_quad_white
      else press_for 3 "the judgment" judgment_shown; fi
      press_for a "the title again" title_arrow_at START
      press_for Down "END" title_arrow_at END ;;
  esac
  tap a                                    # END
  expect_exit 30
  local boxes=0
  [ -f "$Work/boxes" ] && boxes=$(wc -l <"$Work/boxes")
  case "$FILE:$1" in
    *.wav:truncated) ;;
    *.wav:*) [ "$boxes" -ge 1 ] || fail "no message box for the broken WAV" ;;
    *) [ "$boxes" -eq 0 ] || fail "$boxes message boxes for a broken picture or mesh" ;;
  esac
  phase "$FILE $1: the $LOADER scenes went on, $boxes message boxes, exit code 0"
}

for mode in "${MODES[@]}"; do
  ( run_mode "$mode" ) || exit 1
done
