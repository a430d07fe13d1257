#!/usr/bin/env bash
# Start-up phases of the game in a window: runs GAME (default build/release/kerbside)
# ROUNDS times into "gameScene" level 9 on a fresh data folder, each run closing at its
# first drawn frame, and prints each run's phase line (times from the launch, and each
# phase's own in brackets) and its whole wall time. Needs a display (DISPLAY, or Xvfb).
#
#   bench/startup.sh [GAME] [ROUNDS]
set -euo pipefail
game=${1:-build/release/kerbside}
rounds=${2:-5}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for _ in $(seq "$rounds"); do
  rm -rf "$data/run"
  start=$(date +%s%N)
  line=$(KERBSIDE_STARTUP=1 KERB_LAUNCH_NS=$start "$game" --scene gameScene --level 9 --mute \
    --data-dir "$data/run" --screenshot "$data/first.png" --after 0 2>/dev/null | grep '^start-up:' || true)
  end=$(date +%s%N)
  echo "${line:-start-up: (no phase line from this build)}; whole run $(( (end - start) / 1000000 )) ms"
done
