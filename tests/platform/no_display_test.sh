#!/bin/sh
# Without a display the game says so in one line and exits with a failure.
# Usage: no_display_test.sh GAME DATA_DIR
game="$1"
data="$2"
# An empty runtime folder: the Wayland library complains on its own when there is none at all.
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$runtime" SDL_AUDIODRIVER=dummy \
  "$game" --data-dir "$data" 2>&1)"
status=$?
if [ "$status" -eq 0 ]; then
  echo "exited with 0 without a display: $out"
  exit 1
fi
lines="$(printf '%s\n' "$out" | grep -c .)"
if [ "$lines" -ne 1 ] || ! printf '%s' "$out" | grep -q "no display"; then
  echo "expected one line about the display, got:"
  printf '%s\n' "$out"
  exit 1
fi
