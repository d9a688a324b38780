# Sourced by the scripts that start the real program: a throw-away home for the run, with its own
# config, data and runtime folders, and none of the variables that would send the program's settings or
# start-up elsewhere. Sets home, which the script's EXIT trap removes.
home=$(mktemp -d)
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM PIGMENTRA_SETTINGS_FILE PIGMENTRA_STARTUP_PROBE
