#!/usr/bin/env bash
# Two launches of the real program on an X server (run through xvfb-run by CTest): the second must
# hand over to the first and exit 0 at once, before it reads or writes any setting, and the first must
# keep its window on the screen.
#   two_launches_x11.sh path/to/pigmentra
set -euo pipefail
program="$1"
source "$(dirname "$0")/../support/throwaway_home.sh"
trap 'kill "$first" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$home"' EXIT

"$program" &
first=$!
if ! timeout 20 xdotool search --sync --onlyvisible --name '^Pigmentra v1\.5 Pro' >/dev/null; then
  echo "the first launch never showed its window" >&2
  exit 1
fi

start=$(date +%s%N)
status=0
timeout 10 "$program" || status=$?
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
echo "second launch ended with $status after ${elapsed_ms} ms"
[[ $status -eq 0 ]] || { echo "the second launch did not exit 0" >&2; exit 1; }
(( elapsed_ms < 5000 )) || { echo "the second launch took too long" >&2; exit 1; }

kill -0 "$first" || { echo "the first instance ended" >&2; exit 1; }
windows=$(xdotool search --onlyvisible --name '^Pigmentra v1\.5 Pro' | wc -l)
[[ $windows -eq 1 ]] || { echo "expected one visible main window, found $windows" >&2; exit 1; }
# Only the exit of the first instance writes settings; the second must not have written any.
if [[ -n "$(find "$XDG_CONFIG_HOME" -type f)" ]]; then
  echo "settings were written:" >&2
  find "$XDG_CONFIG_HOME" -type f >&2
  exit 1
fi
echo "ok"
