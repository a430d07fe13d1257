// A small parking level built in code: the level controller with its dialogs and
// buttons, fifteen levels and start points, five environments, and a bus with the
// parking handler, its hit meter and marker icons.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/statics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/menus/level_sel_parking.hpp"
#include "game/menus/level_selection.hpp"
#include "game/parking/level_controller.hpp"
#include "game/parking/player.hpp"
#include "game/parking/register.hpp"
#include "game/transport/register.hpp"
#include "support/level_fixture.hpp"

namespace parking_test {

using engine::core::GameObject;
using game::parking::Player;
using game::parking::uiButtonsParking;

// The static flag outlives each test, so the component types are registered once per process and
// later calls do nothing.
inline void registerOnce() {
  static bool done = false;
  if (!done) {
    game::parking::registerComponents();
    game::menus::registerLevelSelParking();
    game::menus::registerLevelSelection();
    game::transport::registerComponents();
    done = true;
  }
}

class ParkingFixture : public test_support::LevelFixture {
 public:
  using Controller = uiButtonsParking;
  static constexpr double kResultDelay = 1;  // seconds of notice before a result panel

 protected:
  ParkingFixture() : LevelFixture("LevelSelParking", "gameParking") {}
  void SetUp() override {
    registerOnce();
    LevelFixture::SetUp();
  }

  // The controller, two vehicles in `bike`, five environments, fifteen levels and starts.
  uiButtonsParking& controller() {
    GameObject& c = object("Controller");
    auto& ui = c.addComponent<uiButtonsParking>();
    for (const char* name : {"BusA", "BusB"}) {
      GameObject& bus = object(name, false);
      bus.tag = "Player";
      bus.addComponent<engine::physics::RigidBody>();
      ui.bike.push_back(&bus);
    }
    for (int e = 0; e < 5; ++e) ui.enviroment.push_back(&object("Env" + std::to_string(e), false));
    for (int l = 1; l <= 15; ++l) {
      ui.Levels.push_back(&object("Level" + std::to_string(l), false));
      GameObject& start = object("Start" + std::to_string(l));
      start.transform().setPosition({10.0f * static_cast<float>(l), 0.5f, 3});
      ui.position.push_back(&start);
    }
    wirePanels(ui);
    ui.loading = &object("Loading", false);
    ui.btnNext = &object("Next");
    ui.musicon = &object("MusicOn", false);
    ui.musicoff = &object("MusicOff");
    return ui;
  }

  // An active bus carrying Player, with its meter and the eight marker icons.
  Player& bus() {
    GameObject& v = object("Bus");
    v.tag = "Player";
    v.addComponent<engine::physics::RigidBody>();
    auto& h = v.addComponent<Player>();
    GameObject& bar = object("HitMeter");
    h.HealthBarslider = &bar.addComponent<engine::ui::Slider>();
    // The range matches the three hits a level allows, so the slider value can be compared with
    // the hit count directly.
    h.HealthBarslider->minValue = 0;
    h.HealthBarslider->maxValue = 3;
    GameObject& fill = object("HitFill");
    fill.addComponent<engine::ui::Image>().color = {0, 1, 0, 1};
    h.fillarea = &fill;
    for (const char* m : {"up", "down", "right", "left"}) {
      // For "up" this gives cubeupicon, hidden until the marker is reached, and cubeupiconred,
      // shown until then.
      std::string name = std::string("cube") + m + "icon";
      reached[m] = &object(name, false);
      unreached[m] = &object(name + "red");
    }
    h.cubeupicon = reached["up"];
    h.cubedownicon = reached["down"];
    h.cuberighticon = reached["right"];
    h.cubelefticon = reached["left"];
    h.cubeupiconred = unreached["up"];
    h.cubedowniconred = unreached["down"];
    h.cuberighticonred = unreached["right"];
    h.cubelefticonred = unreached["left"];
    h.parkingimage = &object("ParkingImage", false);
    h.parkingimageslider = &object("ParkedState", false);
    return h;
  }

  // Non-owning pointers keyed by direction. bus() fills them, so after a repeated SetUp() they are
  // valid again only once bus() has run.
  std::map<std::string, GameObject*> reached;
  std::map<std::string, GameObject*> unreached;
};

}  // namespace parking_test
