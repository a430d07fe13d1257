#!/usr/bin/env bash
# A window's memory by part: "gameScene" level 9 in a window (GAME, default
# build/release/kerbside) for SECONDS (default 6), each figure a median of ROUNDS runs:
#   - the window's peak resident memory while playing, and with the closing screenshot;
#   - the driver's share: the peak of an empty window of the same size and context
#     (kerbside-empty-window, beside GAME in bench/);
#   - the game headless (no window, no driver), the same level for the same frames;
#   - with heaptrack installed (apt-get install heaptrack), one more window run under it,
#     and the heap at its peak split by the part of the game that asked for it (the
#     driver's allocations count to the game's call that made them: an upload to textures,
#     a draw to drawing), with the resident libraries and other mappings of a plain run.
# Needs a display (DISPLAY, or Xvfb).
#
#   bench/memory.sh [GAME] [ROUNDS] [SECONDS]
set -euo pipefail
game=${1:-build/release/kerbside}
rounds=${2:-3}
seconds=${3:-6}
empty="$(dirname "$game")/bench/kerbside-empty-window"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
level=(--scene gameScene --level 9 --mute)

for _ in $(seq "$rounds"); do
  rm -rf "$data/run"
  KERBSIDE_BENCH=1 "$game" "${level[@]}" --data-dir "$data/run" --screenshot "$data/shot.png" --after "$seconds" \
    2>/dev/null | grep -o 'peak memory [0-9]* MB\( ([0-9]* MB\)\?' | tr -d '(' |
    awk '{print $3, ($5 == "" ? "-" : $5)}' >>"$data/window"
  if [ -x "$empty" ]; then "$empty" --frames 120 | grep -o 'peak memory [0-9]*' | awk '{print $3}' >>"$data/empty"; fi
  frames=$(awk -v s="$seconds" 'BEGIN {print int(s * 60)}')
  /usr/bin/time -f '%M' "$game" --scene gameScene --level 9 --headless --frames "$frames" 2>&1 >/dev/null |
    tail -n 1 >>"$data/headless"
done
echo "window, playing:          $(cut -d' ' -f1 "$data/window" | median) MB"
# A build that reports one peak measured it after its screenshot.
if grep -q -- ' -$' "$data/window"; then
  echo "(this build reports one peak, the process's, with its screenshot)"
else
  echo "window, with screenshot:  $(cut -d' ' -f2 "$data/window" | median) MB"
fi
[ -s "$data/empty" ] && echo "empty window (driver):    $(median <"$data/empty") MB"
echo "headless (no window):     $(awk '{printf "%.1f\n", $1 / 1024}' "$data/headless" | median) MB"

# The resident mappings of a plain window run, at its end.
rm -rf "$data/run"
"$game" "${level[@]}" --data-dir "$data/run" >/dev/null 2>&1 &
pid=$!
sleep "$seconds"
awk '/^[0-9a-f]+-[0-9a-f]+ /{name=$6; if (name == "") name = "[anonymous]"} /^Rss:/{rss[name] += $2}
     END {for (n in rss) if (rss[n] >= 1024) printf "  %6.1f MB  %s\n", rss[n] / 1024, n}' "/proc/$pid/smaps" |
  sort -rn | head -n 12 >"$data/maps"
hwm=$(awk '/^VmHWM:/ {printf "%.0f", $2 / 1024}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "window, no screenshot, peak at ${seconds} s: ${hwm} MB"
echo "resident mappings at ${seconds} s (heap and anonymous memory hold both the game's and the driver's):"
cat "$data/maps"

command -v heaptrack >/dev/null || { echo "heap by part: heaptrack is not installed"; exit 0; }
rm -rf "$data/run"
heaptrack -o "$data/heap" "$game" "${level[@]}" --data-dir "$data/run" --screenshot "$data/shot.png" \
  --after "$seconds" >/dev/null 2>&1 || true
trace=$(ls "$data"/heap*.zst 2>/dev/null | head -n 1)
[ -n "$trace" ] || { echo "heap by part: heaptrack wrote no trace"; exit 0; }
heaptrack_print -f "$trace" --print-peaks 0 --print-allocators 0 --print-temporary 0 --print-leaks 0 \
  --flamegraph-cost-type peak -F "$data/stacks" >/dev/null 2>&1
python3 - "$data/stacks" <<'PY'
import collections, re, sys

# The game's function nearest the allocation decides the part, first rule that matches.
PARTS = [
    ("screenshot (read-back, PNG)", r"encodePng|compressedRows|readBackBuffer|saveBackBuffer|takeScreenshot"),
    ("textures (pixels, mip chains, GPU copies)", r"GpuCache::upload|GpuCache::texture|mipChain|halveLevel|render::Texture|TextureLibrary|game::art::(Painter|surfaceGrain|ui[A-Z]|icon)"),
    ("meshes and instance buffers", r"GpuCache::mesh|interleave|render::Mesh|MeshLibrary|mesh_builder|MeshBuilder|instance|Instance|game::art::"),
    ("fonts and glyph atlases", r"FontAtlas|FontLibrary|atlasTexture|TTF_"),
    ("shaders (the driver's compiled programs)", r"ShaderProgram"),
    ("shadow map", r"GlRenderer::GlRenderer"),
    ("window and framebuffers (driver)", r"SdlWindow|DesktopLoop::DesktopLoop|runWindow$"),
    ("drawing (driver's per-frame buffers)", r"GlRenderer::draw|UiPainter::flush|GlRenderer::|ScreenPass|UiPainter"),
    ("physics (Bullet)", r"engine::physics::"),
    ("audio (decoded sounds)", r"engine::audio::"),
    ("scene files (kept documents)", r"engine::content::"),
    ("stored settings", r"engine::settings::"),
    ("scene objects and components", r"engine::core::|engine::ui::|engine::animation::|engine::render::|game::"),
]
totals = collections.Counter()
for line in open(sys.argv[1]):
    stack, _, cost = line.rstrip("\n").rpartition(" ")
    frames = [f for f in stack.split(";") if f]
    ours = [re.sub(r"\(.*", "", f) for f in frames if f.startswith(("engine::", "game::", "app::"))]
    part = "outside the game's calls (libraries' start-up)"
    for name in reversed(ours):
        hit = next((p for p, rule in PARTS if re.search(rule, name)), None)
        if hit:
            part = hit
            break
    totals[part] += int(cost)
print("heap at its peak by part (heaptrack, one run with the closing screenshot): %.1f MB" % (sum(totals.values()) / 1e6))
for part, cost in totals.most_common():
    print("  %6.1f MB  %s" % (cost / 1e6, part))
PY
