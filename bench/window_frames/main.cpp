// Frames in a real window (SDL, OpenGL, the desktop loop as the game runs it) in every scene
// of the build list, each level scene at its mode's heaviest level. For each scene, over its
// steady frames: the game's own CPU per frame (logic, draw lists, UI geometry) apart from the
// driver's calls and the rasteriser's glFinish wait, draw calls by pass, and heap allocations:
// the game's code counted apart from the libraries' (the GL driver and its compiler, SDL, X),
// told by the call stack of each allocation (bench/window_frames/alloc_origin.cpp); the C
// library's malloc calls, which only the libraries make, are shown too. A frame in which the
// scene was switched, and the settling frames after it, are not steady. Each scene plays its
// steady frames twice: timed with nothing hooked, then with every allocation's stack read.
// Exits 1, naming each scene, when a steady frame allocated in the game's code; 2 without a
// display.
//
// Then it times scene switches (bench/window_frames/switch_timing.cpp): a restart of each
// mode's heaviest level and the level list opening its level, --switches rounds each.
//
//   kerbside-window-frames [--frames N] [--settle N] [--scene NAME] [--size WxH] [--trace N]
//                          [--switches N]
//
// --trace N prints the call stack of the first N steady allocations of the game's code in
// each scene.
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "alloc_count.hpp"
#include "alloc_origin.hpp"
#include "app/bootstrap.hpp"
#include "engine/content/content.hpp"
#include "engine/core/runtime.hpp"
#include "engine/desktop/desktop_loop.hpp"
#include "engine/desktop/sdl_window.hpp"
#include "engine/desktop/window.hpp"
#include "engine/physics/pointer_picking.hpp"
#include "engine/settings/open_store.hpp"
#include "frame_bench.hpp"
#include "switch_timing.hpp"

