// The common ground of the level scenes' component tests: a recording runtime (see
// level_runtime.hpp) with the level's build list, a scene of that name at build index 2
// to build objects in, and helpers to run frames and read the run's services.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/settings/store.hpp"
#include "game/level/level_controller.hpp"
#include "support/level_runtime.hpp"

namespace test_support {

class LevelFixture : public ::testing::Test {
 protected:
  using GameObject = engine::core::GameObject;

  // LEVEL is the scene under test; it stands third in the build list, after the hub
  // and its level list.
  LevelFixture(std::string levelList, std::string level)
      : buildList_{"mainManu", std::move(levelList), level}, level_(std::move(level)) {}

  void SetUp() override {
    loads.clear();
    rt = levelRuntime(buildList_, loads);
    scene = std::make_unique<engine::core::Scene>(level_, 2);
  }
  void TearDown() override { rt.reset(); }

  engine::settings::Store& store() { return engine::settings::store(); }
  engine::services::AdService& ads() { return rt->service<engine::services::AdService>(); }
  float volume() { return engine::audio::audio().listenerVolume(); }

  // An object in the scene being built, or in the running scene once it started.
  GameObject& object(const std::string& name, bool active = true, GameObject* parent = nullptr) {
    engine::core::Scene& target = scene ? *scene : *rt->scene();
    GameObject& o = target.createObject(name, parent);
    o.setActive(active);
    return o;
  }
  GameObject& tagged(const std::string& name, const char* tag) {
    GameObject& o = object(name);
    o.tag = tag;
    return o;
  }

  void start() { rt->scenes().setActive(std::move(scene)); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt->frame(1.0 / 60);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  // The panels, control styles and horn every level controller is wired to; the touch
  // buttons and the tilt show, as a scene may start them.
  void wirePanels(game::level::LevelController& ui) {
    ui.compDia = &object("Complete", false);
    ui.failedDia = &object("Failed", false);
    ui.pauseDia = &object("Pause", false);
    ui.advertisementpannel = &object("AdNotice", false);
    ui.tilt = &object("Tilt");
    ui.buttons = &object("Buttons");
    ui.streeng = &object("Wheel", false);
    ui.audioSour = &object("Horn", false);
  }

  static bool kinematic(GameObject& o) { return o.getComponent<engine::physics::RigidBody>()->isKinematic(); }

  std::unique_ptr<engine::core::Runtime> rt;
  std::unique_ptr<engine::core::Scene> scene;
  std::vector<std::string> loads;

 private:
  std::vector<std::string> buildList_;
  std::string level_;
};

}  // namespace test_support
