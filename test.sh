#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; options go to ctest. PRESET=sanitize checks memory too.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
preset=${PRESET:-release}
tools/build.sh "$preset"
env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset "$preset" --parallel "$(nproc)" "$@"
