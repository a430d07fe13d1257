// A small transport level built in code: a level controller with its panels, two
// levels, a vehicle with a trigger handler, and volumes to drive into.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/settings/store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/menus/level_selection.hpp"
#include "game/transport/level_controller.hpp"
#include "game/transport/register.hpp"
#include "game/transport/trigger_handler.hpp"
#include "support/level_runtime.hpp"

namespace transport_test {

using engine::core::GameObject;
using engine::core::Runtime;
using engine::core::Scene;

// A static local of an inline function is one object for the whole program, so the components are
// registered once however many test files include this header.
inline void registerOnce() {
  static bool done = false;
  if (!done) {
    game::transport::registerComponents();
    game::menus::registerLevelSelection();
    done = true;
  }
}

// Works in two phases. SetUp makes a runtime and a separate scene, and the test fills that scene
// through the helpers; start() then moves it into the runtime, after which frames can run. Tests
// that loop over cases call TearDown and SetUp themselves to begin again.
class TransportFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    registerOnce();
    rt = test_support::levelRuntime({"mainManu", "LevelSelection", "gameScene"}, loads);
    // Index 2 matches the place of gameScene in the list above.
    scene = std::make_unique<Scene>("gameScene", 2);
  }
  void TearDown() override { rt.reset(); }

  engine::settings::Store& store() { return engine::settings::store(); }
  engine::services::AdService& ads() { return rt->service<engine::services::AdService>(); }
  float volume() { return engine::audio::audio().listenerVolume(); }

  // Builds in the waiting scene before start() and in the runtime's current scene after it, so
  // tests can add objects at either time.
  GameObject& object(const char* name, bool active = true, GameObject* parent = nullptr) {
    Scene& target = scene ? *scene : *rt->scene();
    GameObject& o = target.createObject(name, parent);
    o.setActive(active);
    return o;
  }

  // The controller with its panels; levels 0..2 and their start points.
  game::transport::uiButtons& controller() {
    GameObject& c = object("Controller");
    auto& ui = c.addComponent<game::transport::uiButtons>();
    // The panels begin hidden, so one found active has been switched on by the controller.
    ui.compDia = &object("Complete", false);
    ui.failedDia = &object("Failed", false);
    ui.pauseDia = &object("Pause", false);
    ui.advertisementpannel = &object("AdNotice", false);
    ui.tilt = &object("Tilt");
    ui.buttons = &object("Buttons");
    ui.streeng = &object("Wheel", false);
    ui.audioSour = &object("Horn", false);
    for (int l = 0; l < 3; ++l) {
      // Levels and _Position are filled together and share an index. The start points lie 10 apart
      // in x, at 0, 10 and 20, so a vehicle's position tells which one was used.
      ui.Levels.push_back(&object(("Level" + std::to_string(l)).c_str(), false));
      GameObject& start = object(("Start" + std::to_string(l)).c_str());
      start.transform().setPosition({10.0f * static_cast<float>(l), 0.5f, 3});
      ui._Position.push_back(&start);
    }
    return ui;
  }

  // A vehicle carrying handler T, with its rigid body, the driving controls and a bar.
  template <class T>
  T& vehicle(bool active = true) {
    GameObject& v = object("Bus", active);
    // The tag is what trigger volumes and followers know the player's vehicle by.
    v.tag = "Player";
    v.addComponent<engine::physics::RigidBody>();
    auto& h = v.addComponent<T>();
    h.rigCanvas = &object("Controls");
    GameObject& bar = object("DamageBar");
    h.HealthBarslider = &bar.addComponent<engine::ui::Slider>();
    // The range 0 to 3 matches the handler's three hits.
    h.HealthBarslider->minValue = 0;
    h.HealthBarslider->maxValue = 3;
    GameObject& fill = object("DamageFill");
    // Begins green, so the later yellow and red are real changes.
    fill.addComponent<engine::ui::Image>().color = {0, 1, 0, 1};
    h.fillarea = &fill;
    return h;
  }

  GameObject& volumeTagged(const char* name, const char* tag) {
    GameObject& o = object(name);
    o.tag = tag;
    return o;
  }

  // Call once per SetUp, because the scene pointer is empty afterwards. The scene stays where it
  // is in memory, so references taken while building remain valid.
  void start() { rt->scenes().setActive(std::move(scene)); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt->frame(1.0 / 60);
  }
  // Rounds to the nearest frame, so a product that falls a hair short of a whole number does not
  // lose one: 0.2 s gives 12 frames.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  static bool kinematic(GameObject& o) { return o.getComponent<engine::physics::RigidBody>()->isKinematic(); }

  std::unique_ptr<Runtime> rt;
  std::unique_ptr<Scene> scene;
  // The scene loads requested so far, in order, for tests to compare.
  std::vector<std::string> loads;
};

}  // namespace transport_test
