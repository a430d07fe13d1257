/*
 * Switches bodies between physics-driven and kinematic and moves objects together with their
 * bodies; an object without a rigid body is left alone by setKinematic and reads as not kinematic.
 */
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/platform/platform.hpp"

namespace game::platform {

void setKinematic(GameObject& object, bool kinematic) {
  if (auto* body = object.getComponent<engine::physics::RigidBody>()) body->setKinematic(kinematic);
}

bool isKinematic(const GameObject& object) {
  auto* body = object.getComponent<engine::physics::RigidBody>();
  return body && body->isKinematic();
}

void placeAt(GameObject& object, const GameObject& where) {
  engine::physics::placeBody(object, where.transform().position(), where.transform().rotation());
}

}  // namespace game::platform
