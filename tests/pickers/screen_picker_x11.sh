#!/usr/bin/env bash
# Drives screen_picker_x11 on an X server (run through xvfb-run by CTest): the pointer is moved to the
# position the program names and clicked there (an even or an odd device column), or Right and Return are
# pressed, or Esc; at scale 1 and with QT_SCALE_FACTOR=2.
#   screen_picker_x11.sh path/to/screen_picker_x11
#   screen_picker_x11.sh path/to/screen_picker_x11 black   (an X server with a black screen: Xvfb -br)
#   screen_picker_x11.sh path/to/screen_picker_x11 wm      (starts openbox; the script presses Right and
#                                                           Return as for "keys", then in a second run
#                                                           Alt+F4, which must end the picker as Esc does)
set -euo pipefail
program="$1"
only="${2:-}"
work=$(mktemp -d)
wm=""
trap '[[ -n "$wm" ]] && kill "$wm" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
# A plain X11 session, whatever desktop the test is started from; no session bus, so a desktop asked by
# mistake cannot answer for the screen.
unset WAYLAND_DISPLAY
export XDG_SESSION_TYPE=x11
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

run() {
  local scale="$1" mode="$2"
  local out="$work/out-$scale-$mode"
  QT_SCALE_FACTOR="$scale" "$program" "$mode" >"$out" &
  local pid=$!
  local line=""
  for _ in $(seq 1 200); do
    line=$(grep -m1 '^READY' "$out" || true)
    [[ -n "$line" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if [[ -z "$line" ]]; then
    echo "scale $scale, $mode: the picker never became ready" >&2
    kill "$pid" 2>/dev/null || true
    wait "$pid" || true
    cat "$out"
    return 1
  fi
  read -r _ x y <<<"$line"
  # Arrive from a few pixels away, as a hand would, then act.
  xdotool mousemove $((x - 3)) $((y - 2))
  sleep 0.1
  xdotool mousemove "$x" "$y"
  sleep 0.2
  case "$mode" in
    click | oddclick) xdotool click 1 ;;
    keys | wm) xdotool key Right; sleep 0.1; xdotool key Return ;;
    black) xdotool click 1 ;;
    altf4) xdotool key alt+F4 ;;
    *) xdotool key Escape ;;
  esac
  local status=0
  wait "$pid" || status=$?
  cat "$out"
  echo "scale $scale, $mode: exit $status"
  return "$status"
}

failed=0
if [[ "$only" == black ]]; then
  run 1 black || failed=1
  exit "$failed"
fi
if [[ "$only" == wm ]]; then
  command -v openbox >/dev/null || { echo "openbox is missing (scripts/deps --test installs it)"; exit 1; }
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  run 1 wm || failed=1
  run 1 altf4 || failed=1
  exit "$failed"
fi
for scale in 1 2; do
  for mode in click oddclick keys escape; do
    run "$scale" "$mode" || failed=1
  done
done
exit "$failed"
