#!/usr/bin/env bash
# A monkey run: random taps, drags, keys, focus changes and waits over every scene of the
# build list, with the game's invariants checked after each event.
# Usage: scripts/monkey.sh [EVENTS] [SEED] [GAME_BINARY]
#   EVENTS  events in all, shared among the scenes (20000 by default; 1000000 for a long run)
#   SEED    the first seed; each scene's file gets its own
# The files are written to build/monkey/ (kept, so a failure can be played again with
# `kerbside --scenario FILE`).
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-20000}"
seed="${2:-1}"
game="${3:-build/release/kerbside}"
out="${MONKEY_OUT:-build/monkey}"
mkdir -p "$out"
rm -f "$out"/*.scn
mapfile -t scenes < <(python3 -c 'import json; print("\n".join(dict.fromkeys(json.load(open("content/build.json"))["scenes"])))')
per=$(( (events + ${#scenes[@]} - 1) / ${#scenes[@]} ))
files=()
for i in "${!scenes[@]}"; do
  f="$out/monkey_${scenes[$i]}.scn"
  python3 tools/monkey/gen_monkey.py --seed $((seed + i)) --events "$per" --scene "${scenes[$i]}" "$f"
  files+=("$f")
done
echo "monkey: $((per * ${#scenes[@]})) events over ${#scenes[@]} scenes, seeds $seed to $((seed + ${#scenes[@]} - 1))"
exec "$game" --scenario "${files[@]}"
