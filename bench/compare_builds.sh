#!/bin/sh
# Two builds of the game side by side, run after run in turn so both see the same
# machine: the headless frame of "gameScene" level 9 (the time of FRAMES frames less
# the time of none, per frame) and the nine-level transport scenario. Each build
# plays its own tree's content and scenario file, as scene files follow the code.
#
#   bench/compare_builds.sh OLD_KERBSIDE OLD_TREE NEW_KERBSIDE NEW_TREE [FRAMES] [ROUNDS]
set -eu
old=$1 oldTree=$2 new=$3 newTree=$4 frames=${5:-12000} rounds=${6:-5}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

milliseconds() {
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  end=$(date +%s%N)
  echo "$(((end - start) / 1000000))"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

i=0
while [ "$i" -lt "$rounds" ]; do
  for build in old new; do
    if [ "$build" = new ]; then bin=$new tree=$newTree; else bin=$old tree=$oldTree; fi
    game="$bin --content $tree/content --data-dir $data/store-$build --scene gameScene --level 9 --headless"
    none=$(milliseconds $game --frames 0)
    many=$(milliseconds $game --frames "$frames")
    echo "$(((many - none) * 1000 / frames))" >>"$data/$build.frame"
    milliseconds "$bin" --content "$tree/content" --scenario "$tree/tests/scenarios/transport_all_levels.scn" \
      >>"$data/$build.scenario"
  done
  i=$((i + 1))
done

for build in old new; do
  echo "$build: gameScene level 9 headless frame $(median <"$data/$build.frame") us" \
    "(runs: $(tr '\n' ' ' <"$data/$build.frame")); transport_all_levels.scn $(median <"$data/$build.scenario") ms" \
    "(runs: $(tr '\n' ' ' <"$data/$build.scenario"))"
done
