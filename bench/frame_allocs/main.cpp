// Heap allocations per frame in steady state, headless, in every scene of the build list,
// the way a player's game runs (settings in a file under a temporary folder). The program
// replaces operator new for itself only (bench/workload/alloc_count.cpp) and counts what
// the game's code allocates in each frame; frames in which a scene was switched, and the
// settling frames after one, are not steady and are left out. Exits 1, naming each scene,
// when a steady frame allocated.
//
//   kerbside-frame-allocs [--frames N] [--settle N] [--scene NAME] [--trace N]
//
// --trace N prints the call stack of the first N steady allocations of each scene.
#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "alloc_count.hpp"
#include "app/bootstrap.hpp"
#include "engine/content/content.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/statics.hpp"
#include "engine/physics/pointer_picking.hpp"
#include "engine/settings/open_store.hpp"
#include "frame_bench.hpp"

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;

using Options = bench::FrameBenchOptions;

struct SceneResult {
  std::string scene;
  long steadyFrames = 0;
  long allocatingFrames = 0;
  std::uint64_t allocations = 0;
  std::uint64_t most = 0;
};

int g_traceLeft = 0;

void traceHook() {
  if (g_traceLeft <= 0) return;
  --g_traceLeft;
  void* frames[24];
  int n = backtrace(frames, 24);
  std::fprintf(stderr, "-- allocation in a steady frame:\n");
  backtrace_symbols_fd(frames + 2, n - 2, STDERR_FILENO);
}

SceneResult measure(const std::string& scene, const Options& o, const fs::path& dataDir) {
  engine::core::statics().resetAll();
  fs::remove_all(dataDir);
  engine::core::Runtime rt;
  rt.log().setEcho(false);
  rt.log().setCapture(false);  // as the game plays
  rt.provide<engine::settings::Store>(engine::settings::openStore(dataDir, rt.log()));
  engine::content::install(rt, bench::openContentOrExit());
  engine::physics::usePointerPicking(rt);
  bench::chooseHeaviestLevel(scene);
  rt.scenes().loadScene(scene);

  SceneResult r{scene};
  bench::SceneWatch watch;
  for (int i = 0; i < o.settle + o.frames; ++i) {
    const bool steady = i >= o.settle && watch.sinceSwitch >= o.settle && !rt.scenes().hasPendingLoad();
    bench::workload::setAllocationHook(steady && o.trace > 0 ? traceHook : nullptr);
    const std::uint64_t before = bench::workload::allocations();
    rt.frame(kFrame);
    const std::uint64_t made = bench::workload::allocations() - before;
    bench::workload::setAllocationHook(nullptr);
    if (!watch.sameScene(rt.scene()) || !steady) continue;
    ++r.steadyFrames;
    r.allocations += made;
    if (made > 0) ++r.allocatingFrames;
    if (made > r.most) r.most = made;
  }
  if (rt.scene() && rt.scene()->name() != scene) r.scene += " (now " + rt.scene()->name() + ")";
  rt.shutdown();
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  bench::parseFrameBenchOptions(argc, argv, o, [](const std::string&, const char*) { return false; });
  app::registerEverything();
  const fs::path dataDir = fs::temp_directory_path() / ("kerb-frame-allocs-" + std::to_string(::getpid()));
  const engine::content::ContentFolder content = bench::openContentOrExit();
  const engine::content::ContentFolder* folder = &content;
  std::set<std::string> done;
  bool allSteady = true;
  for (const std::string& scene : folder->buildList().scenes) {
    if ((!o.only.empty() && scene != o.only) || !done.insert(scene).second) continue;
    g_traceLeft = o.trace;
    const SceneResult r = measure(scene, o, dataDir);
    const bool ok = r.allocatingFrames == 0 && r.steadyFrames > 0;
    allSteady = allSteady && ok;
    std::printf("%-18s steady frames %4ld, allocating frames %4ld, allocations %6llu, most in a frame %4llu  %s\n",
                r.scene.c_str(), r.steadyFrames, r.allocatingFrames, static_cast<unsigned long long>(r.allocations),
                static_cast<unsigned long long>(r.most), ok ? "ok" : "ALLOCATES");
  }
  fs::remove_all(dataDir);
  std::printf("check=%s\n", allSteady ? "ok" : "failed");
  return allSteady ? 0 : 1;
}
