// A menu screen built in code: a runtime with the game's build list, scene loads
// recorded instead of performed (so the screen under test stays), the advertising
// service initialised, and helpers to make objects and run frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/services/app_services.hpp"
#include "engine/settings/store.hpp"
#include "game/all/register.hpp"

namespace menu_test {

using engine::core::GameObject;
using engine::core::Runtime;
using engine::core::Scene;
using Corner = engine::services::Corner;

inline void registerOnce() {
  static bool done = false;
  if (!done) {
    game::registerAll();
    done = true;
  }
}

class MenuScene : public ::testing::Test {
 protected:
  void SetUp() override {
    registerOnce();
    rt = std::make_unique<Runtime>();
    rt->log().setEcho(false);
    rt->scenes().setBuildList(
        {{"mainManu", "VehicleSelection", "routeGarage", "ModeSelection", "LevelSelParking", "ModeSelection",
          "LevelSelection", "gameParking", "gameScene", "routeMenu", "routeLevel", "splash", "controlLayout"},
         "splash"});
    rt->scenes().setFactory([this](const std::string& name, int index, std::string& error) {
      loads.push_back(name);
      loadIndices.push_back(index);
      error = "scene loads are recorded in this test";
      return std::unique_ptr<Scene>();
    });
    if (advertisingStarted()) {
      ads().setIdentifiers({"app", "tl", "tr", "bl", "br", "inter", "rewarded", "second"});
      ads().setInterstitialLoadTime(0.0);
      ads().initialize();
      for (Corner c : engine::services::kCorners) ads().hideBanner(c);
    }
    scene = std::make_unique<Scene>(sceneName(), sceneIndex());
  }
  void TearDown() override { rt.reset(); }

  // The screen under test and its build index.
  virtual std::string sceneName() const { return "mainManu"; }
  virtual int sceneIndex() const { return 0; }
  // Whether the advertising service starts initialised, as after the start-up.
  virtual bool advertisingStarted() const { return true; }

  engine::settings::Store& store() { return engine::settings::store(); }
  engine::services::AdService& ads() { return rt->service<engine::services::AdService>(); }
  engine::services::AppServices& app() { return rt->service<engine::services::AppServices>(); }
  float volume() { return engine::audio::audio().listenerVolume(); }
  bool banner(Corner c) { return ads().bannerVisible(c); }

  GameObject& object(const std::string& name, bool active = true, GameObject* parent = nullptr) {
    Scene& target = scene ? *scene : *rt->scene();
    GameObject& o = target.createObject(name, parent);
    o.setActive(active);
    return o;
  }
  std::vector<GameObject*> objects(const std::string& prefix, int n, bool active = true) {
    std::vector<GameObject*> list;
    for (int i = 0; i < n; ++i) list.push_back(&object(prefix + std::to_string(i), active));
    return list;
  }

  void start() { rt->scenes().setActive(std::move(scene)); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt->frame(1.0 / 60);
  }
  // Frames covering S seconds of unscaled time.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  std::string lastLoad() const { return loads.empty() ? std::string() : loads.back(); }

  std::unique_ptr<Runtime> rt;
  std::unique_ptr<Scene> scene;
  std::vector<std::string> loads;
  std::vector<int> loadIndices;
};

}  // namespace menu_test
