#!/usr/bin/env bash
# The real program on a real Wayland compositor (weston, headless): the compositor refuses direct copies
# of the screen, so "pigmentra --pick" handed to the running instance must reach the desktop portal (a
# fake on a private session bus) and take the color its picker answers as the main color, which the
# program saves when it is ended.
#   pick_on_weston.sh path/to/pigmentra path/to/fake_portal
set -euo pipefail
program="$1"
fake_portal="$2"
home=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY PIGMENTRA_SETTINGS_FILE PIGMENTRA_STARTUP_PROBE
settings="$XDG_CONFIG_HOME/Tovu/Tintwork.conf"

wait_for() { # seconds, command...
  local limit=$(($1 * 10))
  shift
  for ((i = 0; i < limit; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# A session bus of its own, without service activation, so nothing installed here answers for the fake.
cat >"$home/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$home</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$home/session.conf" --nofork --nopidfile --print-address=1 >"$home/bus" &
pids+=($!)
wait_for 10 test -s "$home/bus" || { echo "the session bus did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$home/bus")

weston --backend=headless-backend.so --socket=wayland-pigmentra --idle-time=0 --width=1024 --height=768 \
  >"$home/weston.log" 2>&1 &
pids+=($!)
wait_for 20 test -S "$XDG_RUNTIME_DIR/wayland-pigmentra" ||
  { echo "weston did not start" >&2; cat "$home/weston.log" >&2; exit 1; }
export WAYLAND_DISPLAY=wayland-pigmentra QT_QPA_PLATFORM=wayland

# The desktop's picker answers 51:102:153.
"$fake_portal" "$DBUS_SESSION_BUS_ADDRESS" --color 0.2 0.4 0.6 >"$home/portal.log" 2>&1 &
pids+=($!)
wait_for 10 grep -q '^ready$' "$home/portal.log" || { echo "the fake portal did not start" >&2; exit 1; }

"$program" >"$home/program.log" 2>&1 &
first=$!
pids+=($first)
wait_for 20 compgen -G "$XDG_RUNTIME_DIR/pigmentra-*.sock" >/dev/null ||
  { echo "the program did not start on weston" >&2; cat "$home/program.log" >&2; exit 1; }
sleep 1

status=0
timeout 10 "$program" --pick || status=$?
[[ $status -eq 0 ]] || { echo "the second launch ended with $status" >&2; exit 1; }

wait_for 20 grep -q '^PickColor$' "$home/portal.log" ||
  { echo "the running instance never asked the portal" >&2; cat "$home/portal.log" "$home/program.log" >&2; exit 1; }
# On Wayland the screen cannot be copied, so the portal was asked for a screenshot first.
grep -q '^Screenshot$' "$home/portal.log" || { echo "no screenshot was asked for" >&2; exit 1; }
sleep 1

end_and_check() { # pid red green blue
  kill -TERM "$1"
  timeout 10 tail --pid="$1" -f /dev/null || { echo "the program did not end after SIGTERM" >&2; exit 1; }
  [[ -f "$settings" ]] || { echo "nothing was saved" >&2; cat "$home/program.log" >&2; exit 1; }
  local color expected
  color=$(sed -n 's/^MainColor=//p' "$settings")
  expected=$((($4 << 16) | ($3 << 8) | $2)) # 0x00BBGGRR
  [[ "$color" == "$expected" ]] ||
    { echo "MainColor=$color, expected $expected" >&2; cat "$home/program.log" >&2; exit 1; }
}
end_and_check "$first" 51 102 153

# The first launch itself with --pick: the picker comes first, then the window with the picked color.
rm -f "$settings"
"$program" --pick >"$home/program.log" 2>&1 &
first=$!
pids+=($first)
asked_twice() { [[ $(grep -c '^PickColor$' "$home/portal.log") -eq 2 ]]; }
wait_for 20 asked_twice ||
  { echo "a first launch with --pick never asked the portal" >&2; cat "$home/program.log" >&2; exit 1; }
sleep 1
end_and_check "$first" 51 102 153
echo "ok"
