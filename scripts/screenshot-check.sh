#!/usr/bin/env bash
# Starts the game in a real window on a virtual display, takes a screenshot after two
# seconds and checks that it is a real picture. The PNGs stay in the build folder.
# Usage: scripts/screenshot-check.sh [BUILD_DIR] [SCENE]
#   BUILD_DIR  the build folder holding kerbside (build/release by default)
#   SCENE      the scene to start on (the build list's start scene by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
scene="${2:-}"
game="$build/kerbside"

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "screenshot-check: installing xvfb"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends xvfb xauth
fi
if [ ! -x "$game" ]; then
  echo "screenshot-check: $game is missing; build first (cmake --build --preset release)"
  exit 1
fi

# No reset when the last client goes: each window test closes its connection, and one
# opened while the server resets finds no display.
display=(xvfb-run -a -s "-screen 0 1280x720x24 -noreset")
shot="$build/screenshot.png"
rm -f "$shot"
args=(--mute --screenshot "$shot" --after 2)
if [ -n "$scene" ]; then args=(--scene "$scene" "${args[@]}"); fi
echo "screenshot-check: ${game} ${args[*]}"
"${display[@]}" "$game" "${args[@]}"
python3 scripts/png_check.py "$shot" --size 1280x720

# A scenario file played in the window: the first transport level, one screenshot.
played="$build/scenario_window.png"
rm -f "$played"
scenario="$(mktemp --suffix=.scn)"
trap 'rm -f "$scenario"' EXIT
printf '%s\n' "set int VehicleNo 0" "set static LevelSelection.LevelNo 1" "set int CurrentLevels 1" \
  "load gameScene" "frames 60" "screenshot $played" > "$scenario"
echo "screenshot-check: ${game} --scenario (first level) --window"
"${display[@]}" "$game" --scenario "$scenario" --window
python3 scripts/png_check.py "$played" --size 1280x720

# The window that plays scenario frames, the merged scenery and the UI's batching, checked by
# their pixels and draw calls.
if [ -x "$build/tests/test_engine_desktop" ]; then
  "${display[@]}" "$build/tests/test_engine_desktop" --gtest_filter='PlaybackWindow.*:StaticBatches.*:UiPainter.*:LoadingView.*'
fi

# The art's own street scene, drawn by the window and checked pixel by pixel.
if [ -x "$build/tests/test_game_art" ]; then
  KERB_SHOT_DIR="$build" "${display[@]}" "$build/tests/test_game_art" --gtest_filter='WindowRender.*'
  python3 scripts/png_check.py "$build/art_showcase.png" --size 1280x720
fi
echo "screenshot-check: ok"
