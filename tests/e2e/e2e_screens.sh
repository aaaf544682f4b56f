# What proves each scene and its state on a screenshot, read from the scenes' layout.
# Sourced after e2e_lib.sh. Every check takes one screenshot and is a plain true or false.

# Counts the listed pixels whose channels sum above the given brightness.
count_bright() {  # brightness x,y...
  local brightness=$1; shift
  pixels "$@" | awk -v b="$brightness" '$1 + $2 + $3 > b { n++ } END { print n + 0 }'
}

# x,y of a horizontal run of pixels.
run_of() {  # x0 x1 y
  local x
  for x in $(seq "$1" "$2"); do printf '%s,%s ' "$x" "$3"; done
}

# ---- Title: the arrow before START (y 310) or END (y 430), seen in either blink phase ----
title_arrow_at() {  # START|END
  local here=260 hy=316 there=300 ty=436
  [ "$1" = END ] && { here=300 hy=436 there=260 ty=316; }
  local lit unlit
  lit=$(count_bright 520 $(run_of $((here + 8)) $((here + 26)) "$hy"))
  unlit=$(count_bright 520 $(run_of $((there + 8)) $((there + 26)) "$ty"))
  # The glow inside the arch, which no other scene has there.
  [ "$lit" -ge 3 ] && [ "$unlit" -eq 0 ] && near 400 250 199 107 42
}

# ---- Options page: a value's marker, plain or (the selected row's) bright half ----------
# Left edges by value as the page places them, and each row's top and width.
LEVEL_X=(0 405 440 473 508 543)  # by level 1..5
SIDE_X=(0 418 509)               # by PlayerSide 1, 2
VIEWS_X=(518 435)                # by four views off, on
# The frame is looked for along a short run into the marker from its left edge and from its
# top, since the picture's scaling places its edge a few pixels in.
marker_is() {  # x top width plain|selected
  local middle=$(( $1 + $3 / 2 )) side=(176 154 114) top=(176 154 114) y
  [ "$4" = selected ] && side=(231 166 94) top=(244 209 137)
  local column=""
  for y in $(seq "$2" $(( $2 + 5 ))); do column+="$middle,$y "; done
  any_near "${side[@]}" $(run_of "$1" $(( $1 + 8 )) $(( $2 + 20 ))) &&
    any_near "${top[@]}" $column
}
# The three rows' values and the selected row (0 to 2).
options_show() {  # level side views row
  local states=(plain plain plain)
  states[$4]=selected
  marker_is "${LEVEL_X[$1]}" 173 35 "${states[0]}" &&
    marker_is "${SIDE_X[$2]}" 233 65 "${states[1]}" &&
    marker_is "${VIEWS_X[$3]}" 295 40 "${states[2]}"
}

# ---- Clock page: the digit cells (30 by 50) and the red or blue digit markers --------------
# The game clock's row starts at 270,170 and the move clock's at 270,310; cell k at 270 + 30k.
cell_points() {  # left top
  local dx dy
  for dy in 5 11 17 23 29 35 41 47; do
    for dx in 4 9 14 19 24 29; do printf '%s,%s ' $(( $1 + dx )) $(( $2 + dy )); done
  done
}
# True when two cells of the screen show the same digit.
same_cell() {  # left top left top
  local a b
  a=$(cell_points "$1" "$2") b=$(cell_points "$3" "$4")
  pixels $a $b | awk '{ v[NR] = $0 } END {
    half = NR / 2
    for (i = 1; i <= half; i++) {
      split(v[i], p); split(v[i + half], q)
      for (c = 1; c <= 3; c++) if (p[c] - q[c] > 30 || q[c] - p[c] > 30) exit 1
    }
  }'
}
# The move clock's last digit read against the game clock's default 01:00:00 (cells 0 and 1).
move_clock_units_is() {  # 0|1
  same_cell 480 310 $(( 270 + 30 * $1 )) 170
}
# The last digit's pixels, to tell that it changed.
move_clock_units() { pixels $(cell_points 480 310) | md5sum; }
MARKER_X=(275 305 365 395 455 485)
clock_marker_is() {  # row(0 game, 1 move) digit red|blue
  local above=165
  [ "$1" -eq 1 ] && above=305
  local x=$(( MARKER_X[$2] + 10 )) y=$(( above - 3 ))
  if [ "$3" = red ]; then near "$x" "$y" 255 0 0; else near "$x" "$y" 0 0 255; fi
}

# While the computer thinks with four views on, the player's camera fills the top-left quarter:
# the board's middle lies at 150,150, where the single view shows only the black sky.
four_views_shown() { [ "$(count_bright 60 150,150 140,160 160,140)" -ge 2 ]; }

