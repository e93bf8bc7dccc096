#!/usr/bin/env bash
# The options last: in the lobby the first player's right moves to N and the touch attack button is dragged
# to the middle of the screen; the game quits, starts again on the same save folder, and in battle N walks
# the fighter right (D no longer does), and with touch controls on the attack button is where it was left.
set -euo pipefail
build="${1:-build}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

"$build/workbench" --data-dir "$data" run - <<'SCRIPT'
settle
tap 设置
tap 按键设置
tap Slot8
expect texts contains 请按下新的按键：玩家一「右」
key N down
wait 1
key N up
wait 1
expect texts contains 点选一个按键，再按下新的按键
tap Close
tap 触屏布局
# The attack button's default place is (1160, 610) on a 1280x720 screen: drag it to (540, 510).
finger 1 down 1160 610
wait 1
finger 1 move 1000 590
wait 1
finger 1 move 800 560
wait 1
finger 1 move 540 510
wait 1
finger 1 up 540 510
wait 1
tap 完成
tap Close
quit
SCRIPT

"$build/workbench" --data-dir "$data" run - <<'SCRIPT'
settle
match Dovren Dovren train
wait 30
expect left.x == -1.5
key D down
wait 20
key D up
wait 5
expect left.x == -1.5
key N down
wait 30
key N up
wait 5
expect left.x > 0
# Back to the lobby, touch controls on, and into battle again.
tap Leave
settle
tap 设置
tap Touch
tap Close
match Dovren Dovren train
wait 30
finger 1 down 540 510
wait 1
expect system.j == true
finger 1 up 540 510
wait 1
expect system.j == false
finger 2 down 1160 610
wait 1
expect system.j == false
finger 2 up 1160 610
wait 1
quit
SCRIPT
