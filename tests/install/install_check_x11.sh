#!/usr/bin/env bash
# The program as a user installs it, checked end to end (run through xvfb-run by CTest):
#   1. `cmake --install` into a temporary prefix that is not /usr;
#   2. the Debian package from scripts/package's CPack rules, unpacked with dpkg-deb -x, checked by
#      lintian, and installed and removed again with dpkg in a temporary root.
# Each install must hold the program, its help and layout pages, the menu entry, icons, AppStream
# description and manual page, valid by desktop-file-validate and appstreamcli. The installed program
# is then started from there with an empty home: F1 must open the installed help, the web template must
# be saved from an installed layout page, the Options dialog must save the built-in default copy formats
# and File > Exit the favorites, both into the per-user data folder, and nothing may change in the
# install. The packaged program starts with the user's own copy formats already
# in the per-user folder, which it must read and keep instead of the defaults.
#   install_check_x11.sh BUILD_DIR DEFAULT_COPY_FORMATS_TOOL
set -euo pipefail
build="$1"
defaults_tool="$2"
work=$(mktemp -d "${TMPDIR:-/tmp}/pigmentra-install.XXXXXX")
pid=""
trap '[[ -n "$pid" ]] && kill -9 "$pid" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$work"' EXIT
title='^Pigmentra v1\.5 Pro'

