#!/usr/bin/env bash
# One round of the soak test, run by soak_x11.sh INSIDE its sandbox as an unprivileged user, never on
# its own: starts a window manager and the program in the sandbox's home, lets a seeded random user
# drive the program for a while, ends the program with SIGTERM and reads back what it stored.
#   soak_round.sh PROGRAM PROBE CHECKER OPENBOX_RC ROUND SEED SECONDS
# Every action goes to standard output as it is done ("r2 a17 key ctrl+v"); the last line is
# "round-result: ok ACTIONS ..." or "round-result: FAULT ACTIONS what went wrong". Exit status 0 when
# the round found nothing, 1 when it found a fault, 2 when it could not run.
set -uo pipefail

# The sandbox is this script's guard: it refuses to run the random user anywhere else, that is as root,
# or where / is not mounted read-only.
root_options=$(awk '$5 == "/" { print $6 }' /proc/self/mountinfo | tail -n 1)
if [[ $(id -u) -eq 0 || "${PIGMENTRA_SOAK_SANDBOX:-}" != 1 || ! ",$root_options," =~ ,ro, ]]; then
  echo "round-result: FAULT 0 soak_round.sh runs only inside the soak test's sandbox, as an unprivileged user"
  exit 2
fi

program="$1" probe="$2" checker="$3" openbox_rc="$4" round="$5" seed="$6" seconds="$7"
class=pigmentra
settings="$XDG_CONFIG_HOME/Tovu/Tintwork.conf"
data_folder="$XDG_DATA_HOME/Tovu/Tintwork"
reports="$HOME/sanitizer"
actions=0
pid=""
wm=""
started=$SECONDS

