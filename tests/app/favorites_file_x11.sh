#!/usr/bin/env bash
# The favorites file and a project with the real program on an X server (run through xvfb-run by
# CTest), in a throw-away home and data folder. Three launches:
#   1. A favorites file "FavData.tvd" in the data folder is read at start; File > Exit (keyboard)
#      writes it back: the same trees, and after them the template colors the program holds now.
#   2. File > Open Project (Ctrl+O) opens a project; the title names it; a new set is made in the
#      favorites tree (Insert, Return); ended by SIGTERM, the program saves the changed project without
#      a question, writes the same into the favorites file and records the project.
#   3. The recorded project is reopened at start; File > New Project (Ctrl+N) empties the trees and
#      keeps the template colors; File > Exit writes that and records no project.
#   4. A favorites file whose second color has a bad tag byte: the start shows the first color and says
#      so in a box naming the file and the side name it was kept under; File > Exit writes what was read,
#      and the file as it was survives under the side name.
# Each written file is compared byte for byte with the bytes this script expects.
#   favorites_file_x11.sh path/to/pigmentra
set -euo pipefail
program="$1"
source "$(dirname "$0")/../support/throwaway_home.sh"
pid=""
trap '[[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$home"' EXIT
export PIGMENTRA_DATA_DIR="$home/pigmentra-data"
mkdir -p "$XDG_CONFIG_HOME/Tovu" "$PIGMENTRA_DATA_DIR" "$home/Documents"
settings="$XDG_CONFIG_HOME/Tovu/Tintwork.conf"
favorites="$PIGMENTRA_DATA_DIR/FavData.tvd"
project="$home/Documents/Spring Colors.tvpj"
title='Pigmentra v1\.5 Pro'

fail() {
  echo "$*" >&2
  exit 1
}

# ---- bytes of the favorites stream ----
bytes() { # hex pairs
  local pair
  for pair in "$@"; do printf "\\x$pair"; done
}
text() { # a short plain text: 0x06, its length, its bytes
  bytes 06 "$(printf '%02x' "${#1}")"
  printf '%s' "$1"
}
repeat() { # count, then the hex pairs of one value
  local count="$1" index
  shift
  for ((index = 0; index < count; ++index)); do bytes "$@"; done
}
default_window_colors() { # white areas, black texts
  repeat 4 04 ff ff ff 00
  repeat 8 02 00
}

# Colors: a set "Blues" holding the entry "#3C7DD2"; templates: "Shop" with layout 3 and menu color 5.
favorite_trees() {
  bytes 01 02 02
  bytes 02 00; text "Blues"; bytes 02 00 02 01
  bytes 02 01; text "#3C7DD2"; bytes 04 3c 7d d2 00 02 00
  bytes 00
  bytes 01 02 01
  bytes 02 00; text "Shop"; bytes 02 05 02 03; repeat 11 02 00
}
# The project: one entry "Leaf" (pure green) and no templates.
project_trees() {
  bytes 01 02 01
  bytes 02 00; text "Leaf"; bytes 04 00 ff 00 00 02 00
  bytes 00
  bytes 01 02 00
}
# The same after the new set was made at the end of the top level.
changed_project_trees() {
  bytes 01 02 02
  bytes 02 00; text "Leaf"; bytes 04 00 ff 00 00 02 00
  bytes 02 00; text "New Set"; bytes 02 00 02 01
  bytes 00
  bytes 01 02 00
}

{ favorite_trees; repeat 12 02 07; bytes 00; } >"$favorites"
{ favorite_trees; default_window_colors; bytes 00; } >"$home/expected-1"
{ project_trees; repeat 12 02 09; bytes 00; } >"$project"
# The project's template colors go to the template window (stored for it until it is opened).
{ changed_project_trees; repeat 12 02 09; bytes 00; } >"$home/expected-2"
{ bytes 01 02 00 00 01 02 00; repeat 12 02 09; bytes 00; } >"$home/expected-3"
# Three colors, the second led by a bad tag byte (0x33) where its name should be.
damaged_trees() {
  bytes 01 02 03
  bytes 02 00; text "Sky"; bytes 04 3c 7d d2 00 02 00
  bytes 02 00 33; text "Sea"; bytes 04 00 40 80 00 02 00
  bytes 02 00; text "Leaf"; bytes 04 00 ff 00 00 02 00
  bytes 00
  bytes 01 02 00; repeat 12 02 00; bytes 00
}
damaged_trees >"$home/damaged"
{ bytes 01 02 01 02 00; text "Sky"; bytes 04 3c 7d d2 00 02 00 00 01 02 00; repeat 12 02 09; bytes 00; } \
  >"$home/expected-4"

# The settings key exists (a first start reads no favorites at all) and records no project.
cat >"$settings" <<'EOF'
[General]
StayOnTop=0
ShowFavorites=1
ShowSelectColor=1
Project=
MainColor=13794620
Theme=Default
EOF

same_bytes() { # expected actual what
  cmp -s "$1" "$2" && return 0
  echo "$3 differs from what was expected:" >&2
  echo "expected:" >&2; xxd "$1" >&2 || true
  echo "written:" >&2; xxd "$2" >&2 || true
  exit 1
}

start() {
  "$program" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title" | head -n 1) || true
  [[ -n "$window" ]] || fail "the program never showed its window"
  sleep 0.5
  focus "$window"
}

focus() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
}