# The clock page as it first shows: the red markers on the game clock's first digit, which
# reads 0 as the move clock's first digit does.
clock_page_shown() { clock_marker_is 0 0 red && same_cell 270 170 270 310; }

# ---- Match: the 2D board in the panel, read square by square ------------------------------
# Square (row, column) is 20 by 20 at 598 + 22 column, 554 - 21 (row - 1); the middle column of
# a square is sampled: empty squares are plain wood (light or dark by parity), the computer's
# pieces have near-black bodies, the player's pieces anything else.
mini_points() {
  local row column y
  for row in 8 7 6 5 4 3 2 1; do
    for column in 1 2 3 4 5 6 7 8; do
      for y in $(seq 3 17); do printf '%s,%s ' $(( 608 + 22 * column )) $(( 554 - 21 * (row - 1) + y )); done
    done
  done
}
MiniPoints=$(mini_points)
# Prints the board as eight lines, row 8 first: w the player's piece, b the computer's, . empty.
mini_board() {
  pixels $MiniPoints | awk '{
    i = int((NR - 1) / 15); sum = $1 + $2 + $3
    if (NR % 15 == 1) { low[i] = sum; blue[i] = $3 }
    if (sum < low[i]) low[i] = sum
    if ($3 > blue[i]) blue[i] = $3
  } END {
    for (i = 0; i < 64; i++) {
      row = 8 - int(i / 8); column = i % 8 + 1
      dark = (row + column) % 2 == 0
      empty = dark ? (low[i] >= 250 && low[i] <= 320 && blue[i] < 90) : (low[i] >= 540 && blue[i] < 180)
      line = line (empty ? "." : (low[i] < 150 ? "b" : "w"))
      if (column == 8) { print line; line = "" }
    }
  }'
}
START_BOARD=$'bbbbbbbb\nbbbbbbbb\n........\n........\n........\n........\nwwwwwwww\nwwwwwwww'
mini_board_is() { [ "$(mini_board)" = "$1" ]; }
# The squares the player's pieces stand on, as one word.
player_squares() { mini_board | tr -c 'w\n' '.' | tr -d '\n'; }
player_moved_from() { [ "$(player_squares)" != "$1" ]; }

# ---- Match: the 3D view from the player's camera (eye 0,7,-6.5 looking at 0,1,0; 62 degrees;
# the 600 by 600 view); square (row, column) spans x column - 5 .. column - 4, z row - 5 .. row - 4.
# Prints, for rows 1 to 8 and in each columns 1 to 8, sixteen screen points spread over the
# square: pieces hide parts of it (its own and those of the row in front), never all of it.
square_points() {
  awk 'BEGIN {
    ey = 7; ez = -6.5; n = sqrt(6 * 6 + 6.5 * 6.5); fy = -6 / n; fz = 6.5 / n  # sight (0, fy, fz)
    s = cos(31 * 3.14159265 / 180) / sin(31 * 3.14159265 / 180)
    split("-0.42 -0.15 0.15 0.42", offset)
    for (row = 1; row <= 8; row++) for (column = 1; column <= 8; column++) {
      line = ""
      for (a = 1; a <= 4; a++) for (b = 1; b <= 4; b++) {
        x = column - 4.5 + offset[a]; qy = -ey; qz = row - 4.5 + offset[b] - ez
        vy = fz * qy - fy * qz; vz = fy * qy + fz * qz
        line = line sprintf("%d,%d ", (s * x / vz + 1) * 300 + 0.5, (1 - s * vy / vz) * 300 + 0.5)
      }
      print line
    }
  }'
}
mapfile -t SQUARE_POINTS < <(square_points)
# Prints "row column" of the square with most points lit in the colour (yellow: the cursor,
# green: the selected piece's square), or nothing when no square shows three.
lit_square() {  # yellow|green
  local red=1
  [ "$1" = green ] && red=0
  pixels ${SQUARE_POINTS[*]} | awk -v red="$red" '{
    lit = (red ? $1 > 230 : $1 < 40) && $2 > 230 && $3 < 40
    i = int((NR - 1) / 16); count[i] += lit
  } END {
    best = -1
    for (i = 0; i < 64; i++) if (count[i] >= 3 && (best < 0 || count[i] > count[best])) best = i
    if (best >= 0) print int(best / 8) + 1, best % 8 + 1
  }'
}
square_lit() { [ "$(lit_square "$3")" = "$1 $2" ]; }  # row column yellow|green
cursor_square() { lit_square yellow; }

