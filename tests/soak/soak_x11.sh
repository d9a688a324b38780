#!/usr/bin/env bash
# The soak test: a seeded random user (clicks, drags, right-clicks, wheel turns, keys, menu walks, the
# window manager's buttons, later launches) drives the real program on an X server, round after round,
# each round restarting the program in the same home so that settings, history and favorites carry over
# and ending it with SIGTERM. A crash, a sanitizer report, a hang (no answer to the X server for 5 s) or
# a stored file that no longer reads fails it; the failure prints the seed, the round's actions and how
# to replay them.
#
# A random user can do whatever a user can, and a file dialog deletes files and folders anywhere. So the
# program never runs as root and never sees the real file system writable: it runs as an unprivileged
# user (nobody, when this script runs as root) inside a bubblewrap sandbox where / is read-only and only
# a throw-away home and a private /tmp are writable. The sandbox is checked before the first round; when
# it cannot be made, or a write outside the home and /tmp gets through, nothing is started.
#
# Run through xvfb-run (DISPLAY set):
#   soak_x11.sh PROGRAM PROBE CHECKER SECONDS [SEED]
# PROBE is soak_x11_probe, CHECKER soak_check_files. The same SEED and SECONDS give the same rounds and
# the same actions (the program's own timing aside). With PIGMENTRA_SOAK_LOG set, every round's actions
# and findings are written to that file too (a failure keeps them in any case). Exit status 0 when nothing was found, 1 on a
# fault or a sandbox that does not hold, 77 when this machine cannot make the sandbox at all.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
(($# == 4 || $# == 5)) || { echo "usage: soak_x11.sh PROGRAM PROBE CHECKER SECONDS [SEED]" >&2; exit 1; }
program="$1" probe="$2" checker="$3" seconds="$4"
seed="${5:-$(($(date +%s%N) / 1000 % 1000000))}"
[[ -n "${PIGMENTRA_SOAK_LOG:-}" ]] && : >"$PIGMENTRA_SOAK_LOG"

refuse() { # status, why
  local status="$1"
  shift
  echo "soak: refusing to start: $*" >&2
  exit "$status"
}

for file in "$program" "$probe" "$checker"; do
  [[ -x "$file" ]] || refuse 1 "$file is not an executable"
done
program=$(realpath "$program") probe=$(realpath "$probe") checker=$(realpath "$checker")
[[ "$seconds" =~ ^[0-9]+$ && "$seed" =~ ^[0-9]+$ ]] || refuse 1 "SECONDS and SEED are whole numbers"
command -v bwrap >/dev/null ||
  refuse 1 "bubblewrap (bwrap) is not installed, and the program is never driven at random outside a sandbox; scripts/deps --test installs it"
command -v xdotool >/dev/null || refuse 1 "xdotool is not installed (scripts/deps --test installs it)"
display_number="${DISPLAY:-}"
display_number="${display_number#:}"
display_number="${display_number%%.*}"
x_socket="/tmp/.X11-unix/X$display_number"
[[ -n "$display_number" && -S "$x_socket" ]] || refuse 1 "no local X server (DISPLAY=${DISPLAY:-}); run through xvfb-run"

# ---- who the program runs as ----
# As root: nobody, through setpriv inside the sandbox, without capabilities. As anyone else: that user,
# who is not root either, in a user namespace bubblewrap makes.
if [[ $(id -u) -eq 0 ]]; then
  command -v setpriv >/dev/null || refuse 1 "setpriv (util-linux) is missing, so the program could only run as root"
  user_id=65534
  group_id=65534
  drop=(setpriv --reuid="$user_id" --regid="$group_id" --clear-groups --inh-caps=-all --bounding-set=-all --)
  # Root makes the namespaces itself; a user namespace would leave nobody unmapped.
  namespaces=(--unshare-ipc --unshare-pid --unshare-net --unshare-uts --unshare-cgroup-try)
else
  user_id=$(id -u)
  group_id=$(id -g)
  drop=()
  namespaces=(--unshare-all)
fi

home=$(mktemp -d "${TMPDIR:-/tmp}/pigmentra-soak.XXXXXX")
log_file="$home.log"
# The round's script, files and helpers as they were at the start, read-only in the sandbox: editing or
# rebuilding them during a long run changes nothing, and nothing in the sandbox can change them.
kit="$home.kit"
keep=false
cleanup() {
  rm -rf "$kit" "$home.round"
  if [[ $keep == false ]]; then
    rm -rf "$home" "$log_file"
  fi
}
trap cleanup EXIT
mkdir -p "$kit"
cp "$here/soak_round.sh" "$here/openbox-rc.xml" "$here/../lsan.supp" "$probe" "$checker" "$kit/"
chmod -R a+rX "$kit"
chmod 700 "$home"
if [[ -n "${XAUTHORITY:-}" && -f "$XAUTHORITY" ]]; then
  cp "$XAUTHORITY" "$home/.Xauthority"
fi
[[ $(id -u) -eq 0 ]] && chown -R "$user_id:$group_id" "$home"

# Inside, everything lies directly in the private /tmp, so no folder on the way outside (a build in a
# home folder closed to others) keeps the program's user out: the home, the kit above, and the
# program's folder (the program finds its help and layout pages beside itself) read-only.
inner_home=/tmp/soak-home
inner_kit=/tmp/soak-kit
inner_program=/tmp/soak-program/$(basename "$program")

# Everything that takes random input runs in here: the program, the window manager, the random user.
sandbox() {
  bwrap --ro-bind / / --dev /dev --perms 1777 --tmpfs /dev/shm --proc /proc --perms 1777 --tmpfs /tmp \
    --bind "$home" "$inner_home" --ro-bind "$kit" "$inner_kit" --ro-bind "$(dirname "$program")" "$(dirname "$inner_program")" \
    --perms 1777 --dir /tmp/.X11-unix --bind "$x_socket" "$x_socket" "${namespaces[@]}" --die-with-parent --new-session \
    --clearenv --setenv HOME "$inner_home" --setenv XDG_CONFIG_HOME "$inner_home/config" \
    --setenv XDG_DATA_HOME "$inner_home/data" --setenv XDG_CACHE_HOME "$inner_home/cache" \
    --setenv XDG_RUNTIME_DIR "$inner_home/run" --setenv TMPDIR /tmp \
    --setenv DISPLAY "$DISPLAY" --setenv XAUTHORITY "$inner_home/.Xauthority" --setenv LANG C.UTF-8 \
    --setenv PATH "$inner_home/bin:/usr/local/bin:/usr/bin:/bin" --setenv QT_QPA_PLATFORM xcb \
    --setenv PIGMENTRA_SOAK_SANDBOX 1 \
    --setenv ASAN_OPTIONS "halt_on_error=1:handle_abort=1:detect_leaks=1:log_path=$inner_home/sanitizer/asan" \
    --setenv UBSAN_OPTIONS "halt_on_error=1:print_stacktrace=1:log_path=$inner_home/sanitizer/ubsan" \
    --setenv LSAN_OPTIONS "suppressions=$inner_kit/lsan.supp:print_suppressions=0" \
    --chdir "$inner_home" "${drop[@]}" "$@"
}

# ---- the sandbox holds, or nothing starts ----
# From inside, as the program's user: not root, no capabilities, the home and /tmp writable, and no
# other place tried (the system's folders, this source tree, the program's build, the folder the home
# lies in) takes a new file.
probe_places=(/ /etc /usr /var /var/tmp /root /home /opt /srv /run /mnt /media /boot "$here" "$(dirname "$program")"
  "$(dirname "$home")" "$PWD" "$inner_kit" "$(dirname "$inner_program")")
check_output=$(sandbox /bin/sh -c '
  echo "uid $(id -u) real $(id -ru)"
  grep "^CapEff:" /proc/self/status
  for place in "$HOME" /tmp; do
    if touch "$place/.soak-probe" 2>/dev/null; then rm -f "$place/.soak-probe"; echo "writable $place"; fi
  done
  for place in "$@"; do
    # The home, and /tmp which is the private one in here.
    case "$place" in "$HOME" | /tmp) continue ;; esac
    if touch "$place/.soak-probe-outside" 2>/dev/null; then rm -f "$place/.soak-probe-outside"; echo "LEAK $place"; fi
  done
  test -x "'"$inner_program"'" && echo "program runs"
' sh "${probe_places[@]}" 2>&1)
check_status=$?
if ((check_status != 0)) && ! grep -q '^uid ' <<<"$check_output"; then
  # bubblewrap said no before anything ran in it: the kernel or the container forbids namespaces.
  echo "soak: skipped: this machine cannot make the sandbox the program must run in: $check_output" >&2
  exit 77
fi
grep -q "^uid $user_id real $user_id\$" <<<"$check_output" && [[ $user_id -ne 0 ]] ||
  refuse 1 "the program would not run as an unprivileged user: $check_output"
grep -q '^CapEff:[[:space:]]*0*$' <<<"$check_output" || refuse 1 "the program would keep capabilities: $check_output"
if grep -q '^LEAK ' <<<"$check_output"; then
  refuse 1 "the sandbox lets a write through outside the home: $(grep '^LEAK ' <<<"$check_output" | tr '\n' ' ')"
fi
grep -q "^writable $inner_home\$" <<<"$check_output" && grep -q '^writable /tmp$' <<<"$check_output" ||
  refuse 1 "the sandbox's home or /tmp is not writable: $check_output"
grep -q '^program runs$' <<<"$check_output" ||
  refuse 1 "user $user_id cannot run $program inside the sandbox (its folder or the program not open to others?)"
echo "soak: sandbox checked: user $user_id, / read-only, only the home ($home) and a private /tmp writable"

# ---- the rounds ----
echo "soak: seed $seed, $seconds s; replay: scripts/soak --seed $seed $((seconds / 60)) (or this script with SECONDS $seconds SEED $seed)"
RANDOM=$seed
start=$SECONDS
rounds=0
total_actions=0
faults=0
while (((left = seconds - (SECONDS - start)) >= 10)); do
  ((++rounds))
  # Rounds of 10 to 40 s of actions; the start and the end of the program come on top.
  length=$((10 + RANDOM % 31))
  ((length > left)) && length=$left
  round_seed=$((seed * 1000 + rounds))
  round_log="$home.round"
  sandbox /bin/bash "$inner_kit/soak_round.sh" "$inner_program" "$inner_kit/$(basename "$probe")" \
    "$inner_kit/$(basename "$checker")" "$inner_kit/openbox-rc.xml" "$rounds" \
    "$round_seed" "$length" >"$round_log" 2>&1
  status=$?
  cat "$round_log" >>"$log_file"
  [[ -n "${PIGMENTRA_SOAK_LOG:-}" ]] && cat "$round_log" >>"$PIGMENTRA_SOAK_LOG"
  result=$(grep '^round-result: ' "$round_log" | tail -n 1)
  read -r _ verdict count _ <<<"$result"
  [[ "$count" =~ ^[0-9]+$ ]] && ((total_actions += count))
  if ((status != 0)) || [[ "$verdict" != ok ]]; then
    ((++faults))
    keep=true
    {
      echo "soak: FAULT in round $rounds (seed $seed, round seed $round_seed) after $((SECONDS - start)) s:"
      echo "  ${result:-the round ended with status $status and no result}"
      echo "---- the round's actions and findings:"
      cat "$round_log"
      [[ -f "$home/program.log" ]] && { echo "---- the program's output:"; tail -n 40 "$home/program.log"; }
      echo "----"
      echo "soak: replay: scripts/soak --seed $seed $((seconds / 60)), or $0 PROGRAM PROBE CHECKER $seconds $seed"
      echo "soak: kept: the home $home and every round's log $log_file"
    } >&2
    break
  fi
  ended=SIGTERM
  grep -q 'the program ended by itself' "$round_log" && ended="its own exit"
  echo "soak: round $rounds: $count actions in $length s, ended by $ended; $(grep -c ' check: reads' "$round_log") stored files read back"
  rm -f "$round_log"
done
echo "soak: $total_actions actions in $rounds rounds over $((SECONDS - start)) s, $faults faults (seed $seed)"
((faults == 0))
