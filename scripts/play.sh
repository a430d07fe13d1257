#!/usr/bin/env bash
# Installs what is missing, builds the game (its target alone, no tests) and starts it
# in a window. Arguments go to the game as they are; without --scene the game opens at
# its start scene, the splash (`--scene gameScene --level 4` goes straight to a level).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target kerbside
exec ./build/release/kerbside "$@"
