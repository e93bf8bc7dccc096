#!/usr/bin/env bash
# Opens the real game window under a virtual display, sends it real input, closes it as a player would,
# and finds the save files.
set -euo pipefail
build="${1:-build}"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 50))"
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo -display "$display" >/dev/null 2>&1 || { echo "the virtual display did not start"; exit 1; }

# The network date is asked of a loopback port where nothing listens: the game is offline at once.
DISPLAY="$display" SDL_AUDIODRIVER=dummy "$build/lantern-duel" --data-dir "$work/data" \
  --time-url "https://127.0.0.1:9/" >"$work/log" 2>&1 &
game=$!
window=""
for _ in $(seq 100); do
  window="$(DISPLAY="$display" xdotool search --class "lantern-duel" 2>/dev/null | head -n1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared"; cat "$work/log"; exit 1; }

# Real input: a click on the lobby's start button (left edge, 开始游戏), a click on the single-play button of the panel it
# opens, then a key on the selection screen.
sleep 1
DISPLAY="$display" xdotool mousemove --window "$window" 174 315 click 1
sleep 2
DISPLAY="$display" xdotool mousemove --window "$window" 640 318 click 1
sleep 2
DISPLAY="$display" xdotool key --window "$window" space
for _ in $(seq 50); do grep -qE "scene Choose$" "$work/log" && break; sleep 0.1; done
grep -qE "scene Choose$" "$work/log" || { echo "the clicks did not reach the selection screen"; cat "$work/log"; exit 1; }
sleep 1
DISPLAY="$display" xwd -root -display "$display" -silent > "$work/shot.xwd" 2>/dev/null && convert "xwd:$work/shot.xwd" "$build/window-shot.png" 2>/dev/null || true

# Close the window as a player would; the game saves and exits.
DISPLAY="$display" python3 "$(dirname "$0")/close_window.py" "$window"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "the game did not close"; cat "$work/log"; exit 1; fi
wait "$game" || { echo "the game exited with an error"; cat "$work/log"; exit 1; }
game=""

for file in set.txt key.txt bag.txt; do
  [ -s "$work/data/game_saveData/$file" ] || { echo "missing save file $file"; ls -la "$work/data" "$work/data/game_saveData" 2>&1; cat "$work/log"; exit 1; }
done
echo "window opened, took input, closed and saved"
