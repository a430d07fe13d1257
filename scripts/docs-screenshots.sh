#!/usr/bin/env bash
# Takes the screenshots of docs/screenshots again: plays docs/screenshots/*.scn in a
# window on a virtual display, every frame drawn, and checks each picture it wrote.
# Usage: scripts/docs-screenshots.sh [BUILD_DIR]   (build/release by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
game="$build/kerbside"
if [ ! -x "$game" ]; then
  echo "docs-screenshots: $game is missing; build first (cmake --build --preset release)"
  exit 1
fi
command -v xvfb-run >/dev/null 2>&1 || { echo "docs-screenshots: xvfb-run is missing (apt-get install xvfb xauth)"; exit 1; }
for scn in docs/screenshots/*.scn; do
  echo "docs-screenshots: $scn"
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" --scenario "$scn" --window
  for shot in $(sed -n 's/^screenshot \([^ ]*\).*/\1/p' "$scn"); do
    python3 scripts/png_check.py "$shot" --size 1280x720
  done
done
