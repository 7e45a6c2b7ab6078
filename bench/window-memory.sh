#!/usr/bin/env bash
# usage: bench/window-memory.sh [SECONDS]
# The launch benchmark's peak memory, in a real window: starts a virtual display, opens a bare SDL window of the game's
# size there and shows three seconds of empty frames (vorsa-bare-window), then starts the game on the busiest City that
# the launch benchmark builds and reads its memory after SECONDS (12 by default). Needs Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-12}
scratch=$(mktemp -d)
trap 'kill "${game:-}" "${display_server:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT

cmake --build build/release --target vorsa vorsa-bench vorsa-bare-window >/dev/null
VORSA_BUSIEST_CITY=$scratch/data build/release/vorsa-bench --benchmark_filter=LaunchToCity/FirstFrame/ >/dev/null 2>&1

Xvfb -displayfd 3 -screen 0 1280x1400x24 3>"$scratch/display" 2>/dev/null &
display_server=$!
until [[ -s $scratch/display ]]; do sleep 0.1; done
export DISPLAY=:$(<"$scratch/display")

bare=$(build/release/vorsa-bare-window)
build/release/vorsa --data-dir "$scratch/data" >"$scratch/log" 2>&1 &
game=$!
sleep "$seconds"
read -r peak now < <(awk '/^VmHWM/ {peak = $2} /^VmRSS/ {now = $2} END {print peak, now}' "/proc/$game/status")

mb() { awk -v kb="$1" 'BEGIN {printf "%.1f MB", kb / 1024}'; }
echo "bare window: $(mb "$bare") at its peak"
echo "busiest City: $(mb "$peak") at its peak, $(mb "$now") after ${seconds} s"
echo "more than the bare window: $(mb $((peak - bare))) at the peak, $(mb $((now - bare))) after ${seconds} s"
