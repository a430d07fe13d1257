#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game in a window.
# Extra arguments go to the game (for example --fullscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
exec ./build/release/kerbside "$@"
