// The physics module in one include: bodies, colliders, the raycast vehicle and the
// world's queries, plus what scene files and scenarios need.
#pragma once

#include "engine/core/gameobject.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/vehicle_body.hpp"

namespace engine::physics {

// Registers "RigidBody", "BoxCollider", "SphereCollider", "CapsuleCollider",
// "MeshCollider", "PlaneCollider" and "VehicleBody" with the component registry.
void registerComponents();

// Moves OBJECT and its body to POSITION and ROTATION, velocities zeroed.
void placeBody(core::GameObject& object, core::Vec3 position, core::Quat rotation);

// The run's physics world.
PhysicsWorld& world();

// Delivers one physics callback to the live components of TO with OTHER as the other
// object, the way the world delivers them after a step (scenarios inject events so).
enum class ContactEvent { Enter, Stay, Exit, Collision };
void deliverEvent(core::GameObject& to, ContactEvent kind, core::GameObject& other,
                  const core::Collision& collision = {});

}  // namespace engine::physics
