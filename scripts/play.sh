#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game in a window.
# Arguments go to the game; without any it opens the first transport level.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
if [ $# -eq 0 ]; then set -- --scene gameScene --level 1; fi
exec ./build/release/kerbside "$@"
