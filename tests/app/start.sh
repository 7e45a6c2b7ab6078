#!/bin/sh
# usage: start.sh PROGRAM FOLDER VERSION
# Starts the game as a player would from a terminal, where it cannot start or is only asked for its version.
program=$1 folder=$2 version=$3
fail() {
  echo "$*"
  exit 1
}
rm -rf "$folder" && mkdir -p "$folder" || exit 1

# Without a display it says only that, and touches neither its data folder nor the sound.
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$program" --data-dir "$folder/data" >"$folder/out" 2>"$folder/err"
status=$?
[ $status -eq 1 ] || fail "without a display it ended with $status"
[ "$(cat "$folder/err")" = "vorsa: no display was found; start the game from a desktop" ] ||
  fail "without a display it said: $(cat "$folder/out" "$folder/err")"
[ ! -s "$folder/out" ] || fail "without a display it printed: $(cat "$folder/out")"
[ ! -e "$folder/data" ] || fail "without a display it made its data folder"

[ "$("$program" --version)" = "Vorsa $version" ] || fail "--version said: $("$program" --version 2>&1)"
