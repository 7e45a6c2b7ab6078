#!/usr/bin/env bash
# usage: tools/build.sh PRESET [TARGET]
# Installs what is missing of tools/packages.txt, then builds.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
target=${2:-all}
mapfile -t packages < <(grep -v '^#' tools/packages.txt)

# usage: refuse_without_root REASON PACKAGE...
# Ends the set-up when this user cannot become root, with the line that root has to run.
refuse_without_root() {
  local reason=$1 missing=("${@:2}")
  echo "This user cannot install them: $reason. As root, run:"
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
  echo "and then this command again."
  exit 1
} >&2

install_missing() {
  local missing=() as_root=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing the packages that Vorsa needs: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || refuse_without_root "there is no sudo" "${missing[@]}"
    sudo true || refuse_without_root "sudo refused" "${missing[@]}"
    as_root=(sudo)
  fi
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
