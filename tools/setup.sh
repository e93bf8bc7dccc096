#!/usr/bin/env bash
# Shared set-up for ./play and ./check: install missing Debian packages, then configure and build.
set -euo pipefail

root_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Prints the packages of the given lists that are not installed yet.
missing_packages() {
  local list
  for list in "$@"; do
    grep -v '^\s*#' "$list" | grep -v '^\s*$' | while read -r pkg; do
      if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        echo "$pkg"
      fi
    done
  done
}

install_packages() {
  local missing
  missing="$(missing_packages "$@" | tr '\n' ' ')"
  [ -z "${missing// }" ] && return 0
  echo "Installing: $missing" >&2
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# configure_and_build PRESET: configures once, then builds incrementally.
configure_and_build() {
  local preset="$1"
  cd "$root_dir"
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/lantern-duel-ccache}"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -- -k 0
}