wait_for_title() { # pattern
  # The window that carries the title is the one the next keys go to: the first window found at the
  # start may have been another of the program's (or replaced since).
  local found
  found=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || true
  [[ -n "$found" ]] ||
    fail "no window titled like $1; windows: $(xdotool search --onlyvisible --name Pigmentra getwindowname %@ 2>/dev/null)"
  window=$found
  focus "$window"
}

exit_by_menu() {
  # File > Exit: the menu opens on its first command; Exit is the last one.
  xdotool key --window "$window" alt+f
  sleep 0.4
  xdotool key --window "$window" Up
  sleep 0.2
  # Exit closes the window while the key is still being sent: its release may find no window.
  xdotool key --window "$window" Return 2>/dev/null || true
  ended
}

ended() {
  timeout 15 tail --pid="$pid" -f /dev/null || fail "the program did not end"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [[ $status -eq 0 ]] || fail "the program ended with $status"
}

# ---- 1: read at start, written at exit ----
start
wait_for_title "^$title\$"
exit_by_menu
same_bytes "$home/expected-1" "$favorites" "the favorites file after the first exit"
grep -q '^Project=$' "$settings" || fail "a project was recorded: $(grep '^Project' "$settings")"
echo "1: the favorites file was read and written back"

# ---- 2: Open Project, then SIGTERM ----
start
xdotool key --window "$window" ctrl+o
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Open Project$' | head -n 1) || true
[[ -n "$dialog" ]] || fail "Ctrl+O showed no open dialog"
focus "$dialog"
sleep 0.3
xdotool type --window "$dialog" --delay 20 "$project"
sleep 0.3
# Return closes the dialog while the key is still being sent: its release may find no window.
xdotool key --window "$dialog" Return 2>/dev/null || true
sleep 0.5
# A completion list that took the first Return leaves the dialog open: the second one accepts it.
if xdotool search --onlyvisible --name '^Open Project$' >/dev/null 2>&1; then
  xdotool key --window "$dialog" Return 2>/dev/null || true
fi
wait_for_title "^$title - Spring Colors\$"
# A click into the favorites tree below its rows, then a new set, named as it comes.
xdotool mousemove --window "$window" 464 250 click 1
sleep 0.3
xdotool key --window "$window" Insert
sleep 0.3
xdotool key --window "$window" Return
sleep 0.3
kill -TERM "$pid"
ended
same_bytes "$home/expected-2" "$project" "the changed project"
same_bytes "$home/expected-2" "$favorites" "the favorites file after the changed project"
grep -qxF "Project=$project" "$settings" || fail "the project was not recorded: $(grep '^Project' "$settings")"
echo "2: the opened and changed project was saved, went into the favorites file and was recorded"

# ---- 3: the recorded project reopens; New Project; File > Exit ----
start
wait_for_title "^$title - Spring Colors\$"
xdotool key --window "$window" ctrl+n
wait_for_title "^$title\$"
exit_by_menu
same_bytes "$home/expected-3" "$favorites" "the favorites file after New Project"
same_bytes "$home/expected-2" "$project" "the project after New Project"
grep -q '^Project=$' "$settings" || fail "a project is still recorded: $(grep '^Project' "$settings")"
echo "3: the recorded project reopened; New Project left empty trees and no project"

# ---- 4: a damaged favorites file is kept aside before the exit writes ----
cp "$home/damaged" "$favorites"
start
notice=$(timeout 10 xdotool search --sync --onlyvisible --name '^Favorites$' | head -n 1) || true
[[ -n "$notice" ]] || fail "the start said nothing about the damaged favorites file"
[[ -f "$favorites.damaged" ]] || fail "the damaged file was not kept aside before the first write"
cmp -s "$home/damaged" "$favorites.damaged" || fail "the file kept aside is not the damaged file"
# OK, typed to the focused box: a key release sent after the box has gone would find no window.
focus "$notice"
xdotool key Return
wait_for_title "^$title\$"
exit_by_menu
same_bytes "$home/expected-4" "$favorites" "the favorites file after the damaged one"
same_bytes "$home/damaged" "$favorites.damaged" "the damaged favorites file kept aside"
echo "4: the damaged favorites file survived under its side name; the exit wrote what was read"
echo "ok"
