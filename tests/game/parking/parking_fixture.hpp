// A small parking level built in code: the level controller with its dialogs and
// buttons, fifteen levels and start points, five environments, and a bus with the
// parking handler, its hit meter and marker icons.
#pragma once

#include <gtest/gtest.h>

#include <map>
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
#include "game/menus/level_sel_parking.hpp"
#include "game/menus/level_selection.hpp"
#include "game/parking/level_controller.hpp"
#include "game/parking/player.hpp"
#include "game/parking/register.hpp"
#include "game/transport/register.hpp"
#include "support/level_runtime.hpp"

namespace parking_test {

using engine::core::GameObject;
using engine::core::Runtime;
using engine::core::Scene;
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

// Tests build objects first, then call start() to hand the level to the runtime, then step time
// with frames() or seconds(). Whatever has to exist on the level's first frame must be created
// before start().
class ParkingFixture : public ::testing::Test {
 protected:
  // Some tests call TearDown() and SetUp() by hand to run several cases in one body, so everything
  // a case needs is rebuilt here: the load list is emptied before the runtime receives it, and a
  // fresh scene replaces the old one.
  void SetUp() override {
    registerOnce();
    loads.clear();
    rt = test_support::levelRuntime({"mainManu", "LevelSelParking", "gameParking"}, loads);
    scene = std::make_unique<Scene>("gameParking", 2);
  }
  void TearDown() override { rt.reset(); }

  engine::settings::Store& store() { return engine::settings::store(); }
  engine::services::AdService& ads() { return rt->service<engine::services::AdService>(); }
  float volume() { return engine::audio::audio().listenerVolume(); }

  // Before start() the object goes into the scene held by the fixture; afterwards that pointer is
  // null and the runtime's active scene takes it. Tests can therefore add obstacles at any time.
  // The returned reference belongs to the scene.
  GameObject& object(const std::string& name, bool active = true) {
    Scene& target = scene ? *scene : *rt->scene();
    GameObject& o = target.createObject(name, nullptr);
    o.setActive(active);
    return o;
  }

  // The controller, two vehicles in `bike`, five environments, fifteen levels and starts.
  uiButtonsParking& controller() {
    GameObject& c = object("Controller");
    auto& ui = c.addComponent<uiButtonsParking>();
    for (const char* name : {"BusA", "BusB"}) {
      // Both vehicles start inactive, so a test can tell which one the controller switches on.
      GameObject& bus = object(name, false);
      bus.tag = "Player";
      bus.addComponent<engine::physics::RigidBody>();
      ui.bike.push_back(&bus);
    }
    for (int e = 0; e < 5; ++e) ui.enviroment.push_back(&object("Env" + std::to_string(e), false));
    // Names count from 1 but the lists from 0: Level3 is Levels[2], and its start point
    // position[2] stands at x = 30. The distinct x values let a test tell which start was used.
    for (int l = 1; l <= 15; ++l) {
      ui.Levels.push_back(&object("Level" + std::to_string(l), false));
      GameObject& start = object("Start" + std::to_string(l));
      start.transform().setPosition({10.0f * static_cast<float>(l), 0.5f, 3});
      ui.position.push_back(&start);
    }
    ui.compDia = &object("Complete", false);
    ui.failedDia = &object("Failed", false);
    ui.pauseDia = &object("Pause", false);
    ui.advertisementpannel = &object("AdNotice", false);
    ui.loading = &object("Loading", false);
    ui.btnNext = &object("Next");
    ui.tilt = &object("Tilt", false);
    ui.buttons = &object("Buttons");
    ui.streeng = &object("Wheel", false);
    ui.musicon = &object("MusicOn", false);
    ui.musicoff = &object("MusicOff");
    ui.audioSour = &object("Horn", false);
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

  GameObject& tagged(const std::string& name, const char* tag) {
    GameObject& o = object(name);
    o.tag = tag;
    return o;
  }

  // Moving the scene out leaves the member null, which is what switches object() to the runtime's
  // scene. Call it once per SetUp().
  void start() { rt->scenes().setActive(std::move(scene)); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt->frame(1.0 / 60);
  }
  // Adding a half rounds to the nearest frame, so 1.9 s is 114 frames even if the product lands
  // just below the whole number.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  // The object must carry a RigidBody, since the lookup result is used directly.
  static bool kinematic(GameObject& o) { return o.getComponent<engine::physics::RigidBody>()->isKinematic(); }

  std::unique_ptr<Runtime> rt;
  std::unique_ptr<Scene> scene;
  std::vector<std::string> loads;
  // Non-owning pointers keyed by direction. bus() fills them, so after a repeated SetUp() they are
  // valid again only once bus() has run.
  std::map<std::string, GameObject*> reached;
  std::map<std::string, GameObject*> unreached;
};

}  // namespace parking_test
