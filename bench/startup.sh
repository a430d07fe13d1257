#!/usr/bin/env bash
# Start-up phases of the game in a window: runs GAME (default build/release/kerbside)
# ROUNDS times into "gameScene" level 9 on a fresh data folder, each run closing at its
# first drawn level frame, and prints each run's phase line (times from the launch, each
# phase's own wall time and main-thread CPU in brackets) and its whole wall time; then
# the medians of every phase. With OLD_GAME, the two builds run turn about and the
# medians stand side by side. Needs a display (DISPLAY, or Xvfb).
#
#   bench/startup.sh [GAME] [ROUNDS] [OLD_GAME]
set -euo pipefail
game=${1:-build/release/kerbside}
rounds=${2:-5}
old=${3:-}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

run() {
  rm -rf "$data/run"
  local start end line
  start=$(date +%s%N)
  line=$(KERBSIDE_STARTUP=1 KERB_LAUNCH_NS=$start "$1" --scene gameScene --level 9 --mute \
    --data-dir "$data/run" --screenshot "$data/first.png" --after 0 2>/dev/null | grep '^start-up:' || true)
  end=$(date +%s%N)
  echo "${line:-start-up: (no phase line from this build)}; whole run $(((end - start) / 1000000)) ms"
}

for _ in $(seq "$rounds"); do
  if [ -n "$old" ]; then run "$old" | sed 's/^/before: /' | tee -a "$data/before"; fi
  run "$game" | sed 's/^/after: /' | tee -a "$data/after"
done

python3 - "$data" "$old" <<'PY'
import re, statistics, sys, os
folder, old = sys.argv[1], sys.argv[2]

def medians(path):
    phases, order = {}, []
    for line in open(path):
        for name, at, own, cpu in re.findall(r"([a-zA-Z ]+?) (\d+) ms \(\+(\d+)(?: cpu (\d+))?\)", line):
            name = name.strip(", ")
            if name not in phases:
                order.append(name)
                phases[name] = []
            phases[name].append((int(at), int(own), int(cpu) if cpu else None))
        for part, ms in re.findall(r"[;,] (art|textures) (\d+) ms", line):
            phases.setdefault(part + " (part)", []).append((int(ms), int(ms), None))
            if part + " (part)" not in order:
                order.append(part + " (part)")
        m = re.search(r"whole run (\d+) ms", line)
        if m:
            phases.setdefault("whole run", []).append((int(m.group(1)), int(m.group(1)), None))
            if "whole run" not in order:
                order.append("whole run")
    out = {}
    for name in order:
        runs = phases[name]
        cpus = [c for _, _, c in runs if c is not None]
        out[name] = (statistics.median(a for a, _, _ in runs), statistics.median(o for _, o, _ in runs),
                     statistics.median(cpus) if cpus else None)
    return order, out

def game_cpu(result, until):
    """The game's own main-thread CPU up to the end of phase UNTIL, less the window's and
    the driver's context creation; None when the build does not measure CPU."""
    order, out = result
    total = 0
    for name in order:
        if out[name][2] is None:
            continue
        if name not in ("window", "GL context"):
            total += out[name][2]
        if name == until:
            return total
    return None

def first_shown(result):
    return "loading view" if "loading view" in result[1] else "first frame"

def show(name, o):
    at, own, cpu = o
    if name.endswith("(part)") or name == "whole run":
        return "%5.0f ms" % at
    return "%5.0f ms (+%.0f%s)" % (at, own, "" if cpu is None else " cpu %.0f" % cpu)

def cpu_text(result, until):
    cpu = game_cpu(result, until)
    return "not measured" if cpu is None else "%.0f ms" % cpu

after = medians(os.path.join(folder, "after"))
results = [("before", medians(os.path.join(folder, "before")))] if old else []
results.append(("after", after))
names = list(after[0])
for _, r in results:
    names += [n for n in r[0] if n not in names]
print("medians              " + "".join("%-26s" % label for label, _ in results))
for n in names:
    print("%-20s " % n + "".join("%-26s" % (show(n, r[1][n]) if n in r[1] else "-") for _, r in results))
for label, r in results:
    print("%s: game cpu to the first frame shown (%s) %s, to the level's first frame %s" %
          (label, first_shown(r), cpu_text(r, first_shown(r)), cpu_text(r, "first frame")))
PY
