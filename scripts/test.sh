#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs every test.
# Usage: scripts/test.sh [preset]   (release by default; debug and asan also work)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash scripts/install-deps.sh
jobs="$(nproc)"
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
