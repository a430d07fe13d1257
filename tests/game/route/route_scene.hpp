// A route level built in code: the level manager with its panels and countdown, one or
// more buses carrying the station and crash components, stations to drive into, and
// the rival bus on a path follower.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/services/path_follower.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/route/fail_script.hpp"
#include "game/route/game_play.hpp"
#include "game/route/rival.hpp"
#include "game/route/station.hpp"
#include "support/menu_scene.hpp"
#include "support/menu_widgets.hpp"

namespace route_test {

using engine::core::GameObject;
using engine::core::Quat;
using engine::core::Vec3;
using game::route::FailScript;
using game::route::GamePlay;
using game::route::PlayerScript;

class RouteScene : public menu_test::MenuScene {
 protected:
  std::string sceneName() const override { return "routeLevel"; }
  int sceneIndex() const override { return 10; }

  GamePlay& manager() {
    GameObject& m = object("GameManager");
    m.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    auto& g = m.addComponent<GamePlay>();
    for (GameObject** panel : {&g.AIfailPanel, &g.no1, &g.no2, &g.no3, &g.Map, &g.pausePanel, &g.levelFailPanel,
                               &g.levelCompletePanel, &g.loadingAdsPanel, &g.CompletePanel, &g.MultiPlayerLvl})
      *panel = &object("Panel", false);
    g.LevlText = &object("LevelLabel");
    g.lvlText = &g.LevlText->addComponent<engine::ui::Text>();
    GameObject& bar = object("Fill");
    g.fillBar = &bar.addComponent<engine::ui::Image>();
    g.fillBar->setFillAmount(0);
    g.levels = objects("Level", 16, false);
    g.camerabtn = objects("Camera", 5, false);
    object("Buspos").transform().setPosition({3, 1, 40});
    return g;
  }

  // A bus as the route scene has it: its body, the station and crash components and
  // the objects they switch.
  GameObject& bus(const std::string& name = "Bus", bool active = true) {
    GameObject& b = object(name, active);
    b.tag = "Player";
    b.addComponent<engine::physics::RigidBody>().setUseGravity(false);
    auto& ps = b.addComponent<PlayerScript>();
    ps.controllerBtns = &object("Controls");
    ps.mainSound1 = &object("Music");
    for (GameObject** o : {&ps.complete_Anim, &ps.fireWorks_1, &ps.fireWorks_2, &ps.fireWorks_3, &ps.FireWorksSound})
      *o = &object("Show", false);
    auto& fs = b.addComponent<FailScript>();
    fs.clip = &object("Crash").addComponent<engine::audio::AudioSource>();
    fs.clip->playOnAwake = false;
    fs.clip->clip = "crash";
    for (GameObject** o : {&fs.failimg1, &fs.failimg2, &fs.failimg3, &fs.tempBarriar_1, &fs.tempParking_1,
                           &fs.tempBarriar_2, &fs.tempParking_2})
      *o = &object("Shown");
    fs.msg = &object("Message", false);
    fs.comp = &object("StopSign", false);
    return b;
  }

  // A volume tagged TAG whose forward axis points YAW degrees about +Y.
  GameObject& volume(const std::string& tag, float yaw = 0) {
    GameObject& v = object(tag + "Volume");
    v.tag = tag;
    v.transform().setRotation(Quat::yaw(yaw));
    return v;
  }

  GameObject& obstacle(const std::string& name = "Cone", bool withRenderer = true) {
    GameObject& o = object(name);
    o.tag = "obstacle";
    if (withRenderer) o.addComponent<engine::render::MeshRenderer>();
    return o;
  }

  // A rival on a straight path along +Z with its driver T.
  template <class T>
  T& rival(float speed = 5) {
    GameObject& r = object("Rival");
    auto& f = r.addComponent<engine::services::PathFollower>();
    f.points = {{0, 0, 0}, {0, 0, 500}};
    f.speed = speed;
    f.smooth = false;
    return r.addComponent<T>();
  }

  static PlayerScript& stationOf(GameObject& b) { return *b.getComponent<PlayerScript>(); }
  static FailScript& crashOf(GameObject& b) { return *b.getComponent<FailScript>(); }
  static bool kinematic(GameObject& o) { return o.getComponent<engine::physics::RigidBody>()->isKinematic(); }
  static engine::core::Color colour(GameObject& o) {
    return o.getComponent<engine::render::MeshRenderer>()->drawnMaterial().color;
  }
  float fill() { return rt->scene()->findComponent<GamePlay>()->fillBar->fillAmount(); }
};

}  // namespace route_test
