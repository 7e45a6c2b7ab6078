#!/usr/bin/env bash
# usage: tools/soak.sh DATA_DIR NOW [HOURS] [DRIVER]
# Plays HOURS (8) of game time in real frames on a save that owns every location: a quarter of each hour in each of
# the City, the Bank, the Village and the Desert, with the journeys between them made on the map by taps. Prints one
# line for each minute spent at a location, numbered: the scene, its nodes, tweens, routines and listeners, and the RSS and its peak in kB.
# The save should be a late one, such as `vorsa-bot --until desert-5` leaves; NOW is the --now that the bot printed.
set -euo pipefail
cd "$(dirname "$0")/.."
data=$1 now=$2 hours=${3:-8} driver=${4:-build/release/vorsa-drive}
script() {
  echo 'wait 6'
  echo stats
  for ((hour = 0; hour < hours; ++hour)); do
    for marker in City Bank Village Desert; do
      if ((hour > 0)) || [[ $marker != City ]]; then printf 'tap Markers/%s\nwait 4\n' "$marker"; fi
      for ((minute = 0; minute < 14; ++minute)); do printf 'wait 60\nstats\n'; done
      printf 'tap BottomBar/Map\nwait 56\n'
    done
  done
}
"$driver" --data-dir "$data" --now "$now" <(script) |
  awk '$1 == "scene" { scene = $2 } $1 ~ /^(nodes|tweens|routines|listeners|rss_kb)$/ { line = line " " $2 }
       $1 == "peak_rss_kb" { peak = $2 }
       $1 == "visits" { print look++, scene line, peak; line = "" }'