fail() {
  echo "FAILED: $*" >&2
  if [[ -n "${DISPLAY:-}" ]] && command -v import >/dev/null; then
    import -window root "$work/screen.png" 2>/dev/null && echo "(screen at failure: $work/screen.png, removed at exit)" >&2
  fi
  exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths="$1"
  shift
  for ((i = 0; i < tenths; ++i)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

find_window() { # name pattern: prints the first visible window of that name
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

check_layout() { # prefix
  local prefix="$1" file size
  for file in bin/pigmentra \
    "share/pigmentra/help/Pigmentra Pro Help.html" \
    share/applications/pigmentra.desktop \
    share/metainfo/example.tovu.pigmentra.metainfo.xml \
    share/man/man1/pigmentra.1.gz \
    share/icons/hicolor/scalable/apps/pigmentra.svg; do
    [[ -f "$prefix/$file" ]] || fail "$prefix lacks $file"
  done
  for number in 1 2 3 4 5 6; do
    [[ -f "$prefix/share/pigmentra/template/layout$number.htm" ]] || fail "$prefix lacks layout page $number"
  done
  for size in 16 24 32 48 64 128 256; do
    [[ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/pigmentra.png" ]] || fail "$prefix lacks the ${size} px icon"
  done
  [[ -x "$prefix/bin/pigmentra" ]] || fail "the installed program cannot be run"
  # Nothing the program writes at run time, and nothing of the build, is installed.
  if find "$prefix" -name '*.tvd' -o -name '*.a' -o -name '*.o' | grep -q .; then
    fail "$prefix holds files that do not belong to an install"
  fi
  desktop-file-validate "$prefix/share/applications/pigmentra.desktop" || fail "the desktop entry is not valid"
  # validate-tree also checks that the description's desktop entry and icon are installed.
  appstreamcli validate-tree --no-net "$prefix" || fail "the AppStream description is not valid"
  local warnings
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man1/pigmentra.1.gz" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "the manual page has faults: $warnings"
  "$prefix/bin/pigmentra" --version | grep -q "^Pigmentra Pro [0-9]" || fail "--version of the installed program"
}

listing() { # folder: every entry with its size and time, to see that nothing changed there
  (cd "$1" && find . -printf '%p %s %T@ %m\n' | sort)
}

run_installed() { # prefix [own]: starts the installed program in an empty home and drives it; with
  # "own", the home already holds the user's own copy formats, which must be kept
  local prefix="$1" own="${2:-}" home shared user opened
  prefix=$(cd "$prefix" && pwd)
  shared="$prefix/share/pigmentra"
  home=$(mktemp -d "$work/home.XXXXXX")
  mkdir -p "$home/config" "$home/data" "$home/run" "$home/bin"
  chmod 700 "$home/run"
  user="$home/data/Tovu/Tintwork"
  opened="$home/opened.txt"
  # The desktop's opener: records what the program hands it instead of starting a browser.
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$opened" >"$home/bin/xdg-open"
  chmod +x "$home/bin/xdg-open"
  listing "$prefix" >"$home/before.txt"
  if [[ "$own" == own ]]; then
    mkdir -p "$user"
    printf 'rgb({RGB.D.255.R}, {RGB.D.255.G}, {RGB.D.255.B})\r\n#{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}\r\n' >"$user/ifd.tvd"
    printf 'CSS rgb()\r\nMy HTML\r\n' >"$user/ifn.tvd"
    cp "$user/ifd.tvd" "$home/expected-ifd.tvd"
    cp "$user/ifn.tvd" "$home/expected-ifn.tvd"
  else
    "$defaults_tool" "$home/expected-ifd.tvd" "$home/expected-ifn.tvd"
  fi

  (
    cd "$home"
    unset QT_QPA_PLATFORM PIGMENTRA_DATA_DIR PIGMENTRA_SETTINGS_FILE PIGMENTRA_STARTUP_PROBE
    export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
    export PATH="$home/bin:$PATH"
    exec "$prefix/bin/pigmentra"
  ) >"$home/log.txt" 2>&1 &
  pid=$!
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -n 1) || true
  [[ -n "$window" ]] || { cat "$home/log.txt" >&2; fail "the installed program never showed its window"; }
  sleep 0.5
  xdotool windowfocus --sync "$window"

  # Help: F1 hands the installed help page to the desktop's opener.
  xdotool key F1
  wait_for 100 test -s "$opened" || fail "F1 opened nothing"
  local help
  help=$(head -n 1 "$opened" | sed 's/%20/ /g')
  [[ "$help" == "file://$shared/help/Pigmentra Pro Help.html" ]] || fail "F1 opened '$help'"

  # Copy formats: Edit > Options..., then OK, saves the formats in use into the per-user folder. With an
  # empty home they are the built-in defaults; the user's own formats are read and kept as they are.
  xdotool windowfocus --sync "$window"
  xdotool key alt+e
  sleep 0.3
  xdotool key Up Return
  local options
  wait_for 100 find_window '^Options$' >/dev/null || fail "Edit > Options... showed no dialog"
  options=$(find_window '^Options$')
  sleep 0.3
  # The OK button's place is fixed in the dialog.
  xdotool mousemove --window "$options" 276 254 click 1
  if [[ "$own" == own ]]; then
    # Saving writes a new file over the old one, so the dialog has closed once the old one is replaced.
    wait_for 100 test "$user/ifn.tvd" -nt "$home/expected-ifn.tvd" || fail "the copy formats were not saved to $user"
    wait_for 100 sh -c '! xdotool search --onlyvisible --name "^Options\$" >/dev/null' || fail "the Options dialog stayed open"
  else
    wait_for 100 test -f "$user/ifn.tvd" || fail "the copy formats were not saved to $user"
    head -n 1 "$user/ifn.tvd" | grep -q '^HTML Code' || fail "the first default copy format is not HTML Code"
  fi
  wait_for 50 test -f "$user/ifd.tvd" || fail "the copy-format templates were not saved to $user"
  cmp "$user/ifd.tvd" "$home/expected-ifd.tvd" || fail "the saved templates are not the formats in use"
  cmp "$user/ifn.tvd" "$home/expected-ifn.tvd" || fail "the saved names are not the formats in use"

  # Layout pages: View > Web Template, then Save as Webpage writes a page from the installed layout.
  xdotool windowfocus --sync "$window"
  xdotool key alt+v
  sleep 0.3
  xdotool key Down Down Return
  wait_for 100 find_window '^Template$' >/dev/null || fail "View > Web Template showed no window"
  local template save
  template=$(find_window '^Template$')
  sleep 0.5
  # Save as Webpage is the first button after the page's tab; the tab takes a click harmlessly, so the
  # row is tried from the left until the save dialog opens.
  for x in $(seq 40 8 260); do
    xdotool mousemove --window "$template" "$x" 13 click 1
    if wait_for 5 find_window '^Save as Webpage$' >/dev/null; then
      break
    fi
  done
  save=$(find_window '^Save as Webpage$')
  [[ -n "$save" ]] || fail "no Save as Webpage dialog"
  xdotool windowfocus --sync "$save"
  sleep 0.3
  xdotool type --delay 5 "$home/page.htm"
  xdotool key Return
  wait_for 100 test -s "$home/page.htm" || fail "the web page was not saved"
  grep -q '<#' "$home/page.htm" && fail "the saved page still holds placeholders"
  # The page is the installed first layout with its placeholders filled: its first line is the same.
  [[ "$(head -n 1 "$home/page.htm")" == "$(head -n 1 "$shared/template/layout1.htm")" ]] ||
    fail "the saved page does not come from the installed layout page"

  # Favorites: File > Exit writes the favorites file into the per-user folder and ends the program.
  xdotool windowfocus --sync "$window"
  xdotool key alt+f
  sleep 0.3
  xdotool key Up Return
  timeout 20 tail --pid="$pid" -f /dev/null || fail "File > Exit did not end the program"
  wait "$pid" || fail "the program ended with status $?"
  pid=""
  [[ -s "$user/FavData.tvd" ]] || fail "the favorites file was not written to $user"
  [[ -f "$home/config/Tovu/Tintwork.conf" ]] || fail "the settings were not written"

  listing "$prefix" >"$home/after.txt"
  diff "$home/before.txt" "$home/after.txt" >&2 || fail "running the program changed the install at $prefix"
  echo "ok: the program installed at $prefix found its data and wrote to $user"
}

# ---- 1. cmake --install into any prefix ----
cmake --install "$build" --prefix "$work/prefix/opt/pigmentra" >/dev/null
check_layout "$work/prefix/opt/pigmentra"
run_installed "$work/prefix/opt/pigmentra"

# ---- 2. the Debian package ----
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(find "$work/package" -maxdepth 1 -name 'pigmentra_*.deb' | head -n 1)
[[ -n "$deb" ]] || fail "cpack made no package"
# Its dependencies come from what the program links.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
  [[ "$depends" == *"$library "* || "$depends" == *"$library" ]] || fail "the package does not depend on $library: $depends"
done
command -v lintian >/dev/null || fail "lintian is missing (scripts/deps --test installs it)"
lintian_status=0
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root' "$work/lintian.log" >&2 || true
[[ $lintian_status -eq 0 ]] || fail "lintian reports errors on the package"

dpkg-deb -x "$deb" "$work/root"
check_layout "$work/root/usr"
# The program and the package carry the one version of the build.
version=$(dpkg-deb -f "$deb" Version)
[[ "$("$work/root/usr/bin/pigmentra" --version)" == "Pigmentra Pro $version" ]] ||
  fail "the packaged program's --version does not say $version"
run_installed "$work/root/usr" own

# Installs and removes cleanly, with its own package database in a temporary root.
root="$work/dpkg-root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-script-chrootless -i "$deb" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log" >&2; fail "dpkg -i"; }
[[ -x "$root/usr/bin/pigmentra" ]] || fail "dpkg installed no program"
dpkg --root="$root" --force-depends --force-script-chrootless -r pigmentra >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log" >&2; fail "dpkg -r"; }
left=$(find "$root" -path "$root/var/lib/dpkg" -prune -o -type f -print)
[[ -z "$left" ]] || fail "removing the package left files behind: $left"
echo "ok: the package installs and removes cleanly"
