#!/usr/bin/env bash
# usage: bench/window-frames.sh [SECONDS [SCENE...]]
#        bench/window-frames.sh --shots FOLDER [SCENE...]
# What a frame costs in a real window without a graphics card. Starts a virtual display and, for each scene below,
# plays the game there (vorsa-window-frames) on the busiest City that the launch benchmark builds, or on a new game for
# the comic strip, and prints the processor time of the whole process a frame, the fragments that the rasteriser
# shaded a frame drawn (GL's pipeline statistics, in a second run of the same scene) as a multiple of the screen's
# pixels, and the frame rate, each over SECONDS (10 by default), for the SCENEs named or all of them. Three baselines
# come first: a bare window that only clears, one that draws one translucent picture over the whole screen, and one
# that draws it opaque without blending (vorsa-bare-window); their fragments are those of Mesa's GALLIUM_HUD, the
# same count, which runs at each swap of a window.
# With --shots it writes each scene's screenshot instead, at 720x1280 and 1080x2340, through the driver, to compare
# before and after a change of the drawing: compare -metric AE -fuzz 2% BEFORE.png AFTER.png null:
# Needs Xvfb and Mesa.
set -euo pipefail
cd "$(dirname "$0")/.."
shots=
seconds=10
if [[ ${1:-} == --shots ]]; then
  shots=$(realpath -m "${2:?a folder for the screenshots}")
  mkdir -p "$shots"
  seconds=0
  shift 2
elif (($#)); then
  seconds=$1
  shift
fi
wanted=("$@")
scratch=$(mktemp -d)
trap 'kill "${display_server:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT

cmake --build build/release --target vorsa-drive vorsa-bench vorsa-window-frames vorsa-bare-window >/dev/null
VORSA_BUSIEST_CITY=$scratch/city build/release/vorsa-bench --benchmark_filter=LaunchToCity/FirstFrame/ >/dev/null 2>&1

# name, save (city or new), and the driver's lines that reach the scene. The City's own lines come first on its save:
# they close the daily gifts that such a save is shown.
in_city=$'wait 6\ntap Frame/Close\nwait 2\n'
scenes=(
  "city|city|"
  "bank|city|scene BankScene\nwait 3"
  "village|city|scene VillageScene\nwait 3"
  "desert|city|scene DesertScene\nwait 3"
  "map|city|scene MapScene\nwait 3"
  "city-screen|city|scene CityScene\nwait 3"
  "hunt|city|scene WantedScene\nwait 3"
  "runner|city|scene RunnerScene\nwait 3\ntry-tap Play\nwait 3"
  "flying|city|scene FlyOrDieScene\nwait 3\ntry-tap Play\nwait 3"
  "escape|city|scene Escape\nwait 3\ntry-tap Play\nwait 3"
  "tasks|city|tap BottomBar/Tasks\nwait 2"
  "shop|city|tap BottomBar/Shop\nwait 2"
  "strip|new|wait 15"
)

if ((${#wanted[@]})); then
  chosen=()
  for scene in "${scenes[@]}"; do
    [[ " ${wanted[*]} " == *" ${scene%%|*} "* ]] && chosen+=("$scene")
  done
  scenes=("${chosen[@]}")
fi

# Plays a scene's lines on a fresh copy of its save, then runs the rest of the command on them.
on_scene() {
  local save=$1 lines=$2
  shift 2
  rm -rf "$scratch/data"
  if [[ $save == city ]]; then
    cp -r "$scratch/city" "$scratch/data"
    lines=$in_city$lines
  fi
  printf '%b\n' "$lines" | "$@" --seed 1 --data-dir "$scratch/data" 2>/dev/null
}

if [[ -n $shots ]]; then
  for scene in "${scenes[@]}"; do
    IFS='|' read -r name save lines <<<"$scene"
    for size in 720x1280 1080x2340; do
      on_scene "$save" "$lines\nshot $shots/$name-$size.png" build/release/vorsa-drive --screen "$size" - >/dev/null
    done
  done
  echo "screenshots in $shots"
  exit 0
fi

Xvfb -displayfd 3 -screen 0 1280x1400x24 3>"$scratch/display" 2>/dev/null &
display_server=$!
until [[ -s $scratch/display ]]; do sleep 0.1; done
export DISPLAY=:$(<"$scratch/display")
screen_pixels=$((720 * 1280))

field() { awk -v name="$1" '$1 == name {print $2}' "$scratch/out"; }
# The HUD writes a frame's average every half second; the median of the measured half of them.
fragments() {
  sort -n <(tail -n "$(($(wc -l <"$scratch/hud/ps_invocations") / 2))" "$scratch/hud/ps_invocations") |
    awk '{v[NR] = $1} END {printf "%.2f", v[int((NR + 1) / 2)] / 1e6}'
}
with_hud() {
  rm -rf "$scratch/hud" && mkdir "$scratch/hud"
  GALLIUM_HUD=ps-invocations GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_DUMP_DIR=$scratch/hud "$@" >/dev/null
}
report() {
  local millions=$2
  awk -v name="$1" -v cpu="$(field cpu_ms_per_frame)" -v fps="$(field frames_per_second)" -v m="$millions" \
    -v screen="$screen_pixels" \
    'BEGIN {printf "%-14s %8.1f ms %8.2f M %6.2f x %7.1f\n", name, cpu, m, m * 1e6 / screen, fps}'
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-14s %11s %10s %8s %7s\n' scene "CPU/frame" fragments screen "frames/s"
for mode in clear picture opaque; do
  build/release/vorsa-bare-window "$mode" "$seconds" >"$scratch/out"
  with_hud build/release/vorsa-bare-window "$mode" "$(((seconds + 1) / 2))"
  report "bare-$mode" "$(fragments)"
done
for scene in "${scenes[@]}"; do
  IFS='|' read -r name save lines <<<"$scene"
  on_scene "$save" "$lines" build/release/vorsa-window-frames "$seconds" >"$scratch/out"
  on_scene "$save" "$lines" build/release/vorsa-window-frames --fragments "$(((seconds + 1) / 2))" >"$scratch/counted"
  report "$name" "$(awk '$1 == "fragments_per_frame" {printf "%.2f", $2 / 1e6}' "$scratch/counted")"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
