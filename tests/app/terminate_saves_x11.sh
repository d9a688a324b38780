#!/usr/bin/env bash
# The real program ended from outside (SIGTERM, as a logout or a stopped session does) saves what an
# exit saves. Run through xvfb-run by CTest.
#   terminate_saves_x11.sh path/to/pigmentra
set -euo pipefail
program="$1"
source "$(dirname "$0")/../support/throwaway_home.sh"
trap 'kill -9 "$pid" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$home"' EXIT
settings="$XDG_CONFIG_HOME/Tovu/Tintwork.conf"

"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pigmentra v1\.5 Pro' | head -n 1)
[[ -n "$window" ]] || { echo "the program never showed its window" >&2; exit 1; }
sleep 0.5
# A change the user makes: Adjust > Make Grey turns the start color 210:125:60 into a grey.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --window "$window" alt+a
sleep 0.3
xdotool key --window "$window" Down Return
sleep 0.5
[[ ! -e "$settings" ]] || { echo "settings were written before the end" >&2; exit 1; }

kill -TERM "$pid"
status=0
timeout 10 tail --pid="$pid" -f /dev/null || { echo "the program did not end after SIGTERM" >&2; exit 1; }
wait "$pid" || status=$?
echo "ended with $status"
[[ -f "$settings" ]] || { echo "nothing was saved" >&2; exit 1; }
cat "$settings"
color=$(sed -n 's/^MainColor=//p' "$settings")
# Grey of 210:125:60 by the luminance weights: every channel the same, so red = green = blue.
[[ -n "$color" ]] || { echo "no MainColor saved" >&2; exit 1; }
(( (color & 0xFF) == ((color >> 8) & 0xFF) && (color & 0xFF) == ((color >> 16) & 0xFF) )) ||
  { echo "the change was not saved: MainColor=$color" >&2; exit 1; }
grep -q '^\[History\]' "$settings" || { echo "no history saved" >&2; exit 1; }
echo "ok"
