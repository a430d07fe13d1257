// A small transport level built in code: a level controller with its panels, two
// levels, a vehicle with a trigger handler, and volumes to drive into.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/statics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/menus/level_selection.hpp"
#include "game/transport/level_controller.hpp"
#include "game/transport/register.hpp"
#include "game/transport/trigger_handler.hpp"
#include "support/level_fixture.hpp"

namespace transport_test {

using engine::core::GameObject;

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

class TransportFixture : public test_support::LevelFixture {
 public:
  using Controller = game::transport::uiButtons;
  static constexpr double kResultDelay = 2;  // seconds of notice before a result panel

 protected:
  TransportFixture() : LevelFixture("LevelSelection", "gameScene") {}
  void SetUp() override {
    registerOnce();
    LevelFixture::SetUp();
  }

  // The controller with its panels; levels 0..2 and their start points.
  game::transport::uiButtons& controller() {
    GameObject& c = object("Controller");
    auto& ui = c.addComponent<game::transport::uiButtons>();
    wirePanels(ui);
    for (int l = 0; l < 3; ++l) {
      ui.Levels.push_back(&object("Level" + std::to_string(l), false));
      GameObject& start = object("Start" + std::to_string(l));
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
};

}  // namespace transport_test
