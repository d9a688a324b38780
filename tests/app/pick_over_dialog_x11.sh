#!/usr/bin/env bash
# The real program on an X server (run through xvfb-run by CTest) with its Options dialog open: a later
# launch with --pick must not start the screen picker under the dialog, which would take every click;
# the dialog and the window stay. Once the dialog is closed, --pick starts the picker and Esc ends it.
#   pick_over_dialog_x11.sh path/to/pigmentra
set -euo pipefail
program="$1"
source "$(dirname "$0")/../support/throwaway_home.sh"
pid=""
trap '[[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$home"' EXIT
unset WAYLAND_DISPLAY
export XDG_SESSION_TYPE=x11

fail() {
  echo "$*" >&2
  exit 1
}

visible() { # window name pattern
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pigmentra v1\.5 Pro' | head -n 1) || true
[[ -n "$window" ]] || fail "the program never showed its window"
sleep 0.7
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

# Edit > Options... (Back, Forward, Copy to Clipboard, Clear History, Options), typed as a user types
# into the focused window.
xdotool key alt+e
sleep 0.3
for _ in 1 2 3 4; do
  xdotool key Down
done
xdotool key Return
timeout 10 xdotool search --sync --onlyvisible --name '^Options$' >/dev/null || fail "the Options dialog never opened"

sleep 0.5
timeout 10 "$program" --pick || fail "the launch with --pick did not hand over"
for _ in $(seq 1 15); do
  [[ -z "$(visible '^Screen Color Picker$')" ]] || fail "the picker started under the modal Options dialog"
  sleep 0.1
done
[[ -n "$(visible '^Options$')" ]] || fail "the Options dialog is gone"
[[ -n "$(visible '^Pigmentra v1\.5 Pro')" ]] || fail "the main window is gone"
echo "--pick over the Options dialog: refused, the dialog kept"

# Esc closes the dialog without a change; then the picker starts, and Esc ends it.
# The refused pick brought the dialog forward, so it has the keyboard.
xdotool key Escape
for _ in $(seq 1 50); do
  [[ -z "$(visible '^Options$')" ]] && break
  sleep 0.1
done
[[ -z "$(visible '^Options$')" ]] || fail "the Options dialog did not close"
timeout 10 "$program" --pick || fail "the second launch with --pick did not hand over"
surface=$(timeout 10 xdotool search --sync --onlyvisible --name '^Screen Color Picker$' | head -n 1) || true
[[ -n "$surface" ]] || fail "the picker did not start once the dialog was closed"
sleep 0.3
xdotool key Escape
for _ in $(seq 1 50); do
  [[ -z "$(visible '^Screen Color Picker$')" && -n "$(visible '^Pigmentra v1\.5 Pro')" ]] && break
  sleep 0.1
done
[[ -z "$(visible '^Screen Color Picker$')" ]] || fail "Esc did not end the picker"
[[ -n "$(visible '^Pigmentra v1\.5 Pro')" ]] || fail "the main window did not come back"
kill -0 "$pid" || fail "the program ended"
echo "ok"
