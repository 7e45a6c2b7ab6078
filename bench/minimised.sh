#!/usr/bin/env bash
# usage: bench/minimised.sh [SECONDS]
# Starts the game in a virtual display on a save past the tutorial, lets it settle in the City, then measures its share of
# one core for SECONDS (10 by default) with the window shown, and again with it hidden, as a minimised window is.
# Needs Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
scratch=$(mktemp -d)
trap 'kill "${game:-}" "${display_server:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1400x24 3>"$scratch/display" 2>/dev/null &
display_server=$!
until [[ -s $scratch/display ]]; do sleep 0.1; done
export DISPLAY=:$(<"$scratch/display")

printf 'skip-tutorial\nwait 4\n' | build/release/vorsa-drive --data-dir "$scratch/data" - >/dev/null
build/release/vorsa --data-dir "$scratch/data" >"$scratch/log" 2>&1 &
game=$!
window=$(xdotool search --sync --pid "$game" --name Vorsa | head -1)
sleep 8

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
share() {
  local before after
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN {printf "%.2f%%", 100 * t / hz / s}'
}

echo "shown:  $(share) of a core"
xdotool windowunmap "$window"
sleep 1
echo "hidden: $(share) of a core"
