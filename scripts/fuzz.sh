#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a bounded time on its
# corpus (fuzz/corpus/NAME), failing on any crash, hang, leak or sanitizer report.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (60 by default; CI runs a shorter pass)
# New inputs that reach new code go to build/fuzz/found/NAME; an input that fails is
# written to build/fuzz/ as crash-*, leak-* or timeout-*: add it to the corpus as a
# regression case once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

need=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKERB_FUZZ=ON -DKERB_WERROR=OFF -DKERB_TESTS=OFF -DKERB_BENCH=OFF >/dev/null
if ! cmake --build build/fuzz --target fuzz_all -j "$(nproc)" >build/fuzz/build.log 2>&1; then
  grep -E -A5 'error' build/fuzz/build.log | head -n 40
  echo "fuzz: the targets do not build with clang (build/fuzz/build.log)"
  exit 1
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for target in build/fuzz/fuzz/fuzz_*; do
  name="${target##*/fuzz_}"
  dict=fuzz/json.dict
  case "$name" in
    scene) dict=fuzz/scene.dict ;;
    settings_open) dict=fuzz/settings.dict ;;
    scenario) dict=fuzz/scenario.dict ;;
  esac
  mkdir -p "build/fuzz/found/$name"
  log="build/fuzz/$name.log"
  if "$target" "build/fuzz/found/$name" "fuzz/corpus/$name" -dict="$dict" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="build/fuzz/" \
      >"$log" 2>&1; then
    runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')
    echo "fuzz $name: ${runs:-?} executions in ${seconds} s, no fault"
  else
    echo "fuzz $name: FAULT (see $log)"
    tail -n 30 "$log"
    status=1
  fi
done
exit $status
