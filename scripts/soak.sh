#!/usr/bin/env bash
# A soak: the autopilot plays every transport, parking and route level over and over in
# one process of the AddressSanitizer build, with the stored settings in a real file, for
# about MINUTES minutes. It fails on a crash, a sanitizer report, a leak at exit (LSan) or
# an expectation that stops holding, and prints the memory at a late point and at the end,
# and the growth per hour between them.
# Usage: scripts/soak.sh [MINUTES] [BUILD_DIR]   (60 and build/asan by default)
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-60}"
build="${2:-build/asan}"
if [ ! -x "$build/kerbside" ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan --target kerbside -j "$(nproc)" | tail -n 1
fi
out=build/soak
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
files=()
# The stored values grow from round to round (coins, unlocked levels): the rounds check
# everything else.
for name in transport_all_levels parking_all_levels route_all_levels; do
  grep -v -E '^expect (int|float|text|missing) ' "tests/scenarios/$name.scn" >"$out/$name.scn"
  files+=("$out/$name.scn")
done
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

t0=$(date +%s.%N)
"$build/kerbside" --data-dir "$data" --scenario "${files[@]}" >"$out/round1.log" 2>&1 || {
  tail -n 20 "$out/round1.log"
  exit 1
}
round=$(awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
rounds=$(awk -v m="$minutes" -v r="$round" 'BEGIN { n = int(m * 60 / r); print (n < 2 ? 2 : n) }')
echo "soak: one round takes $round s; playing $rounds rounds"
all=()
for ((i = 0; i < rounds; i++)); do all+=("${files[@]}"); done

"$build/kerbside" --data-dir "$data" --scenario "${all[@]}" >"$out/soak.log" 2>&1 &
pid=$!
: >"$out/rss.txt"
start=$(date +%s)
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$rss" ] && echo "$(($(date +%s) - start)) $rss" >>"$out/rss.txt"
  sleep 5
done
status=0
wait "$pid" || status=$?
tail -n 1 "$out/soak.log"
if [ "$status" -ne 0 ]; then
  grep -E -m 20 'ERROR|expected|runtime error|leak' "$out/soak.log" || tail -n 20 "$out/soak.log"
  echo "soak: FAILED with exit $status"
  exit 1
fi
# Memory from a late point to the end, in kB, and the growth per hour. The first rounds
# still load scenes and fill the allocator's pools for the first time, and on a loaded
# machine a round runs longer than the timed one: a start taken inside them counts that
# warm-up as growth. The start is the first sample past three rounds and past a quarter
# of the run.
awk -v round="$round" '
  { t[NR] = $1; kb[NR] = $2; if ($2 > peak) peak = $2 }
  END {
    start = 3 * round
    if (t[NR] / 4 > start) start = t[NR] / 4
    for (i = 1; i <= NR && t[i] < start; i++) {}
    if (i >= NR) { print "soak: too short to measure memory growth"; exit }
    printf "soak: %d kB at %d s, %d kB at the end (%d s later, peak %d kB): %.1f MB per hour\n",
           kb[i], t[i], kb[NR], t[NR] - t[i], peak, (kb[NR] - kb[i]) / 1024 / ((t[NR] - t[i]) / 3600)
  }' "$out/rss.txt"
echo "soak: no crash, no sanitizer report, no leak"
