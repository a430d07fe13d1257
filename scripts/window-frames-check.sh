#!/usr/bin/env bash
# Plays every scene of the build list in a real window on a virtual display, briefly, and
# checks that no steady frame allocates in the game's own code (kerbside-window-frames
# prints check=ok and exits 0). Its timings are printed, never checked.
# Usage: scripts/window-frames-check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
bench="$build/bench/kerbside-window-frames"
if [ ! -x "$bench" ]; then
  echo "window-frames-check: $bench is missing; build first (cmake --build --preset release)"
  exit 1
fi
xvfb-run -a -s "-screen 0 1280x720x24" "$bench" --frames 20 --settle 80 --size 640x360 --switches 1
