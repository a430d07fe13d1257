#!/usr/bin/env bash
# Installs what is missing, builds the game (its target alone, no tests) and starts it
# in a window. Arguments go to the game as they are; unless they name a scene or
# another mode, the game opens the first transport level ("gameScene"; --level N
# chooses another).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target kerbside
opens_scene=no
for a in "$@"; do
  case "$a" in
    --scene | --scenario | --headless | --version | --help | -h) opens_scene=yes ;;
  esac
done
if [ "$opens_scene" = no ]; then set -- --scene gameScene "$@"; fi
exec ./build/release/kerbside "$@"
