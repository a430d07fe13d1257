/*
 * Two per-frame display behaviours: one aims its object at the first live tagged vehicle from a
 * cached list, the other turns its object by a fixed step.
 */
#include "game/garage/turntable.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"

namespace game::garage {

void VehicleSelectionLookAt::start() { gather(); }

void VehicleSelectionLookAt::gather() {
  tagged_.clear();
  for (const auto& o : scene().objects())
    if (o->compareTag("Player")) tagged_.push_back(o.get());
  seen_ = scene().structureVersion();
}

void VehicleSelectionLookAt::update() {
  // A changed version means the raw pointers in tagged_ may be stale, so they are gathered again
  // before one is used.
  if (scene().structureVersion() != seen_) gather();
  for (engine::core::GameObject* o : tagged_) {
    if (o->activeInHierarchy() && !o->pendingDestroy()) {
      transform().lookAt(o->transform().position(), {0, 1, 0});
      return;
    }
  }
}

void vehicleRotate::update() { transform().rotateLocal({0, 1, 0}, kDegreesPerFrame); }

void registerTurntable() {
  engine::core::registry().add<VehicleSelectionLookAt>("VehicleSelectionLookAt");
  engine::core::registry().add<vehicleRotate>("vehicleRotate");
}

}  // namespace game::garage
