#!/usr/bin/env bash
# usage: tools/tidy.sh [FILE...]
# Runs clang-tidy over the given sources, or over src/ and tools/. It needs Debian's clang-tidy-16: older ones cannot
# read the standard library's ranges. The build's own commands are not used, since they name GCC's precompiled headers.
set -euo pipefail
cd "$(dirname "$0")/.."
read -ra libraries <<<"$(pkg-config --cflags sdl2 spdlog librsvg-2.0 | sed 's/-I/-isystem/g')"
if (($#)); then printf '%s\n' "$@"; else find src tools -name '*.cpp'; fi |
  xargs -P "${JOBS:-$(nproc)}" -I {} clang-tidy-16 --quiet --warnings-as-errors='*' {} -- -std=c++20 -Isrc -Itools -Itests "${libraries[@]}"
