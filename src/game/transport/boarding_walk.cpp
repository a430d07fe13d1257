/*
 * Sends each walker along a path built when the bus stops, since the door's place is known only
 * then. awake records where walkers stand and where their paths end; update waits for the bus,
 * starts all walks once, and hides boarders as they arrive. The two recorded lists share their
 * indices with walkers.
 */
#include "game/transport/boarding_walk.hpp"

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/services/path_follower.hpp"
#include "game/platform/platform.hpp"

namespace game::transport {

using engine::core::Vec3;
using engine::services::PathFollower;

namespace {

// Metres from the front of the bus to its door, and out from its side to the kerb.
constexpr float kDoorBack = 1.8f;
constexpr float kStepOut = 0.6f;

PathFollower* followerOf(GameObject* w) { return w ? w->getComponent<PathFollower>() : nullptr; }

}  // namespace

// Null walkers get a placeholder so that the indices stay aligned. The path ends must be saved
// here because startWalks overwrites the followers' points.
void BoardingWalk::awake() {
  spots_.clear();
  ends_.clear();
  for (GameObject* w : walkers) {
    spots_.push_back(w ? w->transform().position() : Vec3{});
    auto* f = followerOf(w);
    ends_.push_back(f && !f->points.empty() ? f->points.back() : spots_.back());
    if (alighting && w) w->setActive(false);
  }
}

// Kinematic is what counts as standing: a bus that merely rolls slowly past does not start the
// walks. At exactly radius metres it is still too far.
bool BoardingWalk::busAtStop() const {
  GameObject* bus = scene().findWithTag("Player");
  if (!bus || !stop || !game::platform::isKinematic(*bus)) return false;
  return engine::core::distance(bus->transform().position(), stop->transform().position()) < radius;
}

void BoardingWalk::startWalks(const GameObject& bus) {
  Vec3 half{1.2f, 1, 5}, centre{};
  if (auto* box = bus.getComponent<engine::physics::BoxCollider>()) {
    half = box->size() * 0.5f;
    centre = box->center();
  }
  // Local to the bus: with the default half size and centre 0, front is 5 - 1.8 = 3.2, the door
  // lies at x = 1.2 + 0.6 = 1.8 and the inside point at x = 1.2 - 0.9 = 0.3.
  const float front = centre.z + half.z - kDoorBack;
  const Vec3 doorLocal{centre.x + half.x + kStepOut, 0, front}, insideLocal{centre.x + half.x - 0.9f, 0, front};
  for (size_t i = 0; i < walkers.size(); ++i) {
    GameObject* w = walkers[i];
    auto* f = followerOf(w);
    if (!f) continue;
    const float y = spots_[i].y;
    Vec3 door = bus.transform().transformPoint(doorLocal), inside = bus.transform().transformPoint(insideLocal);
    // Both points take the walker's own height, so nobody sinks or climbs toward the bus's origin.
    door.y = inside.y = y;
    if (alighting) {
      f->points = {inside, door, spots_[i]};
      // Skipped when the path ends where the walker stands, which would add a segment of no
      // length.
      if (!(ends_[i] == spots_[i])) f->points.push_back(ends_[i]);
      w->transform().setPosition(inside);
      w->setActive(true);
    } else {
      f->points = {w->transform().position(), door, inside};
    }
    // The points have just been replaced, so the path is rebuilt before the follower jumps to its
    // start.
    f->rebuild();
    f->jumpTo(0);
    f->resume();
  }
}

void BoardingWalk::update() {
  // walking_ is never lowered again, so the walks start once. busAtStop has already found the
  // player, which makes the dereference below valid.
  if (!walking_ && busAtStop()) {
    walking_ = true;
    startWalks(*scene().findWithTag("Player"));
  }
  if (!walking_ || alighting) return;
  for (GameObject* w : walkers) {
    auto* f = followerOf(w);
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
      .field("radius", &BoardingWalk::radius)
      .field("alighting", &BoardingWalk::alighting);
}

}  // namespace game::transport