# Ends the round with a fault, after every sanitizer report the round left.
fault() { # what
  [[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null
  [[ -n "$wm" ]] && kill "$wm" 2>/dev/null
  sanitizer_reports
  echo "round-result: FAULT $actions $*"
  exit 1
}

log() {
  printf 'r%s a%s %3ds %s\n' "$round" "$actions" "$((SECONDS - started))" "$*"
}

# The random user's dice: seeded, and only ever rolled in this shell (a subshell would roll its own).
RANDOM=$seed
roll() { # N: a number 0..N-1 in R
  R=$(((RANDOM << 15 | RANDOM) % $1))
}
pick() { # one of the arguments in P
  roll $#
  local values=("$@")
  P=${values[R]}
}

# ---- the desktop ----
mkdir -p "$reports" "$HOME/bin" "$HOME/Documents" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
rm -f "$reports"/*
# Help and the web site open in the user's browser through xdg-open; here nothing is opened, the wish is
# only written down.
cat >"$HOME/bin/xdg-open" <<'EOF'
#!/bin/sh
echo "xdg-open $*" >>"$HOME/xdg-open.log"
EOF
chmod +x "$HOME/bin/xdg-open"
if command -v openbox >/dev/null; then
  openbox --sm-disable --config-file "$openbox_rc" >"$HOME/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi

# ---- the program ----
alive() {
  kill -0 "$pid" 2>/dev/null
}

# How the program that has ended ended, in HOW: "exit N" or "signal NAME" (waited for here, in this
# shell, whose child it is).
ended_how() {
  local status=0
  wait "$pid" || status=$?
  pid=""
  if ((status > 128)); then
    HOW="signal $(kill -l $((status - 128)) 2>/dev/null || echo $((status - 128)))"
  else
    HOW="exit $status"
  fi
}

# A sanitizer's report, as opposed to its note of the suppressions it used, has an error line.
sanitizer_reports() {
  local report found=1
  for report in "$reports"/*; do
    [[ -f "$report" ]] && grep -qE 'ERROR: |runtime error|^SUMMARY: ' "$report" || continue
    echo "---- sanitizer report $(basename "$report")"
    cat "$report"
    found=0
  done
  return $found
}

"$program" >"$HOME/program.log" 2>&1 &
pid=$!
log "start the program"
windows=()
declare -A seen_windows=()
# The program's windows on the screen, one line each: "kind id x y width height title". A window not
# seen before goes into the log with its title, so the log tells which dialog the actions went to.
list_windows() {
  mapfile -t windows < <("$probe" windows "$class" 2>/dev/null)
  local line kind id title
  for line in "${windows[@]}"; do
    read -r kind id _ _ _ _ title <<<"$line"
    [[ $kind == top && -z "${seen_windows[$id]:-}" ]] || continue
    seen_windows[$id]=1
    log "window shown: ${title:-(no title)}"
  done
}
for _ in $(seq 600); do
  list_windows
  ((${#windows[@]} > 0)) && break
  if ! alive; then
    ended_how
    fault "the program ended before it showed a window ($HOW); its output: $(tail -n 20 "$HOME/program.log")"
  fi
  sleep 0.1
done
((${#windows[@]} > 0)) || fault "the program showed no window within 60 s"
log "started in $((SECONDS - started)) s"

# ---- the random user ----
keys=(Tab shift+Tab Return KP_Enter Escape space Up Down Left Right Home End Prior Next Delete BackSpace
  Insert F1 F2 F10 alt+F4 ctrl+c ctrl+v ctrl+v ctrl+v ctrl+x ctrl+z ctrl+shift+z ctrl+a ctrl+n ctrl+o ctrl+s
  ctrl+alt+s ctrl+alt+c ctrl+alt+u ctrl+alt+h ctrl+alt+w shift+Insert shift+Delete Menu shift+F10 a x 1 7
  numbersign minus plus period comma shift+Up shift+Down ctrl+Home ctrl+End)
texts=("#3c7dd2" "3C7DD2" "rgb(10, 20, 30)" "hsl(200 50% 40%)" "Blue" "Leaf green" "255" "-1" "0" "99999"
  "{r}{g}{b}" "%" "<b>bold</b>" "a&b" "x" "ääöü€" "Documents" ".." "~" "*" "new.tvpj" "palette.gpl"
  "page.htm" "                ")
menus=(f e v a t h)

# A point inside the window chosen for the action, in X and Y, and that window's line in W.
choose_point() {
  local popups=() line
  for line in "${windows[@]}"; do
    [[ $line == popup* ]] && popups+=("$line")
  done
  roll 10
  # An open menu or list is usually what the user looks at next.
  if ((${#popups[@]} > 0 && R < 7)); then
    pick "${popups[@]}"
  else
    roll 10
    if ((R < 6)); then
      P=${windows[${#windows[@]} - 1]}
    else
      pick "${windows[@]}"
    fi
  fi
  W=$P
  local id wx wy ww wh
  read -r _ id wx wy ww wh _ <<<"$W"
  roll "$ww"
  X=$((wx + R))
  roll "$wh"
  Y=$((wy + R))
}

xdo() {
  timeout 10 xdotool "$@" >/dev/null 2>&1
}

act() {
  list_windows
  if ((${#windows[@]} == 0)); then
    # The program has gone (the loop below tells how), or nothing of it is on the screen (hidden in the
    # tray, which this desktop lacks): the user starts it again, which brings the running one back.
    alive || return
    launch_again ""
    return
  fi
  roll 100
  local action=$R
  if ((action < 20)); then
    choose_point
    log "click at $X,$Y"
    xdo mousemove "$X" "$Y" click 1
  elif ((action < 25)); then
    choose_point
    log "double-click at $X,$Y"
    xdo mousemove "$X" "$Y" click --repeat 2 --delay 60 1
  elif ((action < 32)); then
    choose_point
    roll 4
    local downs=$R
    roll 3
    if ((R == 0)); then
      log "right-click at $X,$Y"
      xdo mousemove "$X" "$Y" click 3
    else
      log "right-click at $X,$Y, Down x$downs, Return"
      xdo mousemove "$X" "$Y" click 3
      sleep 0.3
      xdo key --repeat $((downs + 1)) --delay 40 Down
      xdo key Return
    fi
  elif ((action < 35)); then
    choose_point
    log "middle-click at $X,$Y"
    xdo mousemove "$X" "$Y" click 2
  elif ((action < 40)); then
    # Into a field, and paste there, by keys or by the middle button.
    choose_point
    pick ctrl+v shift+Insert middle-click
    log "click at $X,$Y, then $P"
    xdo mousemove "$X" "$Y" click 1
    sleep 0.2
    if [[ $P == middle-click ]]; then
      xdo click 2
    else
      xdo key "$P"
    fi
  elif ((action < 48)); then
    choose_point
    local x1=$X y1=$Y
    choose_point
    log "drag from $x1,$y1 to $X,$Y"
    xdo mousemove "$x1" "$y1" mousedown 1 sleep 0.05 mousemove $(((x1 + X) / 2)) $(((y1 + Y) / 2)) sleep 0.05 \
      mousemove "$X" "$Y" sleep 0.05 mouseup 1
  elif ((action < 54)); then
    choose_point
    pick 4 4 5 5 5 6 7
    local button=$P
    roll 5
    log "wheel $button x$((R + 1)) at $X,$Y"
    xdo mousemove "$X" "$Y" click --repeat $((R + 1)) --delay 30 "$button"
  elif ((action < 71)); then
    pick "${keys[@]}"
    log "key $P"
    xdo key "$P"
  elif ((action < 77)); then
    pick "${texts[@]}"
    log "type '$P'"
    xdo type --delay 15 -- "$P"
  elif ((action < 89)); then
    pick "${menus[@]}"
    local menu=$P moves=() count
    roll 10
    count=$R
    roll 10
    if ((R < 7)); then
      # Most walks go straight down the menu to one of its commands (or into a submenu)...
      for ((; count > 0; --count)); do moves+=(Down); done
      roll 4
      ((R == 0)) && moves+=(Right)
    else
      # ...the others wander across the menu bar and into submenus.
      for ((; count > 0; --count)); do
        pick Down Down Down Up Right Left
        moves+=("$P")
      done
    fi
    roll 5
    local last=Return
    ((R == 0)) && last=Escape
    log "menu alt+$menu ${moves[*]} $last"
    xdo key "alt+$menu"
    sleep 0.2
    ((${#moves[@]} > 0)) && xdo key --delay 40 "${moves[@]}"
    xdo key "$last"
  elif ((action < 93)); then
    window_manager
  elif ((action < 94)); then
    log "activate the main window (task bar)"
    xdo search --name '^Pigmentra v' windowactivate
  elif ((action < 95)); then
    roll 2
    if ((R == 0)); then launch_again ""; else launch_again --pick; fi
  elif ((action < 98)); then
    # A keyboard user: on to another field with Tab, and paste there.
    roll 4
    local tabs=$((R + 1))
    pick ctrl+v shift+Insert
    log "Tab x$tabs, then $P"
    xdo key --repeat "$tabs" --delay 40 Tab
    xdo key "$P"
  else
    roll 20
    log "wait $((R * 50)) ms"
    sleep "$(printf '0.%02d' $((R * 5)))"
  fi
}

# What the window manager offers: the title bar and its buttons (iconify, maximize, close at the right).
window_manager() {
  local tops=() line
  for line in "${windows[@]}"; do
    [[ $line == top* ]] && tops+=("$line")
  done
  if ((${#tops[@]} == 0)); then
    log "key Escape"
    xdo key Escape
    return
  fi
  pick "${tops[@]}"
  local id wx wy ww wh
  read -r _ id wx wy ww wh _ <<<"$P"
  local title_y=$((wy - 10))
  roll 5
  case $R in
    0)
      log "close button of window $id"
      xdo mousemove $((wx + ww - 10)) "$title_y" click 1
      ;;
    1)
      roll 60
      log "title bar button at $((wx + ww - 60 + R)),$title_y of window $id"
      xdo mousemove $((wx + ww - 60 + R)) "$title_y" click 1
      ;;
    2)
      roll 200
      local dx=$((R - 100))
      roll 200
      log "move window $id by title bar ($dx,$((R - 100)))"
      xdo mousemove $((wx + 20)) "$title_y" mousedown 1 sleep 0.05 mousemove $((wx + 20 + dx / 2)) "$title_y" \
        sleep 0.05 mousemove $((wx + 20 + dx)) $((title_y + R - 100)) sleep 0.05 mouseup 1
      ;;
    3)
      log "double-click title bar of window $id"
      xdo mousemove $((wx + ww / 2)) "$title_y" click --repeat 2 --delay 60 1
      ;;
    *)
      log "key alt+F4"
      xdo key alt+F4
      ;;
  esac
}

# A later launch hands its wish to the running program and ends at once. When the running program has
# ended meanwhile (File > Exit takes a while to finish), the later launch is the program from then on.
launch_again() { # option ("" or --pick)
  log "launch again ${1:-(no option)}"
  local later status=0
  if [[ -n "$1" ]]; then
    "$program" "$1" >>"$HOME/program.log" 2>&1 &
  else
    "$program" >>"$HOME/program.log" 2>&1 &
  fi
  later=$!
  for _ in $(seq 600); do
    if ! kill -0 "$later" 2>/dev/null; then
      wait "$later" || status=$?
      ((status == 0)) || fault "a later launch ended with status $status"
      return
    fi
    if ! alive; then
      ended_how
      [[ "$HOW" == "exit 0" ]] || fault "the program crashed ($HOW) while a later launch started"
      sanitizer_reports >/dev/null && fault "a sanitizer reported a fault at the program's end"
      log "the program had ended; the later launch is the program now"
      pid=$later
      return
    fi
    sleep 0.1
  done
  kill -KILL "$later" 2>/dev/null
  fault "a later launch did not end within 60 s while the program ran"
}

deadline=$((SECONDS + seconds))
while ((SECONDS < deadline)); do
  ((++actions))
  act
  roll 6
  sleep "$(printf '0.%02d' $((5 + R * 5)))"
  if ! alive; then
    ended_how
    # File > Exit, or the main window's close while the session ends, ends the program normally.
    if [[ "$HOW" == "exit 0" ]] && ! sanitizer_reports >/dev/null; then
      log "the program ended by itself (exit 0)"
      break
    fi
    fault "the program crashed ($HOW) after action $actions; its output: $(tail -n 20 "$HOME/program.log")"
  fi
  "$probe" ping "$class" 5000
  case $? in
    0 | 2) ;;
    1)
      alive || continue
      # ASan prints where the program is stuck when it is aborted.
      kill -ABRT "$pid" 2>/dev/null
      sleep 5
      kill -KILL "$pid" 2>/dev/null
      ended_how
      fault "the program did not answer the X server for 5 s after action $actions (hang)"
      ;;
    *) fault "the X server could not be asked whether the program answers" ;;
  esac
done

# ---- the end of the round ----
# A program with nothing on the screen may be on its way out after File > Exit (under the sanitizers
# its end takes a while): it is given time to end by itself first, since it lets SIGTERM take its
# default course once its own end has saved everything.
if [[ -n "$pid" ]]; then
  list_windows
  if ((${#windows[@]} == 0)); then
    for _ in $(seq 100); do
      alive || break
      sleep 0.1
    done
    if ! alive; then
      ended_how
      [[ "$HOW" == "exit 0" ]] || fault "the program crashed ($HOW) at its end; its output: $(tail -n 20 "$HOME/program.log")"
      log "the program ended by itself (exit 0)"
    fi
  fi
fi
if [[ -n "$pid" ]]; then
  log "SIGTERM"
  kill -TERM "$pid"
  for _ in $(seq 200); do
    alive || break
    sleep 0.1
  done
  if alive; then
    kill -ABRT "$pid" 2>/dev/null
    sleep 5
    kill -KILL "$pid" 2>/dev/null
    ended_how
    fault "the program did not end within 20 s of SIGTERM"
  fi
  ended_how
  if [[ "$HOW" != "exit 0" ]]; then
    fault "the program ended with $HOW after SIGTERM; its output: $(tail -n 20 "$HOME/program.log")"
  fi
fi
if sanitizer_reports >/dev/null; then
  fault "a sanitizer reported a fault"
fi
if ! checked=$("$checker" "$settings" "$data_folder" 2>&1); then
  echo "$checked"
  fault "a stored file no longer reads"
fi
echo "$checked" | sed "s/^/r$round check: /"
[[ -n "$wm" ]] && kill "$wm" 2>/dev/null
echo "round-result: ok $actions"
exit 0