namespace {

namespace fs = std::filesystem;
using engine::desktop::FrameSample;

struct Options : bench::FrameBenchOptions {
  int width = 1280, height = 720;
  int switches = 3;  // rounds of each switch timed; 0 times none
};

std::uint64_t g_game = 0, g_library = 0;
int g_traceLeft = 0;

void countAllocation() {
  if (bench::window::originOfAllocation() == bench::window::Origin::Library) {
    ++g_library;
    return;
  }
  ++g_game;
  if (g_traceLeft <= 0) return;
  --g_traceLeft;
  void* frames[32];
  const int n = backtrace(frames, 32);
  std::fprintf(stderr, "-- allocation of the game's code in a steady frame:\n");
  backtrace_symbols_fd(frames + 1, n - 1, STDERR_FILENO);
}

// Figures of one scene's steady frames; the lists are reserved up front so that keeping
// them allocates nothing while counting.
struct SceneResult {
  std::string scene;
  std::vector<FrameSample> samples;  // the timed frames
  long countedFrames = 0;
  long allocatingFrames = 0;
  std::uint64_t gameAllocations = 0, libraryAllocations = 0, cMallocs = 0, most = 0;
};

double median(const std::vector<FrameSample>& samples, double (*field)(const FrameSample&)) {
  std::vector<double> v;
  for (const FrameSample& s : samples) v.push_back(field(s));
  return bench::medianOf(std::move(v));
}

SceneResult measure(const std::string& scene, const Options& o, engine::core::Runtime& rt,
                    engine::desktop::DesktopLoop& loop) {
  SceneResult r;
  r.scene = scene;
  r.samples.reserve(static_cast<std::size_t>(o.frames));
  bench::chooseHeaviestLevel(scene);
  rt.scenes().loadScene(scene);
  bench::SceneWatch watch;
  for (int i = 0; i < o.settle + 2 * o.frames; ++i) {
    const bool steady = i >= o.settle && watch.sinceSwitch >= o.settle && !rt.scenes().hasPendingLoad();
    const bool counted = steady && i >= o.settle + o.frames;
    g_game = g_library = 0;
    const std::uint64_t mallocs = bench::window::mallocCalls(), news = bench::workload::allocations();
    bench::workload::setAllocationHook(counted ? countAllocation : nullptr);
    const bool open = loop.step();
    bench::workload::setAllocationHook(nullptr);
    const std::uint64_t cMallocs = (bench::window::mallocCalls() - mallocs) - (bench::workload::allocations() - news);
    if (!open) {
      std::fprintf(stderr, "the window was closed\n");
      std::exit(2);
    }
    if (!watch.sameScene(rt.scene()) || !steady) continue;
    if (!counted) {
      r.samples.push_back(loop.statistics().last());
      continue;
    }
    ++r.countedFrames;
    r.gameAllocations += g_game;
    r.libraryAllocations += g_library;
    r.cMallocs += cMallocs;
    if (g_game > 0) ++r.allocatingFrames;
    r.most = std::max(r.most, g_game);
  }
  if (rt.scene() && rt.scene()->name() != scene) r.scene += " (now " + rt.scene()->name() + ")";
  return r;
}

void print(const SceneResult& r, bool ok) {
  const auto& s = r.samples;
  const FrameSample last = s.empty() ? FrameSample{} : s.back();
  const auto& c = last.calls;
  std::printf(
      "%-18s %4zu + %ld frames: frame %.2f ms; game CPU %.2f ms (logic %.2f, draw lists %.2f, UI %.2f); GL calls %.2f "
      "ms; "
      "rasteriser %.2f ms; draw calls %d (shadow %d, sky %d, opaque %d, transparent %d, UI %d); "
      "game allocations %llu in %ld frames (most %llu), library new %llu, C malloc %llu  %s\n",
      r.scene.c_str(), s.size(), r.countedFrames, median(s, [](const FrameSample& f) { return f.frameMs; }),
      median(s, [](const FrameSample& f) { return f.gameMs(); }),
      median(s, [](const FrameSample& f) { return f.logicMs; }),
      median(s, [](const FrameSample& f) { return f.drawListMs; }),
      median(s, [](const FrameSample& f) { return f.uiMs; }), median(s, [](const FrameSample& f) { return f.glMs; }),
      median(s, [](const FrameSample& f) { return f.finishMs; }), c.total(), c.shadow, c.sky, c.opaque, c.transparent,
      c.ui, static_cast<unsigned long long>(r.gameAllocations), r.allocatingFrames,
      static_cast<unsigned long long>(r.most), static_cast<unsigned long long>(r.libraryAllocations),
      static_cast<unsigned long long>(r.cMallocs), ok ? "ok" : "ALLOCATES");
  std::fflush(stdout);
}

Options parse(int argc, char** argv) {
  Options o;
  o.frames = 300;
  o.settle = 90;
  bench::parseFrameBenchOptions(argc, argv, o, [&o](const std::string& key, const char* value) {
    if (key == "--switches") return std::sscanf(value, "%d", &o.switches) == 1 && o.switches >= 0;
    return key == "--size" && std::sscanf(value, "%dx%d", &o.width, &o.height) == 2;
  });
  return o;
}

void timeSwitches(const Options& o, engine::core::Runtime& rt, engine::desktop::DesktopLoop& loop) {
  using bench::window::printSwitch;
  using bench::window::timeSwitch;
  for (const char* level : {"gameScene", "gameParking", "routeLevel"})
    printSwitch(timeSwitch(std::string("restart ") + level, level, level, o.settle, o.switches, rt, loop));
  printSwitch(timeSwitch("LevelSelection to gameScene", "LevelSelection", "gameScene", o.settle, o.switches, rt, loop));
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  app::registerEverything();
  const fs::path dataDir = fs::temp_directory_path() / ("kerb-window-frames-" + std::to_string(::getpid()));
  const engine::content::ContentFolder content = bench::openContentOrExit();
  const engine::content::ContentFolder* folder = &content;
  std::string error;
  engine::desktop::WindowOptions options;
  options.width = o.width;
  options.height = o.height;
  options.vsync = false;
  options.maxFps = 0;
  options.mute = true;
  options.reportFrames = true;  // the benchmark mode: glFinish bounds the rasteriser
  options.multisamples = 0;
  options.appName = "kerbside-window-frames";
  engine::desktop::SdlWindow window;
  if (const int code = window.open(options, error); code != engine::desktop::kExitOk) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  bool allSteady = true;
  {
    engine::core::Runtime rt;
    rt.log().setEcho(false);
    rt.log().setCapture(false);  // as the game plays
    rt.provide<engine::settings::Store>(engine::settings::openStore(dataDir, rt.log()));
    engine::content::install(rt, *folder);
    engine::physics::usePointerPicking(rt);
    engine::desktop::DesktopLoop loop(rt, window, options);
    std::set<std::string> done;
    for (const std::string& scene : folder->buildList().scenes) {
      if ((!o.only.empty() && scene != o.only) || !done.insert(scene).second) continue;
      g_traceLeft = o.trace;
      const SceneResult r = measure(scene, o, rt, loop);
      const bool ok = r.allocatingFrames == 0 && r.countedFrames > 0;
      allSteady = allSteady && ok;
      print(r, ok);
    }
    if (o.switches > 0 && o.only.empty()) timeSwitches(o, rt, loop);
    loop.shutdown();
  }
  window.close();
  fs::remove_all(dataDir);
  std::printf("check=%s\n", allSteady ? "ok" : "failed");
  return allSteady ? 0 : 1;
}
