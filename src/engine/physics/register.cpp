/*
 * Registers the physics components once; a registry that already has "RigidBody" is left alone.
 */
#include "engine/core/reflection.hpp"
#include "engine/physics/physics.hpp"

namespace engine::physics {

void registerComponents() {
  if (core::registry().find("RigidBody")) return;
  registerRigidBody();
  registerColliders();
  registerVehicleBody();
}

}  // namespace engine::physics
