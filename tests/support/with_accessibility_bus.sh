#!/bin/sh
# Runs a test program (the arguments) on the X server of xvfb-run with a private session bus and the
# desktop's accessibility bus, so Qt's accessibility bridge switches on and the updates a control sends
# reach the test's recorder. The first argument is the accessibility bus launcher.
launcher_program="$1"
shift
exec dbus-run-session -- sh -c '
  "$0" &
  launcher=$!
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
  status=$?
  kill "$launcher" 2>/dev/null
  exit $status
' "$launcher_program" "$@"