# ---- Match: the judgment over the view (200,250 to 400,350), its red-brown frame -----------
judgment_shown() {
  [ "$(pixels 230,345 280,345 330,345 380,345 | awk '$1 > 150 && $1 < 200 && $2 > 55 && $2 < 95 && $3 > 30 && $3 < 70' | wc -l)" -eq 4 ]
}
judgment_quad_white() { [ "$(pixels 210,260 300,300 390,340 | sort -u)" = "255 255 255" ]; }
# The skull's forehead in the panel's face picture (16 points) and the move clock's dial.
match_shown() {
  [ "$(count_bright 550 $(for x in $(seq 670 4 730); do printf '%s,70 ' "$x"; done))" -ge 14 ] &&
    near 700 290 231 219 191
}

# True when a square holds w now that did not before (captures only ever take w's away).
new_square_of() {  # w|b before
  local now i
  now=$(mini_board | tr -d '\n')
  for i in $(seq 0 63); do
    [ "${now:$i:1}" = "$1" ] && [ "${2:$i:1}" != "$1" ] && return 0
  done
  return 1
}
board_word() { mini_board | tr -d '\n'; }
# The piece on a square of the 2D board: w, b or .
mini_square_is() {  # row column w|b|.
  local word
  word=$(board_word)
  [ "${word:$(( (8 - $1) * 8 + $2 - 1 )):1}" = "$3" ]
}
# The cursor stands on a computer's piece, the same in two readings half a second apart.
cursor_on_computer_piece() {
  local first
  first=$(cursor_square)
  [ -n "$first" ] || return 1
  sleep 0.5
  [ "$(cursor_square)" = "$first" ] && mini_square_is $first b
}

# Prints the options page as "level side views row", reading every marker place as marker_is
# does, from one screenshot; "?" where no marker or more than one shows.
OPTION_PLACES="405:173:35 440:173:35 473:173:35 508:173:35 543:173:35 418:233:65 509:233:65 518:295:40 435:295:40"
options_state() {
  local points="" place x top width middle y
  for place in $OPTION_PLACES; do
    IFS=: read -r x top width <<<"$place"
    middle=$(( x + width / 2 ))
    points+=" $(run_of "$x" $(( x + 8 )) $(( top + 20 )))"
    for y in $(seq "$top" $(( top + 5 ))); do points+=" $middle,$y"; done
  done
  pixels $points | awk '
    function near(r, g, b) { return ($1-r)^2 < 1600 && ($2-g)^2 < 1600 && ($3-b)^2 < 1600 }
    {
      i = int((NR - 1) / 15) + 1; k = (NR - 1) % 15
      if (k < 9) { side_plain[i] += near(176, 154, 114); side_bright[i] += near(231, 166, 94) }
      else { top_plain[i] += near(176, 154, 114); top_bright[i] += near(244, 209, 137) }
    }
    END {
      for (i = 1; i <= 9; i++) {
        row = i <= 5 ? 0 : (i <= 7 ? 1 : 2); value = i <= 5 ? i : (i <= 7 ? i - 5 : i - 8)
        plain = side_plain[i] && top_plain[i]; bright = side_bright[i] && top_bright[i]
        if (plain || bright) { found[row]++; shown[row] = value }
        if (bright) selected = selected " " row
      }
      for (row = 0; row < 3; row++) printf "%s ", found[row] == 1 ? shown[row] : "?"
      print (split(selected, s) == 1 ? s[1] : "?")
    }'
}
# The clock page's chosen digit on the row, 0 to 5, or nothing.
clock_digit() {  # row red|blue
  local digit
  for digit in 0 1 2 3 4 5; do clock_marker_is "$1" "$digit" "$2" && { echo "$digit"; return; }; done
}

# Sets one row of the options page (0 level, 1 first move, 2 four views) to the value.
# A key held long on a busy machine may step twice, so each change reads the page, steps toward
# the wanted state one key at a time, and waits for every key to change what the page shows.
set_option() {  # row value
  local state level side views row key value
  for _ in $(seq 12); do
    state=$(options_state)
    read -r level side views row <<<"$state"
    case "$row" in
      0|1|2) ;;
      *) fail "the options page does not show one selected row: $state" ;;
    esac
    value=$level
    [ "$1" -eq 1 ] && value=$side
    [ "$1" -eq 2 ] && value=$views
    if [ "$row" -lt "$1" ]; then key=Down
    elif [ "$row" -gt "$1" ]; then key=Up
    elif [ "$value" = "$2" ]; then return 0
    elif [ "$1" -eq 2 ]; then key=$([ "$2" -eq 1 ] && echo Left || echo Right)  # "on" is left of "off"
    elif [ "$value" -lt "$2" ]; then key=Right
    else key=Left; fi
    press_for "$key" "the options page changes" eval '[ "$(options_state)" != "$state" ]'
  done
  fail "row $1 did not come to $2"
}
