#!/usr/bin/env bash
# The real program under a German locale (run through xvfb-run by CTest) shows German menus and, from
# Qt's own translations, German standard buttons, and answers --help and mistakes on its command line in
# German; under an English locale it shows the English texts.
#   german_menus_x11.sh path/to/pigmentra
set -euo pipefail
program="$1"
source "$(dirname "$0")/../support/throwaway_home.sh"
trap 'rm -rf "$home"' EXIT
unset LC_ALL LC_MESSAGES LANGUAGE

# A machine without the German locale gets one of its own for this run (the locale sources come with
# Debian's locales package, which scripts/deps installs).
if ! locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; then
  mkdir -p "$home/locale"
  localedef -i de_DE -f UTF-8 "$home/locale/de_DE.UTF-8"
  export LOCPATH="$home/locale"
fi

texts_in() {
  local lang="$1" out="$home/texts-$1"
  LANG="$lang" PIGMENTRA_TEXTS_DUMP="$out" timeout 30 "$program" >/dev/null
  cat "$out"
}

expect() {
  local texts="$1" line="$2"
  if ! grep -qxF -- "$line" <<<"$texts"; then
    echo "missing: $line" >&2
    echo "shown:" >&2
    echo "$texts" >&2
    exit 1
  fi
}

german=$(texts_in de_DE.UTF-8)
for line in "menu &Datei" "menu &Bearbeiten" "menu &Ansicht" "menu An&passen" "menu &Extras" "menu &Hilfe" \
  "button &Ja" "button &Nein" "button Abbrechen"; do
  expect "$german" "$line"
done

english=$(texts_in C.UTF-8)
for line in "menu &File" "menu &Edit" "menu &View" "menu &Adjust" "menu &Tools" "menu &Help" \
  "button &Yes" "button &No" "button Cancel"; do
  expect "$english" "$line"
done
# The command line answers in the user's language too, before anything needs a display.
name=$(basename "$program")
help_de=$(LANG=de_DE.UTF-8 DISPLAY= "$program" --help)
expect "$help_de" "Aufruf: $name [--pick [--copy]]"
expect "$help_de" "  -h, --help     diese Hilfe zeigen und beenden"
status=0
error_de=$(LANG=de_DE.UTF-8 DISPLAY= "$program" --bogus 2>&1 >/dev/null) || status=$?
[ "$status" = 2 ] || { echo "--bogus ended with $status, not 2" >&2; exit 1; }
expect "$error_de" "$name: unbekannte Option „--bogus“"
expect "$error_de" "„$name --help“ zeigt mehr Informationen."
help_en=$(LANG=C.UTF-8 DISPLAY= "$program" --help)
expect "$help_en" "Usage: $name [--pick [--copy]]"
error_en=$(LANG=C.UTF-8 DISPLAY= "$program" --pick=yes 2>&1 >/dev/null) || true
expect "$error_en" "$name: unknown option '--pick=yes'"
echo "ok"
