#!/usr/bin/env bash
# The real program on an X server (run through xvfb-run by CTest) with a private session bus and
# accessibility bus, read from outside as a screen reader reads it (accessibility_tree.py): every
# control of the main window is named and has a role, and a color is picked by keys alone.
#   accessibility_tree_x11.sh path/to/pigmentra
set -euo pipefail
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
source "$(dirname "$0")/../support/throwaway_home.sh"
pid=""
bus_pid=""
launcher_pid=""
cleanup() {
  [[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null
  [[ -n "$launcher_pid" ]] && kill "$launcher_pid" 2>/dev/null
  [[ -n "$bus_pid" ]] && kill "$bus_pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
export XDG_SESSION_TYPE=x11

fail() {
  echo "$*" >&2
  exit 1
}

# What the test needs is installed by scripts/deps --test; a missing piece is a failure, not a skip.
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x "$candidate" ]] && launcher="$candidate" && break
done
if [[ -z "$launcher" ]] && command -v dpkg >/dev/null; then
  launcher=$(dpkg -L at-spi2-core 2>/dev/null | grep '/at-spi-bus-launcher$' | head -n 1) || true
fi
[[ -n "$launcher" ]] || fail "at-spi-bus-launcher not found: install at-spi2-core (scripts/deps --test)"
python=/usr/bin/python3
[[ -x "$python" ]] || python=$(command -v python3) || fail "python3 not found"
"$python" -c "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi" ||
  fail "the Atspi bindings for Python are missing: install python3-gi and gir1.2-atspi-2.0 (scripts/deps --test)"
command -v dbus-daemon >/dev/null || fail "dbus-daemon not found: install dbus (scripts/deps --test)"

# A session bus of this test's own, so nothing of the machine's desktop is read or changed.
exec 3< <(exec dbus-daemon --session --nofork --print-address=1 --print-pid=1 2>/dev/null)
read -r -t 10 DBUS_SESSION_BUS_ADDRESS <&3 || fail "the session bus did not start"
read -r -t 10 bus_pid <&3 || fail "the session bus gave no process id"
export DBUS_SESSION_BUS_ADDRESS
"$launcher" --launch-immediately &
launcher_pid=$!
# The launcher owns org.a11y.Bus once the accessibility bus is up.
for _ in $(seq 1 50); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    break
  fi
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
  fail "the accessibility bus did not start"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pigmentra v1\.5 Pro' | head -n 1) || true
[[ -n "$window" ]] || fail "the program never showed its window"
sleep 0.7
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

"$python" "$here/accessibility_tree.py" "$pid" "$window"
kill -0 "$pid" || fail "the program ended"
echo "ok"
