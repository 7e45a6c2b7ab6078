#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
"$root/tools/build.sh" release vorsa
exec "$root/build/release/vorsa" "$@"
