#include "game/transport/boarding_walk.hpp"

#include "engine/core/math.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"
#include "engine/services/path_follower.hpp"
#include "game/platform/platform.hpp"

namespace game::transport {

using engine::services::PathFollower;

bool BoardingWalk::busAtStop() const {
  GameObject* bus = scene().findWithTag("Player");
  if (!bus || !stop || !game::platform::isKinematic(*bus)) return false;
  return engine::core::distance(bus->transform().position(), stop->transform().position()) < radius;
}

void BoardingWalk::update() {
  if (!walking_ && busAtStop()) {
    walking_ = true;
    for (GameObject* w : walkers)
      if (auto* f = w ? w->getComponent<PathFollower>() : nullptr) f->resume();
  }
  if (!walking_) return;
  for (GameObject* w : walkers) {
    auto* f = w ? w->getComponent<PathFollower>() : nullptr;
    if (f && f->finished() && w->activeSelf()) w->setActive(false);
  }
}

std::string BoardingWalk::validate() const {
  if (!stop) return "BoardingWalk needs the stop its passengers wait at";
  return {};
}

void registerBoardingWalk() {
  engine::core::registry()
      .add<BoardingWalk>("BoardingWalk")
      .field("walkers", &BoardingWalk::walkers)
      .field("stop", &BoardingWalk::stop)
      .field("radius", &BoardingWalk::radius);
}

}  // namespace game::transport
