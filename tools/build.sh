#!/usr/bin/env bash
# usage: tools/build.sh PRESET [TARGET]
# Installs what is missing of tools/packages.txt, then builds.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
target=${2:-all}
mapfile -t packages < <(grep -v '^#' tools/packages.txt)

install_missing() {
  local missing=() as_root=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing the packages that Vorsa needs: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

if command -v apt-get >/dev/null && command -v dpkg-query >/dev/null; then
  install_missing
elif [[ ! -f build/$preset/build.ninja ]]; then
  echo "This is not Debian. Vorsa needs your system's equivalents of: ${packages[*]}"
fi

[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" --target "$target"
