// What the per-frame benchmarks share: their common options, the content folder, and the
// level each level scene is measured at (the heaviest of each mode).
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/content/content.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"

namespace bench {

// The middle value of V (the upper one of an even count), 0 for none.
inline double medianOf(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

struct FrameBenchOptions {
  int frames = 600;
  int settle = 120;
  int trace = 0;
  std::string only;  // one scene, or every scene of the build list
};

// Reads --frames, --settle, --trace and --scene into O; EXTRA(key, value) takes any other
// option and returns false when it does not know it, which ends the program.
template <class Extra>
void parseFrameBenchOptions(int argc, char** argv, FrameBenchOptions& o, Extra extra) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string k = argv[i];
    const char* v = argv[i + 1];
    if (k == "--frames")
      o.frames = std::atoi(v);
    else if (k == "--settle")
      o.settle = std::atoi(v);
    else if (k == "--trace")
      o.trace = std::atoi(v);
    else if (k == "--scene")
      o.only = v;
    else if (!extra(k, v)) {
      std::fprintf(stderr, "unknown option %s %s\n", k.c_str(), v);
      std::exit(2);
    }
  }
}

// The source tree's content folder; ends the program when it does not open.
inline engine::content::ContentFolder openContentOrExit() {
  std::string error;
  auto folder = engine::content::ContentFolder::open(std::string(KERB_SOURCE_DIR) + "/content", error);
  if (!folder) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(2);
  }
  return std::move(*folder);
}

// Frames since the shown scene last changed: the frame that switched it and the settling
// frames after it are not steady.
struct SceneWatch {
  const engine::core::Scene* shown = nullptr;
  int sinceSwitch = 0;
  // After a frame: false when the frame switched the scene.
  bool sameScene(const engine::core::Scene* now) {
    if (now != shown) {
      shown = now;
      sinceSwitch = 0;
      return false;
    }
    ++sinceSwitch;
    return true;
  }
};

inline void chooseHeaviestLevel(const std::string& scene) {
  auto set = [](const char* field, int v) {
    if (const auto* f = engine::core::statics().find(field)) f->set(engine::core::StaticValue{v});
  };
  if (scene == "gameScene") set("LevelSelection.LevelNo", 9);
  if (scene == "gameParking") set("LevelSelParking.LevelNo1", 9);
  if (scene == "routeLevel") set("MainMenu.LevelNo", 14);
}

}  // namespace bench
