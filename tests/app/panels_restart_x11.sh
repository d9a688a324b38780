#!/usr/bin/env bash
# The real program hides its panels, exits and starts again: the window comes back with the same client
# size and no empty room where a panel was, without a window manager and under one that draws a frame
# (openbox). Run through xvfb-run by CTest.
#   panels_restart_x11.sh path/to/pigmentra
set -euo pipefail
program="$1"
source "$(dirname "$0")/../support/throwaway_home.sh"
wm=""
trap 'kill -9 "$pid" 2>/dev/null || true; [[ -n "$wm" ]] && kill "$wm" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$home"' EXIT
pid=""

fail() {
  echo "$*" >&2
  exit 1
}

start() {
  "$program" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pigmentra v1\.5 Pro' | head -n 1) || true
  [[ -n "$window" ]] || fail "the program never showed its window"
  sleep 0.7
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
}

client_size() {
  xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'
}

menu_entry() { # menu key, number of Down presses
  xdotool key --window "$window" "$1"
  sleep 0.3
  for ((i = 0; i < $2; ++i)); do
    xdotool key --window "$window" Down
  done
  xdotool key --window "$window" Return
  sleep 0.5
}

exit_program() {
  # Ended as a logout ends it: the program saves what File > Exit saves.
  kill -TERM "$pid"
  timeout 15 tail --pid="$pid" -f /dev/null || fail "the program did not end"
}

sizes=()
for manager in none openbox; do
  rm -rf "$XDG_CONFIG_HOME"/* "$XDG_DATA_HOME"/*
  if [[ $manager == openbox ]]; then
    command -v openbox >/dev/null || { echo "openbox is missing (scripts/deps --test installs it)"; exit 1; }
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
  fi
  start
  full=$(client_size)
  menu_entry alt+v 0 # View > Favorites: hidden
  menu_entry alt+v 1 # View > Select Color: hidden
  small=$(client_size)
  exit_program
  start
  restarted=$(client_size)
  exit_program
  echo "$manager: $full with both panels, $small without, $restarted after the restart"
  [[ $full == 534x423 ]] || fail "$manager: the window starts at $full, not 534x423"
  [[ ${small%x*} == 392 ]] || fail "$manager: without the Favorites panel the window is $small wide, not 392"
  [[ $restarted == "$small" ]] || fail "$manager: the restart gives $restarted, not $small as before the exit"
  sizes+=("$small")
done
[[ ${sizes[0]} == "${sizes[1]}" ]] || fail "the client size depends on the window manager: ${sizes[*]}"
echo "ok"
