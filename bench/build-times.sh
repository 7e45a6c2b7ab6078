#!/usr/bin/env bash
# usage: bench/build-times.sh [CORES] [FILE.cpp]
# Copies the committed sources to a scratch folder and times, on the first CORES cores (8 by default) and without the
# compiler cache: a clean release build of everything (the game, the driver, the tests, the benchmarks and the art),
# a build with nothing to do, and a build after FILE.cpp was touched (src/location/LocationController.cpp by default).
# Beside the wall time it gives the processor time, which other work on the same cores stretches less; divided by
# the cores it is the least that the build could take.
set -euo pipefail
cd "$(dirname "$0")/.."
cores=${1:-8}
file=${2:-src/location/LocationController.cpp}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git archive HEAD | tar -x -C "$scratch"
cd "$scratch"

export CCACHE_DISABLE=1
timed() {
  /usr/bin/time -f "%e %U %S" -o "$scratch/time" taskset -c "0-$((cores - 1))" \
    cmake --build --preset release -- -j "$cores" >/dev/null
  awk -v cores="$cores" '{printf "%.1f s; processor time %.0f s, a floor of %.1f s on %d cores", $1, $2 + $3, ($2 + $3) / cores, cores}' \
    "$scratch/time"
}

cmake --preset release >/dev/null
echo "clean build:   $(timed)"
echo "nothing to do: $(timed)"
touch "$file"
echo "one .cpp:      $(timed) ($file)"
