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

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;

struct Options {
  int frames = 600;
  int settle = 120;
  int trace = 0;
  std::string only;
};

struct SceneResult {
  std::string scene;
  long steadyFrames = 0;
  long allocatingFrames = 0;
  std::uint64_t allocations = 0;
  std::uint64_t most = 0;
};

// The level a level scene is measured at: the heaviest of each mode.
void chooseLevel(const std::string& scene) {
  auto set = [](const char* field, int v) {
    if (const auto* f = engine::core::statics().find(field)) f->set(engine::core::StaticValue{v});
  };
  if (scene == "gameScene") set("LevelSelection.LevelNo", 9);
  if (scene == "gameParking") set("LevelSelParking.LevelNo1", 9);
  if (scene == "routeLevel") set("MainMenu.LevelNo", 14);
}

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
  std::string error;
  auto folder = engine::content::ContentFolder::open(std::string(KERB_SOURCE_DIR) + "/content", error);
  if (!folder) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(2);
  }
  engine::content::install(rt, *folder);
  engine::physics::usePointerPicking(rt);
  chooseLevel(scene);
  rt.scenes().loadScene(scene);

  SceneResult r{scene};
  const engine::core::Scene* shown = nullptr;
  int sinceSwitch = 0;
  for (int i = 0; i < o.settle + o.frames; ++i) {
    const bool steady = i >= o.settle && sinceSwitch >= o.settle && !rt.scenes().hasPendingLoad();
    bench::workload::setAllocationHook(steady && o.trace > 0 ? traceHook : nullptr);
    const std::uint64_t before = bench::workload::allocations();
    rt.frame(kFrame);
    const std::uint64_t made = bench::workload::allocations() - before;
    bench::workload::setAllocationHook(nullptr);
    if (rt.scene() != shown) {
      shown = rt.scene();
      sinceSwitch = 0;
      continue;
    }
    ++sinceSwitch;
    if (!steady) continue;
    ++r.steadyFrames;
    r.allocations += made;
    if (made > 0) ++r.allocatingFrames;
    if (made > r.most) r.most = made;
  }
  if (rt.scene() && rt.scene()->name() != scene) r.scene += " (now " + rt.scene()->name() + ")";
  rt.shutdown();
  return r;
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string k = argv[i];
    if (k == "--frames")
      o.frames = std::atoi(argv[i + 1]);
    else if (k == "--settle")
      o.settle = std::atoi(argv[i + 1]);
    else if (k == "--trace")
      o.trace = std::atoi(argv[i + 1]);
    else if (k == "--scene")
      o.only = argv[i + 1];
    else {
      std::fprintf(stderr, "unknown option %s\n", argv[i]);
      std::exit(2);
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  app::registerEverything();
  const fs::path dataDir = fs::temp_directory_path() / ("kerb-frame-allocs-" + std::to_string(::getpid()));
  std::string error;
  auto folder = engine::content::ContentFolder::open(std::string(KERB_SOURCE_DIR) + "/content", error);
  if (!folder) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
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
