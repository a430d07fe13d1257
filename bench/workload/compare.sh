#!/bin/sh
# The workload against its peer in the general-purpose engine (bench/workload/peer),
# run in turn round after round, every run pinned to the same core, at each size. Each
# round prints per step of every run and our ratio to the peer; the end prints the
# medians and the smallest ratio. More than one of our builds (an older one first, say)
# are run in the same rounds, each against the same peer run.
#
#   bench/workload/compare.sh [-n ROUNDS] [-c CORE] [-s "20 200 2000"] [WORKLOAD ...]
#
# WORKLOAD defaults to build/release/bench/kerbside-workload. The peer needs godot3
# (Debian's package) and xvfb-run: that engine wants a display even with nothing drawn.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
rounds=3 core=0 sizes="20 200 2000"
while getopts n:c:s: opt; do
  case $opt in
    n) rounds=$OPTARG ;;
    c) core=$OPTARG ;;
    s) sizes=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || set -- build/release/bench/kerbside-workload
for bin in "$@"; do
  [ -x "$bin" ] || { echo "compare.sh: no workload program at $bin" >&2; exit 2; }
done
command -v godot3 >/dev/null && command -v xvfb-run >/dev/null ||
  { echo "compare.sh: the peer needs godot3 and xvfb-run (apt-get install godot3 xvfb)" >&2; exit 2; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The engine writes its settings under HOME; keep them out of the user's.
mkdir -p "$data/home"

# Runs one workload, prints its per step in us; a failed check stops everything.
ours() {
  line=$(KERB_LAUNCH_NS=$(date +%s%N) taskset -c "$core" "$1" --cars "$2" | tail -n 1)
  check "$line" "$1"
}
peer() {
  line=$(HOME="$data/home" xvfb-run -a sh -c 'KERB_LAUNCH_NS=$(date +%s%N) exec taskset -c "$0" godot3 \
      --path "$1" --audio-driver Dummy --disable-render-loop --fixed-fps 60 -- --cars "$2"' \
      "$core" "$here/peer" "$1" 2>/dev/null | grep '^workload v1' | tail -n 1)
  check "$line" peer
}
check() {
  case $1 in
    *check=ok) echo "$1" | sed 's/.* per_step_us=\([0-9.]*\) .*/\1/' ;;
    *) echo "compare.sh: $2 did not pass its check: $1" >&2; exit 1 ;;
  esac
}

round=1
while [ "$round" -le "$rounds" ]; do
  for n in $sizes; do
    # Alternate who goes first, so neither always runs on a warmer or a busier machine.
    if [ $((round % 2)) -eq 1 ]; then
      p=$(peer "$n")
    fi
    row="round $round cars=$n"
    i=0
    for bin in "$@"; do
      i=$((i + 1))
      eval "us_$i=\$(ours \"\$bin\" \"\$n\")"
    done
    if [ $((round % 2)) -eq 0 ]; then
      p=$(peer "$n")
    fi
    row="$row peer=${p}us"
    i=0
    for bin in "$@"; do
      i=$((i + 1))
      eval "us=\$us_$i"
      ratio=$(awk -v p="$p" -v u="$us" 'BEGIN { printf "%.2f", p / u }')
      row="$row | $bin ${us}us ${ratio}x"
      echo "$n $i $p $us $ratio" >>"$data/runs"
    done
    echo "$row"
  done
  round=$((round + 1))
done

for n in $sizes; do
  i=0
  for bin in "$@"; do
    i=$((i + 1))
    awk -v n="$n" -v i="$i" -v bin="$bin" '
      $1 == n && $2 == i { p[++k] = $3; u[k] = $4; r[k] = $5 }
      function median(a, m,   s, j, t, x) {
        for (j = 1; j <= m; j++) s[j] = a[j]
        for (j = 2; j <= m; j++) for (x = j; x > 1 && s[x - 1] > s[x]; x--) { t = s[x]; s[x] = s[x - 1]; s[x - 1] = t }
        return s[int((m + 1) / 2)]
      }
      END {
        lo = r[1]; for (j = 2; j <= k; j++) if (r[j] < lo) lo = r[j]
        printf "cars=%s %s: median %s us, peer median %s us, ratio median %.2fx, lowest %.2fx over %d rounds\n",
          n, bin, median(u, k), median(p, k), median(r, k), lo, k
      }' "$data/runs"
  done
done
